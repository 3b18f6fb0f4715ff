#pragma once

#include "windows/board.h"
#include "windows/program.h"

#include <QObject>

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

    std::unique_ptr<Program> program;
    Board* board = nullptr;
    int pausesSeen = 0;
    std::function<void()> duringPause;

  private slots:
    void init();
    void cleanup();
};

} // namespace duomatch::testing
