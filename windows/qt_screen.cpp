#include "windows/qt_screen.h"

#include "windows/desktop/window_states.h"
#include "windows/reader/announcer.h"
#include "windows/reader/card_names.h"
#include "windows/views/about.h"
#include "windows/views/board.h"
#include "windows/views/pictures.h"
#include "windows/views/results.h"
#include "windows/views/score.h"

#include <QEventLoop>
#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace duomatch {

QtScreen::QtScreen(Pause pause) : pause_(std::move(pause)) {}

// The picture store, the board and Score are the screen's own, and go with it. The windows over
// the board have no parent, so that closing the board takes none of them along, and each deletes
// itself once closed: About, its Disclaimer and Done have closed by the time their exec()
// returns, but a Winner opened without a modal loop of its own may still be open, and is left to
// the screen to delete.
QtScreen::~QtScreen() {
    delete winner_;
}

void QtScreen::waitWithoutInput(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtScreen::loadPictures() {
    pictures_ = std::make_unique<Pictures>();
}

void QtScreen::openBoard() {
    board_ = std::make_unique<Board>(*pictures_);
    board_->show();
}

void QtScreen::closePictures() {
    pictures_->close();
}

void QtScreen::showFace(int slot, Card card) {
    CardBox* box = board_->CardSlot.at(slot);
    box->showFace(pictures_->CardSource(card), cardName(card));
    commentary_.turnedUp(box->spokenName());
}

void QtScreen::showBack(int slot) {
    CardBox* box = board_->CardSlot.at(slot);
    if (box->isFaceUp()) {
        commentary_.turnedBack();
    }
    box->showBack(pictures_->CardBack());
}

void QtScreen::showSlot(int slot) {
    commentary_.dealt();
    board_->CardSlot.at(slot)->show();
}

void QtScreen::hideSlot(int slot) {
    CardBox* box = board_->CardSlot.at(slot);
    const bool leaving = !box->isHidden();
    if (leaving && box->isFaceUp()) {
        commentary_.removed(box->faceName());
    }
    box->hide();
    const auto& cards = board_->CardSlot;
    if (leaving && std::all_of(cards.begin(), cards.end(),
                               [](const CardBox* card) { return card->isHidden(); })) {
        commentary_.boardEmptied();
    }
}

void QtScreen::announceChanges() {
    board_->announcer->announce(commentary_.take());
}

void QtScreen::openScore() {
    if (!score_) {
        score_ = std::make_unique<Score>();
    }
    score_->show();
}

void QtScreen::closeScore() {
    if (score_) {
        score_->closeOnPurpose();
        score_.reset();
    }
}

std::string QtScreen::scoreText(int player) {
    return score_->PlayerScore(player)->text().toStdString();
}

void QtScreen::setScoreText(int player, const std::string& text) {
    QLabel* label = score_->PlayerScore(player);
    const QString score = QString::fromStdString(text);
    const bool changed = label->text() != score;
    label->setText(score);
    if (changed) {
        commentary_.scored(spokenScore(player, score));
    }
}

void QtScreen::setLight(int player, bool lit) {
    Light* light = player == 1 ? score_->Player1Light : score_->Player2Light;
    if (lit && light->isHidden()) {
        commentary_.turnGiven(light->accessibleName());
    }
    light->setVisible(lit);
}

void QtScreen::checkPlayerMode(int players) {
    board_->plaOne->setChecked(players == 1);
    board_->plaTwo->setChecked(players == 2);
}

void QtScreen::pause(int milliseconds) {
    // The faces turned up so far are told while they are on view: told with the rest of the turn
    // after the pause, they would reach a screen reader once they had been turned back or gone.
    announceChanges();
    pause_(milliseconds);
}

void QtScreen::openDone(int tries) {
    announceChanges();
    auto* done = new Done(*pictures_, tries);
    keepAbove(done, board_.get());
    done->exec();
}

void QtScreen::openWinner(Opening opening) {
    // A Winner left open from an earlier game would tell that game's result: it makes way for
    // one that reads the scores afresh.
    announceChanges();
    delete winner_;
    winner_ =
        new Winner(*pictures_, score_->PlayerScore(1)->text(), score_->PlayerScore(2)->text());
    keepAbove(winner_, board_.get());
    if (opening == Opening::Modal) {
        winner_->exec();
    } else {
        winner_->show();
    }
}

Winner* QtScreen::winner() const {
    return winner_;
}

void QtScreen::openAbout() {
    auto* about = new About(*pictures_);
    keepAbove(about, board_.get());
    about->exec();
}

} // namespace duomatch
