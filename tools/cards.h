#pragma once

#include <QFont>
#include <QImage>
#include <QRgb>

namespace art {

struct WildLook {
    QRgb letters;
    QRgb ground;
};

// Both wild cards share one design and differ only in colour.
inline constexpr WildLook FirstWildLook{0xff1f48c8, 0xff6fdcb8};
inline constexpr WildLook SecondWildLook{0xff1d8f36, 0xff92cff5};

QImage drawWild(const WildLook& look, const QFont& lettering);
QImage drawBack();
QImage drawIcon();

// The board's full background, bigger than the part the window shows.
constexpr int BackgroundSize = 426;
QImage drawBackground();

} // namespace art
