#pragma once

#include "windows/desktop/secondary_window.h"
#include "windows/views/pictures.h"

#include <QAction>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>
#include <QtGlobal>

#include <functional>
#include <memory>

namespace duomatch::testing {

// What the tests of the windows over the board share: the game's fonts, one store of pictures
// for the whole run, and the window under test, which goes after each test.
class SecondaryWindowTest : public QObject {
    Q_OBJECT

  protected:
    std::unique_ptr<Pictures> pictures;
    QPointer<SecondaryWindow> window;

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
};

// Clicks the middle of the control as the window system would deliver it, so that a window
// blocked by a modal one does not get the click.
void click(QWidget* control);

void press(QWidget* window, int key, Qt::KeyboardModifiers modifiers = {});

// A window over the board as the game makes it, by its kind: "About", "Disclaimer", "Done"
// after a one-player game of 18 tries and "Winner" after a two-player game won 12 to 7; and the
// same windows after other games, "Done, 999 tries" and "Winner, a tie". The caller owns it; an
// unknown kind ends the whole run.
SecondaryWindow* makeWindow(const QString& kind, const Pictures& pictures);

// A missing control ends the whole run: every check on it would be meaningless.
template <typename Control> Control* control(const QWidget* window, const QString& name) {
    auto* found = window->findChild<Control*>(name);
    if (found == nullptr) {
        qFatal("no control %s", qPrintable(name));
    }
    return found;
}

QFont font(const char* family, int pixels, bool bold, bool italic = false);

// The font as the control shows it: its size in pixels, whatever it was set in.
void checkFont(const QWidget* control, const QFont& font);

// What every window over the board has: its title, its place on the screen, a size the player
// cannot change and a title bar with no buttons.
void checkFrame(const QWidget* window, const QString& title, const QRect& inside);

// The room the label's text takes when wrapped at the label's width.
QRect wrappedText(const QLabel* label);

// A window in the place of another window of the game, such as the board, with a button and a
// menu shortcut (Control with the key), counting the clicks and shortcuts that reach it.
struct InputCountingWindow {
    explicit InputCountingWindow(Qt::Key withControl);

    // Input as the player gives it: a click on the button and the shortcut.
    void tryInput();

    QWidget window;
    QPushButton* button = new QPushButton(QStringLiteral("Deal!"), &window);
    QAction* shortcut = new QAction(&window);
    int clicks = 0;
    int shortcuts = 0;

  private:
    Qt::Key key_;
};

// Clicks the button and tells whether that closed its modal window. Should it not, the window
// is closed anyway, so that the test reports the fault rather than hang.
bool clickToClose(QDialog* dialog, QWidget* button);

// Opens the dialog modally, does whileOpen in it, then clicks the button and tells whether that
// closed it.
bool execThenClickToClose(
    QDialog* dialog, QWidget* button, const std::function<void()>& whileOpen = [] {});

// Opens the dialog modally over the board and gives the board input while it is open, which
// must not reach the board; then clicks the button, which must close the dialog.
void checkBoardBlockedWhileOpen(InputCountingWindow& board, QDialog* dialog, QWidget* button);

// The same input, once the modal window has gone, reaches the board.
void checkBoardTakesInput(InputCountingWindow& board);

// Tries one way of closing the shown and active window other than its buttons, and checks that
// the window stays and that none of its buttons was clicked. The ways: "Escape"; Enter or
// Return, on the window's last button when the way ends in "button", else on whatever has the
// focus; "close box"; "close()"; "close event".
void checkOnlyItsButtonClosesIt(QDialog* window, const QString& way);

} // namespace duomatch::testing
