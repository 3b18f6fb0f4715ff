#pragma once

#include "windows/drawing/slot_geometry.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRgb>

namespace art {

// Cards are drawn at scale 1 as large as the board shows them.
constexpr int CardSize = duomatch::CardPictureSize;

struct WildLook {
    QRgb letters;
    QRgb ground;
};

// Both wild cards share one design and differ only in colour.
inline constexpr WildLook FirstWildLook{0xff1f48c8, 0xff6fdcb8};
inline constexpr WildLook SecondWildLook{0xff1d8f36, 0xff92cff5};

// The lavender of the card back.
constexpr QRgb BackGround = 0xffc9b6ea;

// Each drawn at scale times the card's size.
QImage drawWild(const WildLook& look, const QFont& lettering, int scale);
QImage drawBack(int scale);

// Paints the back's lattice, frame and emblem over its ground, in the painter's units as a card
// 60 units wide and height tall whose bevel is that wide.
void paintBackDesign(QPainter& painter, qreal height, qreal bevel);

} // namespace art
