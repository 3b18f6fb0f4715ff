#include "windows/program.h"

#include "windows/desktop/window_states.h"
#include "windows/drawing/fonts.h"
#include "windows/input_guard.h"
#include "windows/reader/accessible.h"
#include "windows/views/board.h"
#include "windows/views/results.h"
#include "windows/views/score.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPixmapCache>

namespace duomatch {

Program::Program(QtScreen::Pause pause) : screen_(std::move(pause)) {}

void Program::start() {
    installAccessibleInterfaces();
    addFallbackToDefaultFace();
    // The style would draw a button's bevel once and keep the drawing, to be found again by the
    // palette of the button's window. Every window over the board is made afresh each time it
    // opens, with a palette of its own, so nothing kept for an earlier one would ever be drawn
    // again: kept, such drawings would pile up to the toolkit's bound of megabytes, and even a
    // small bound churns the heap. Drawn afresh, a bevel costs next to nothing.
    QPixmapCache::setCacheLimit(0);
    game_.startUp();
    Board* board = screen_.board();
    // Only a screen reader's press reaches a card under an open menu. Taken, it could start a
    // turn, whose pause would hold the clicks meant for the menu and hand them to it once closed.
    QObject::connect(board, &Board::cardClicked, board, [this](int slot) {
        carryOutFromBoard([this, slot] {
            if (!menuOpen()) {
                game_.clickCard(slot);
            }
        });
    });
    QObject::connect(board->filDeal, &QAction::triggered, board,
                     [this] { carryOutFromBoard([this] { game_.deal(); }); });
    QObject::connect(board->filQuit, &QAction::triggered, board,
                     [this] { carryOutFromBoard([this] { shutdown(); }); });
    QObject::connect(board->plaOne, &QAction::triggered, board,
                     [this] { carryOutFromBoard([this] { game_.choosePlayers(1); }); });
    QObject::connect(board->plaTwo, &QAction::triggered, board,
                     [this] { carryOutFromBoard([this] { game_.choosePlayers(2); }); });
    // About runs an event loop of its own until it closes. Opened from the event loop rather than
    // inside the trigger, it keeps nobody who chose it waiting: a screen reader waits for the
    // answer to its action.
    QObject::connect(
        board->hlpAbout, &QAction::triggered, board,
        [this] { carryOutFromBoard([this] { screen_.openAbout(); }); }, Qt::QueuedConnection);
    // A screen reader opens the menus of the menu bar past the window system, where no click
    // could: under a modal window, on the minimised board, or in a turn's pause, whose held clicks
    // an open menu would take as choices of its entries. Such a menu is shut again at once.
    for (QMenu* menu : board->menuBar()->findChildren<QMenu*>()) {
        QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu] {
            if (carryingOut_ || !takesInput(screen_.board())) {
                QMetaObject::invokeMethod(menu, &QMenu::hide, Qt::QueuedConnection);
            }
        });
    }
    // The window system lets no close request through to a board that a modal window blocks.
    QObject::connect(board, &Board::closeRequested, board,
                     [this] { carryOut([this] { shutdown(); }); });
    QObject::connect(board, &Board::minimisedChanged, board,
                     [this](bool minimised) { followBoardMinimised(minimised); });
}

// A screen reader reaches the board's cards and menus past the window system, even under a
// modal window or while the board is minimised, where no click or key can reach them: what the
// board could not take from the player is turned away. A request held through a turn meets the
// guard again when it is carried out, since the board may have been minimised meanwhile.
void Program::carryOutFromBoard(Request request) {
    if (!takesInput(screen_.board())) {
        return;
    }
    carryOut([this, request = std::move(request)] {
        if (takesInput(screen_.board())) {
            request();
        }
    });
}

// Every click, key and command reaches the rules through here, one at a time. The pause of a
// turn holds back the window system's input, but a screen reader's press comes over the
// accessibility bus during it all the same: whatever comes while a request is being carried out
// waits and follows, in order, as a held click does. Tearing the windows down in the middle of a
// turn would pull them from under the rules, so a close waits too.
void Program::carryOut(Request request) {
    if (shutDown_) {
        return;
    }
    waiting_.push_back(std::move(request));
    if (carryingOut_) {
        return;
    }
    carryingOut_ = true;
    while (!waiting_.empty() && !shutDown_) {
        const Request next = std::move(waiting_.front());
        waiting_.pop_front();
        next();
        if (!shutDown_) {
            screen_.announceChanges();
        }
    }
    waiting_.clear();
    carryingOut_ = false;
}

void Program::followBoardMinimised(bool minimised) {
    followOwnerMinimised(screen_.board(), minimised);
    if (Score* score = screen_.score()) {
        score->setVisible(!minimised);
    }
}

void Program::shutdown() {
    shutDown_ = true;
    // The toolkit would end the program once its last window has closed, but a click held
    // through a turn can open a menu of the board as the board closes, and past that menu the
    // toolkit never sees its last window close: the program would run on with none. It ends
    // here instead, on purpose, whatever comes after. A Winner left open outlives the board,
    // and keeps the program running until its OK button.
    if (Winner* winner = screen_.winner()) {
        releaseFromOwner(winner);
        QObject::connect(winner, &QObject::destroyed, [] { QCoreApplication::exit(0); });
    } else {
        QCoreApplication::exit(0);
    }
    screen_.closePictures();
    screen_.board()->closeOnPurpose();
    screen_.closeScore();
}

} // namespace duomatch
