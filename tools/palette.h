#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

#include <vector>

namespace art {

// Picks at most maxColours colours that stand for every pixel of the given images. The choice
// depends only on the pixels, so the same pictures always give the same palette.
QList<QRgb> buildPalette(const std::vector<QImage>& images, int maxColours);

// Maps every pixel to the perceptually closest palette colour. With ditherAmount above zero an
// ordered dither of that many levels per channel hides banding in smooth gradients.
QImage toIndexed(const QImage& image, const QList<QRgb>& palette, double ditherAmount = 0.0);

} // namespace art
