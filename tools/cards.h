#pragma once

#include <QFont>
#include <QImage>
#include <QRgb>

namespace art {

// Cards are 60 x 60 pixels at scale 1.
constexpr int CardSize = 60;

struct WildLook {
    QRgb letters;
    QRgb ground;
};

// Both wild cards share one design and differ only in colour.
inline constexpr WildLook FirstWildLook{0xff1f48c8, 0xff6fdcb8};
inline constexpr WildLook SecondWildLook{0xff1d8f36, 0xff92cff5};

// Each drawn at scale times the card's size.
QImage drawWild(const WildLook& look, const QFont& lettering, int scale);
QImage drawBack(int scale);

} // namespace art
