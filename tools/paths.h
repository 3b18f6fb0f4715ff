#pragma once

#include <QColor>
#include <QGradient>
#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace art {

constexpr qreal Pi = 3.14159265358979323846;

// The dark brown used for every outline: softer than black next to flat cartoon colours.
inline const QColor Ink(0x2b, 0x1d, 0x1a);

constexpr qreal OutlineWidth = 1.5;

QPainterPath ellipsePath(qreal cx, qreal cy, qreal rx, qreal ry);
QPainterPath rectPath(qreal x, qreal y, qreal w, qreal h);
// The closed shape through the points in turn.
QPainterPath polygon(const std::vector<QPointF>& points);
// The curve from one point to another, bent towards the third.
QPainterPath curve(const QPointF& from, const QPointF& bend, const QPointF& to);
QPainterPath star(qreal cx, qreal cy, qreal outer, qreal inner, int points = 5);

// Fills the shape and draws its outline; width 0 fills without an outline.
void fillOutlined(QPainter& painter, const QPainterPath& path, const QColor& fill,
                  qreal width = OutlineWidth);
void fillOutlined(QPainter& painter, const QPainterPath& path, const QGradient& fill,
                  qreal width = OutlineWidth);

void strokeLine(QPainter& painter, const QPainterPath& path, const QColor& colour,
                qreal width = OutlineWidth);

} // namespace art
