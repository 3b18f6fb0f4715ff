#include "windows/card_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace duomatch {

namespace {

constexpr int frameWidth = 2;

} // namespace

CardBox::CardBox(int slot, QWidget* parent) : QWidget(parent), slot_(slot) {
    setFixedSize(Size, Size);
}

void CardBox::setPicture(const QImage& picture) {
    picture_ = picture;
    repaint();
}

void CardBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), true);
    // Drawn at its natural size with no smoothing, so that the card stays crisp at any scale.
    painter.drawImage(QPoint(frameWidth, frameWidth), picture_);
}

void CardBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void CardBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        emit clicked(slot_);
    }
}

} // namespace duomatch
