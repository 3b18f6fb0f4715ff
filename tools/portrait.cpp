#include "tools/portrait.h"

#include "tools/cards.h"
#include "tools/paths.h"
#include "tools/portrait_parts.h"

#include <QTransform>

#include <array>

namespace art {

namespace {

struct HeadSize {
    qreal halfWidth;
    qreal halfHeight;
    qreal centreY;
};

// In the order of Head: Round, Oval, Long, Square, WideJaw, Chubby, Pointed.
constexpr std::array<HeadSize, 7> HeadSizes{{{13, 13.5, 29},
                                             {11.5, 14.5, 29},
                                             {10.5, 15.5, 29},
                                             {13, 13.5, 29},
                                             {14, 13.5, 30},
                                             {15.5, 13, 30.5},
                                             {12, 14.5, 29}}};
static_assert(static_cast<std::size_t>(Head::Pointed) + 1 == HeadSizes.size());

} // namespace

QPainterPath mirrored(const QPainterPath& path) {
    return QTransform(-1, 0, 0, 1, 2 * Cx, 0).map(path);
}

QPainterPath symmetric(const QPainterPath& half) {
    return half.united(mirrored(half));
}

Sitter::Sitter(const Character& character, QPainter& painter) : c(character), p(painter) {
    const HeadSize& size = HeadSizes.at(static_cast<std::size_t>(c.head));
    hw = size.halfWidth;
    hh = size.halfHeight;
    hy = size.centreY;
    eyeY = hy + 0.5;
    eyeDx = hw * 0.42;
    noseY = hy + hh * 0.3;
    mouthY = hy + hh * 0.58;
}

QPainterPath Sitter::headPath() const {
    QPainterPath path;
    const qreal l = Cx - hw;
    const qreal r = Cx + hw;
    switch (c.head) {
    case Head::Square:
        path.addRoundedRect(QRectF(l, top(), 2 * hw, 2 * hh), 7, 8);
        break;
    case Head::WideJaw:
        path.moveTo(Cx, top());
        path.cubicTo(Cx + 0.75 * hw, top(), r - 1.5, hy - 0.55 * hh, r, hy + 0.15 * hh);
        path.cubicTo(r + 0.6, hy + 0.85 * hh, Cx + 0.6 * hw, chin(), Cx, chin());
        path.cubicTo(Cx - 0.6 * hw, chin(), l - 0.6, hy + 0.85 * hh, l, hy + 0.15 * hh);
        path.cubicTo(l + 1.5, hy - 0.55 * hh, Cx - 0.75 * hw, top(), Cx, top());
        break;
    case Head::Pointed:
        path.moveTo(l, hy);
        path.arcTo(QRectF(l, top(), 2 * hw, 1.8 * hh), 180, -180);
        path.cubicTo(r, hy + 0.55 * hh, Cx + 0.35 * hw, chin() - 1, Cx, chin());
        path.cubicTo(Cx - 0.35 * hw, chin() - 1, l, hy + 0.55 * hh, l, hy);
        break;
    default:
        path.addEllipse(QPointF(Cx, hy), hw, hh);
        break;
    }
    path.closeSubpath();
    return path;
}

QPainterPath Sitter::grownHead(qreal dx, qreal dy, qreal shiftY) const {
    QTransform grow;
    grow.translate(Cx, hy + shiftY);
    grow.scale((hw + dx) / hw, (hh + dy) / hh);
    grow.translate(-Cx, -hy);
    return grow.map(headPath());
}

void paintPortrait(QPainter& painter, const Character& character) {
    const Sitter s(character, painter);
    if (s.has(Wings)) {
        drawWings(s);
    }
    drawHairBack(s);
    drawBody(s);
    drawHatBack(s);
    drawEars(s);
    fillOutlined(painter, s.headPath(), s.c.skin);
    drawCheeks(s);
    drawEyes(s);
    drawBrows(s);
    drawBeard(s);
    drawNose(s);
    drawMouth(s);
    drawMoustache(s);
    drawHairFront(s);
    drawHatFront(s);
    drawExtras(s);
}

QImage drawPortrait(const Character& character, int scale) {
    QImage image(CardSize * scale, CardSize * scale, QImage::Format_RGB32);
    image.fill(PortraitGround);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    paintPortrait(painter, character);
    painter.end();
    return image;
}

} // namespace art
