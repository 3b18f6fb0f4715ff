#pragma once

#include "windows/program.h"
#include "windows/views/board.h"

#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>

namespace duomatch::testing {

// The running program, started afresh for each test, with a pause that returns at once: a test
// can act during a pause and count the pauses.
class ProgramTest : public QObject {
    Q_OBJECT

  protected:
    // Lays the board in the picture (as boardPicture() reads it) out as a game just begun.
    void layOut(std::string_view picture);
    // Clicks the cards in the slots with the mouse, one after another.
    void clickSlots(std::initializer_list<int> slotsToClick);
    // Answers the next modal window once it is up, as a player would: one other than the modal
    // window open when this is called, which the new one blocks in turn.
    void answerModal(std::function<void(QWidget*)> answer);
    // Opens About from the Help menu, does what is given while About is up, and closes About.
    void whileAboutIsOpen(const std::function<void()>& act);
    // Clicks the window's push button with the name.
    static void clickButton(QWidget* window, const QString& name);

    std::unique_ptr<Program> program;
    Board* board = nullptr;
    int pausesSeen = 0;
    std::function<void()> duringPause;

  private slots:
    void init();
    void cleanup();
};

} // namespace duomatch::testing
