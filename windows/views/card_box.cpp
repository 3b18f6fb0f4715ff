#include "windows/views/card_box.h"

#include "windows/drawing/slot_geometry.h"
#include "windows/language/messages.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

namespace duomatch {

namespace {

// Black stands out from every pixel of the sunken frame, from its white highlight to its grey
// shadow, by well over three to one.
const QColor FocusMarkColour(0, 0, 0);

} // namespace

CardBox::CardBox(int slot, QWidget* parent)
    : PictureBox(Frame::Sunken, ScaledPicture(), parent), slot_(slot) {
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(SlotSize, SlotSize);
}

void CardBox::showFace(const ScaledPicture& face, const QString& name) {
    setPicture(face);
    if (faceName_ != name) {
        faceName_ = name;
        tellNameChanged();
    }
}

void CardBox::showBack(const ScaledPicture& back) {
    setPicture(back);
    if (!faceName_.isEmpty()) {
        faceName_.clear();
        tellNameChanged();
    }
}

QString CardBox::spokenName() const {
    const int row = rowOf(slot_) + 1;
    const int column = columnOf(slot_) + 1;
    if (isHidden()) {
        return translated("Card", "Row %1, column %2, no card").arg(row).arg(column);
    }
    if (!isFaceUp()) {
        return translated("Card", "Row %1, column %2, face down").arg(row).arg(column);
    }
    return translated("Card", "Row %1, column %2, %3").arg(row).arg(column).arg(faceName_);
}

void CardBox::press() {
    emit clicked(slot_);
}

void CardBox::setFocusMarkShown(bool shown) {
    if (focusMarkShown_ != shown) {
        focusMarkShown_ = shown;
        repaintFocusMark();
    }
}

void CardBox::tellNameChanged() {
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void CardBox::paintEvent(QPaintEvent* event) {
    PictureBox::paintEvent(event);
    if (!focusMarkShown_ || !hasFocus()) {
        return;
    }
    // The mark covers the frame all the way round and leaves the picture inside as it is.
    QPainter painter(this);
    painter.setClipRegion(QRegion(rect()).subtracted(inside()));
    painter.fillRect(rect(), FocusMarkColour);
}

void CardBox::mousePressEvent(QMouseEvent* event) {
    emit mousePressed();
    pressed_ = event->button() == Qt::LeftButton;
}

// A click is a press and a release both on the card, as on a button.
void CardBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        press();
    }
}

void CardBox::keyPressEvent(QKeyEvent* event) {
    const auto key = static_cast<Qt::Key>(event->key());
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit keyboardUsed();
        // A key held down turns the card once, as a button is pressed once.
        if (!event->isAutoRepeat()) {
            press();
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        emit keyboardUsed();
        emit arrowPressed(slot_, key);
        break;
    default:
        PictureBox::keyPressEvent(event);
    }
}

void CardBox::focusInEvent(QFocusEvent* event) {
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        emit keyboardUsed();
    }
    repaintFocusMark();
}

void CardBox::focusOutEvent(QFocusEvent* /*event*/) {
    repaintFocusMark();
}

// Only the card that has the focus draws the mark, and only while marks are shown: the others
// look the same either way, and the toolkit's own repaint on every change of focus would make a
// click wait for pictures that did not change.
void CardBox::repaintFocusMark() {
    if (focusMarkShown_ || hasFocus()) {
        update();
    }
}

void CardBox::hideEvent(QHideEvent* event) {
    // Only the box's own hiding, when its card leaves the board, and not that of its window; and
    // also while another window is active, for the board's focus to be right on its return.
    if (isHidden() && window()->focusWidget() == this) {
        emit leavingWithFocus(slot_);
    }
    PictureBox::hideEvent(event);
}

} // namespace duomatch
