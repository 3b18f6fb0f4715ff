#include "windows/program.h"

#include "windows/accessible.h"
#include "windows/board.h"
#include "windows/results.h"
#include "windows/score.h"
#include "windows/window_states.h"

#include <QAction>
#include <QApplication>

namespace duomatch {

Program::Program(QtScreen::Pause pause) : screen_(std::move(pause)) {}

void Program::start() {
    installAccessibleInterfaces();
    game_.startUp();
    Board* board = screen_.board();
    QObject::connect(board, &Board::cardClicked, board,
                     [this](int slot) { take([this, slot] { game_.clickCard(slot); }); });
    QObject::connect(board->filDeal, &QAction::triggered, board,
                     [this] { take([this] { game_.deal(); }); });
    QObject::connect(board->filQuit, &QAction::triggered, board,
                     [this] { take([this] { shutdown(); }); });
    QObject::connect(board->plaOne, &QAction::triggered, board,
                     [this] { take([this] { game_.choosePlayers(1); }); });
    QObject::connect(board->plaTwo, &QAction::triggered, board,
                     [this] { take([this] { game_.choosePlayers(2); }); });
    QObject::connect(board->hlpAbout, &QAction::triggered, board,
                     [this] { take([this] { screen_.openAbout(); }); });
    QObject::connect(board, &Board::closeRequested, board,
                     [this] { take([this] { shutdown(); }); });
    QObject::connect(board, &Board::minimisedChanged, board,
                     [this](bool minimised) { followBoardSize(minimised); });
}

// Every click, key and command reaches the rules through here, one at a time. The pause of a
// turn holds back the window system's input, but a screen reader's press comes over the
// accessibility bus during it all the same: whatever comes while a request is being carried out
// waits and follows, in order, as a held click does. Tearing the windows down in the middle of a
// turn would pull them from under the rules, so a close waits too.
void Program::take(Request request) {
    // A modal window blocks the board's clicks and keys; a screen reader's press on the board
    // is turned away as they are.
    if (shutDown_ || QApplication::activeModalWidget() != nullptr) {
        return;
    }
    held_.push_back(std::move(request));
    if (carryingOut_) {
        return;
    }
    carryingOut_ = true;
    while (!held_.empty() && !shutDown_) {
        const Request next = std::move(held_.front());
        held_.pop_front();
        next();
        if (!shutDown_) {
            screen_.announceChanges();
        }
    }
    held_.clear();
    carryingOut_ = false;
}

void Program::followBoardSize(bool minimised) {
    if (game_.state().Players != 2) {
        return;
    }
    screen_.score()->setVisible(!minimised);
}

void Program::shutdown() {
    shutDown_ = true;
    // The toolkit ends the program once its last window without an owner has closed; a Winner
    // left open outlives the board, and keeps the program running until its OK button.
    if (Winner* winner = screen_.winner()) {
        releaseFromOwner(winner);
    }
    screen_.closePictures();
    screen_.board()->closeByProgram();
    if (game_.state().Players == 2) {
        screen_.closeScore();
    }
}

} // namespace duomatch
