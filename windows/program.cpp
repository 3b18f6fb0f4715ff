#include "windows/program.h"

#include "windows/board.h"
#include "windows/results.h"
#include "windows/score.h"

#include <QAction>

namespace duomatch {

Program::Program(QtScreen::Pause pause) : screen_(std::move(pause)) {}

void Program::start() {
    game_.startUp();
    Board* board = screen_.board();
    QObject::connect(board, &Board::cardClicked, board, [this](int slot) { clickCard(slot); });
    QObject::connect(board->filDeal, &QAction::triggered, board, [this] { game_.deal(); });
    QObject::connect(board->filQuit, &QAction::triggered, board, [this] { shutdown(); });
    QObject::connect(board->plaOne, &QAction::triggered, board, [this] { game_.choosePlayers(1); });
    QObject::connect(board->plaTwo, &QAction::triggered, board, [this] { game_.choosePlayers(2); });
    QObject::connect(board->hlpAbout, &QAction::triggered, board, [this] { screen_.openAbout(); });
    QObject::connect(board, &Board::minimisedChanged, board,
                     [this](bool minimised) { followBoardSize(minimised); });
    QObject::connect(board, &Board::closeRequested, board, [this] {
        // Tearing the windows down in the middle of a turn would pull them from under the rules:
        // a close asked for during a turn waits for the turn's end.
        if (turnUnderWay_) {
            closeRequested_ = true;
        } else {
            shutdown();
        }
    });
}

void Program::clickCard(int slot) {
    turnUnderWay_ = true;
    game_.clickCard(slot);
    turnUnderWay_ = false;
    if (closeRequested_) {
        shutdown();
    }
}

void Program::followBoardSize(bool minimised) {
    if (game_.state().Players != 2) {
        return;
    }
    screen_.score()->setVisible(!minimised);
}

void Program::shutdown() {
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
