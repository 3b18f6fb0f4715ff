#pragma once

#include <QColor>
#include <QRgb>

namespace art {

// A colour in CIE L*a*b*, where equal distances look about equally far apart.
struct Lab {
    double l;
    double a;
    double b;
};

Lab toLab(QRgb colour);

double squaredDistance(const Lab& x, const Lab& y);

// The CIE76 difference: about 2.3 is the smallest a practised eye tells apart.
double deltaE(const Lab& x, const Lab& y);

// The colour t of the way from a to b, channel by channel.
QColor mix(const QColor& a, const QColor& b, qreal t);

inline QColor darker(QRgb colour, qreal t = 0.25) {
    return mix(QColor(colour), QColor(Qt::black), t);
}

inline QColor lighter(QRgb colour, qreal t = 0.35) {
    return mix(QColor(colour), QColor(Qt::white), t);
}

} // namespace art
