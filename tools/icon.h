#pragma once

#include "windows/drawing/icon_sizes.h"

#include <QImage>
#include <QPainter>

namespace art {

using duomatch::IconSizes;

// The icon at one of IconSizes: the back of one card behind the face of another, which shows
// the mayor of Velmora. Up to 32 pixels it is drawn pixel by pixel; larger, smoothly from the
// cards' own drawings, on cards whose edges lie on whole pixels.
QImage drawIcon(int size);

// The smooth icon painted on a size x size canvas of any kind: a picture, or the scalable icon's
// drawing, which is painted at the largest size so that it looks as the largest picture does.
void paintSmoothIcon(QPainter& painter, int size);

// The colours of the icon's indexed picture: 16 where it is drawn pixel by pixel, 256 where it
// is drawn smoothly and holds the portrait's shading.
int iconColours(int size);

} // namespace art
