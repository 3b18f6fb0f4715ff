#pragma once

class QBrush;
class QColor;
class QPainter;
class QRect;

namespace duomatch {

// Fills the rectangle and outlines it one pixel wide just inside its edge, as the windows'
// shapes and flat picture frames are drawn.
void fillAndOutline(QPainter& painter, const QRect& rect, const QBrush& fill,
                    const QColor& outline);

} // namespace duomatch
