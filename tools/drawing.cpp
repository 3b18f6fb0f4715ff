/*
 * Builds ellipse paths and paints paths as outlined shapes or bare lines. Both fillOutlined
 * overloads turn their colour or gradient into a brush for fillWithBrush, and the caller's pen and
 * brush are restored after each drawing.
 */
#include "drawing.h"

namespace art {

QPainterPath ellipsePath(qreal cx, qreal cy, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

namespace {

void fillWithBrush(QPainter& painter, const QPainterPath& path, const QBrush& fill, qreal width) {
    painter.save();
    if (width > 0) {
        painter.setPen(QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        // A pen of width 0 would still draw a hairline in Qt, so no outline needs NoPen.
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

} // namespace

void fillOutlined(QPainter& painter, const QPainterPath& path, const QColor& fill, qreal width) {
    fillWithBrush(painter, path, fill, width);
}

void fillOutlined(QPainter& painter, const QPainterPath& path, const QGradient& fill, qreal width) {
    fillWithBrush(painter, path, fill, width);
}

void strokeLine(QPainter& painter, const QPainterPath& path, const QColor& colour, qreal width) {
    painter.save();
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Otherwise the caller's brush would fill the area an open path spans.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

} // namespace art
