/*
 * Paints a box, its outline over the fill's outermost pixels.
 */
#include "windows/drawing/painting.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QRect>

namespace duomatch {

void fillAndOutline(QPainter& painter, const QRect& rect, const QBrush& fill,
                    const QColor& outline) {
    painter.fillRect(rect, fill);
    painter.setPen(outline);
    // A one-pixel pen draws a 10-wide rectangle 11 wide.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

} // namespace duomatch
