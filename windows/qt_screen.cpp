#include "windows/qt_screen.h"

#include "windows/about.h"
#include "windows/board.h"
#include "windows/pictures.h"
#include "windows/results.h"
#include "windows/score.h"
#include "windows/x11_window.h"

#include <QEventLoop>
#include <QLabel>
#include <QTimer>

namespace duomatch {

QtScreen::QtScreen(Pause pause) : pause_(std::move(pause)) {}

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
    board_->CardSlot.at(slot)->setPicture(pictures_->CardSource(card));
}

void QtScreen::showBack(int slot) {
    board_->CardSlot.at(slot)->setPicture(pictures_->CardBack());
}

void QtScreen::showSlot(int slot) {
    board_->CardSlot.at(slot)->show();
}

void QtScreen::hideSlot(int slot) {
    board_->CardSlot.at(slot)->hide();
}

void QtScreen::openScore() {
    if (!score_) {
        score_ = std::make_unique<Score>();
    }
    score_->show();
}

void QtScreen::closeScore() {
    if (score_) {
        score_->closeByProgram();
        score_.reset();
    }
}

std::string QtScreen::scoreText(int player) {
    return score_->PlayerScore(player)->text().toStdString();
}

void QtScreen::setScoreText(int player, const std::string& text) {
    score_->PlayerScore(player)->setText(QString::fromStdString(text));
}

void QtScreen::setLight(int player, bool lit) {
    (player == 1 ? score_->Player1Light : score_->Player2Light)->setVisible(lit);
}

void QtScreen::checkPlayerMode(int players) {
    board_->plaOne->setChecked(players == 1);
    board_->plaTwo->setChecked(players == 2);
}

void QtScreen::pause(int milliseconds) {
    pause_(milliseconds);
}

void QtScreen::openDone(int tries) {
    auto* done = new Done(*pictures_, tries);
    keepAbove(done, board_.get());
    done->exec();
}

void QtScreen::openWinner(Opening opening) {
    // A Winner left open from an earlier game would tell that game's result: it makes way for
    // one that reads the scores afresh.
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
