/*
 * Converts sRGB colours to CIE L*a*b*, measures how far apart two of them lie, and blends colours.
 * toLab undoes each channel's gamma, combines the linear values into XYZ relative to the D65 white
 * point, and sends those through labCurve, so white comes out at about L 100 with a and b near 0.
 */
#include "tools/colour.h"

#include <cmath>

namespace art {

namespace {

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double labCurve(double t) {
    constexpr double delta = 6.0 / 29.0;
    return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29.0;
}

} // namespace

Lab toLab(QRgb colour) {
    const double r = linear(qRed(colour));
    const double g = linear(qGreen(colour));
    const double b = linear(qBlue(colour));
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const double fx = labCurve(x);
    const double fy = labCurve(y);
    const double fz = labCurve(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// Ranks pairs just as deltaE does but saves the square root, which is enough for finding a nearest
// colour.
double squaredDistance(const Lab& x, const Lab& y) {
    const double dl = x.l - y.l;
    const double da = x.a - y.a;
    const double db = x.b - y.b;
    return dl * dl + da * da + db * db;
}

double deltaE(const Lab& x, const Lab& y) {
    return std::sqrt(squaredDistance(x, y));
}

// Alpha is not blended: the result is opaque whatever a and b hold.
QColor mix(const QColor& a, const QColor& b, qreal t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace art
