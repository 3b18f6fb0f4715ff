/*
 * Builds simple shapes as painter paths and paints paths as outlined fills or bare lines. star
 * only works out its corners and leaves joining them to polygon; both fillOutlined overloads end
 * in fillWithBrush, and painting leaves the caller's painter state as it was.
 */
#include "tools/paths.h"

#include <cmath>

namespace art {

QPainterPath ellipsePath(qreal cx, qreal cy, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

QPainterPath rectPath(qreal x, qreal y, qreal w, qreal h) {
    QPainterPath path;
    path.addRect(x, y, w, h);
    return path;
}

// Needs at least one point, since the path starts at the first.
QPainterPath polygon(const std::vector<QPointF>& points) {
    QPainterPath path;
    path.moveTo(points.front());
    for (auto point = points.begin() + 1; point != points.end(); ++point) {
        path.lineTo(*point);
    }
    path.closeSubpath();
    return path;
}

QPainterPath curve(const QPointF& from, const QPointF& bend, const QPointF& to) {
    QPainterPath path;
    path.moveTo(from);
    // The curve does not reach bend: from (0, 0) to (10, 0) with bend (5, 8) it peaks at (5, 4).
    path.quadTo(bend, to);
    return path;
}

QPainterPath star(qreal cx, qreal cy, qreal outer, qreal inner, int points) {
    std::vector<QPointF> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up, as y grows downwards, and alternates outer and inner corners; 5
        // points give 10 corners, 36 degrees apart.
        const qreal angle = -Pi / 2 + i * Pi / points;
        const qreal r = i % 2 == 0 ? outer : inner;
        corners.emplace_back(cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    return polygon(corners);
}

namespace {

void fillWithBrush(QPainter& painter, const QPainterPath& path, const QBrush& fill, qreal width) {
    painter.save();
    if (width > 0) {
        painter.setPen(QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        // A pen of width 0 would still draw a hairline in Qt.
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
    // Keeps the caller's brush from filling an open path.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

} // namespace art
