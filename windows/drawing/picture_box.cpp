#include "windows/drawing/picture_box.h"

#include "windows/drawing/colours.h"
#include "windows/drawing/painting.h"

#include <QPainter>
#include <qdrawutil.h>

#include <utility>

namespace duomatch {

PictureBox::PictureBox(Frame frame, ScaledPicture picture, QWidget* parent)
    : QWidget(parent), frame_(frame), picture_(std::move(picture)) {
    // The windows start with the focus on a picture, so that Enter and Space press no button;
    // Tab passes the pictures by, on to the buttons.
    setFocusPolicy(Qt::ClickFocus);
    // Every picture lies on one of the game's own backgrounds.
    keepLightColours(this);
}

void PictureBox::setPicture(const ScaledPicture& picture) {
    picture_ = picture;
    repaint();
}

QRect PictureBox::inside() const {
    const int frameWidth = frame_ == Frame::Sunken ? 2 : 1;
    return rect().adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth);
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (frame_ == Frame::Sunken) {
        qDrawWinPanel(&painter, rect(), palette(), true);
    } else {
        fillAndOutline(painter, rect(), palette().base(), palette().text().color());
    }
    // Unsmoothed: the picture's pixels land one to one on the device's.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setClipRect(inside());
    picture_.draw(painter, inside().topLeft());
}

} // namespace duomatch
