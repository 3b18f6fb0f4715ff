#include "windows/card_box.h"

#include "windows/slot_geometry.h"

#include <QMouseEvent>

namespace duomatch {

CardBox::CardBox(int slot, QWidget* parent)
    : PictureBox(Frame::Sunken, ScaledPicture(), parent), slot_(slot) {
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(SlotSize, SlotSize);
}

void CardBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

// A click is a press and a release both on the card, as on a button.
void CardBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        emit clicked(slot_);
    }
}

} // namespace duomatch
