#pragma once

#include <QColor>
#include <QGradient>
#include <QPainter>
#include <QPainterPath>

namespace art {

// The dark brown used for every outline: softer than black next to flat cartoon colours.
inline const QColor Ink(0x2b, 0x1d, 0x1a);

constexpr qreal OutlineWidth = 1.5;

QPainterPath ellipsePath(qreal cx, qreal cy, qreal rx, qreal ry);

// Fills the shape and draws its outline; width 0 fills without an outline.
void fillOutlined(QPainter& painter, const QPainterPath& path, const QColor& fill,
                  qreal width = OutlineWidth);
void fillOutlined(QPainter& painter, const QPainterPath& path, const QGradient& fill,
                  qreal width = OutlineWidth);

void strokeLine(QPainter& painter, const QPainterPath& path, const QColor& colour,
                qreal width = OutlineWidth);

} // namespace art
