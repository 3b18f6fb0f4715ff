/*
 * Paints a character's portrait in card units, layer by layer from back to front. A Sitter turns
 * the character's head type into measurements and places eyes, nose and mouth from them; its path
 * methods give the head's shape and enlarged versions of it. paintPortrait hands the one Sitter to
 * each drawing step, so that all parts fit the same head, and drawPortrait runs it on a fresh
 * picture.
 */
#include "tools/portrait.h"

#include "tools/cards.h"
#include "tools/paths.h"
#include "tools/portrait_parts.h"

#include <QTransform>

#include <array>

namespace art {

namespace {

// Half extents of a head and the height of its centre, in card units with y growing downwards.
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
// Catches a head type added after Pointed without a row here. It can't notice a changed order,
// which would give heads the wrong sizes.
static_assert(static_cast<std::size_t>(Head::Pointed) + 1 == HeadSizes.size());

} // namespace

// Maps x to 2 * MiddleX - x, so points on the middle line stay put.
QPainterPath mirrored(const QPainterPath& path) {
    return QTransform(-1, 0, 0, 1, 2 * MiddleX, 0).map(path);
}

QPainterPath symmetric(const QPainterPath& half) {
    return half.united(mirrored(half));
}

Sitter::Sitter(const Character& character, QPainter& painter)
    : character(character), painter(painter) {
    const HeadSize& size = HeadSizes.at(static_cast<std::size_t>(character.head));
    headHalfWidth = size.halfWidth;
    headHalfHeight = size.halfHeight;
    headCentreY = size.centreY;
    eyeY = headCentreY + 0.5;
    eyeDx = headHalfWidth * 0.42;
    noseY = headCentreY + headHalfHeight * 0.3;
    mouthY = headCentreY + headHalfHeight * 0.58;
}

QPainterPath Sitter::headPath() const {
    QPainterPath path;
    const qreal left = MiddleX - headHalfWidth;
    const qreal right = MiddleX + headHalfWidth;
    switch (character.head) {
    case Head::Square:
        path.addRoundedRect(QRectF(left, top(), 2 * headHalfWidth, 2 * headHalfHeight), 7, 8);
        break;
    case Head::WideJaw:
        path.moveTo(MiddleX, top());
        path.cubicTo(MiddleX + 0.75 * headHalfWidth, top(), right - 1.5,
                     headCentreY - 0.55 * headHalfHeight, right,
                     headCentreY + 0.15 * headHalfHeight);
        path.cubicTo(right + 0.6, headCentreY + 0.85 * headHalfHeight,
                     MiddleX + 0.6 * headHalfWidth, chin(), MiddleX, chin());
        // The left side retraces the right one mirrored and in reverse order, so a change to one
        // side needs the same change in the other.
        path.cubicTo(MiddleX - 0.6 * headHalfWidth, chin(), left - 0.6,
                     headCentreY + 0.85 * headHalfHeight, left,
                     headCentreY + 0.15 * headHalfHeight);
        path.cubicTo(left + 1.5, headCentreY - 0.55 * headHalfHeight,
                     MiddleX - 0.75 * headHalfWidth, top(), MiddleX, top());
        break;
    case Head::Pointed:
        path.moveTo(left, headCentreY);
        // Angles count anticlockwise from three o'clock, so this runs from the left edge over the
        // crown to the right edge.
        path.arcTo(QRectF(left, top(), 2 * headHalfWidth, 1.8 * headHalfHeight), 180, -180);
        path.cubicTo(right, headCentreY + 0.55 * headHalfHeight, MiddleX + 0.35 * headHalfWidth,
                     chin() - 1, MiddleX, chin());
        path.cubicTo(MiddleX - 0.35 * headHalfWidth, chin() - 1, left,
                     headCentreY + 0.55 * headHalfHeight, left, headCentreY);
        break;
    // Round, Oval, Long and Chubby share the ellipse and differ only in their HeadSizes.
    default:
        path.addEllipse(QPointF(MiddleX, headCentreY), headHalfWidth, headHalfHeight);
        break;
    }
    path.closeSubpath();
    return path;
}

QPainterPath Sitter::grownHead(qreal dx, qreal dy, qreal shiftY) const {
    QTransform grow;
    // The last call acts first: the head's centre moves to the origin, the shape is scaled there,
    // then it moves back with shiftY added. For a half width of 13, a dx of 1.3 scales the width
    // by 1.1.
    grow.translate(MiddleX, headCentreY + shiftY);
    grow.scale((headHalfWidth + dx) / headHalfWidth, (headHalfHeight + dy) / headHalfHeight);
    grow.translate(-MiddleX, -headCentreY);
    return grow.map(headPath());
}

// Uses only the head's measurements, so even a Square head gets an ellipse.
QPainterPath Sitter::headEllipse(qreal shiftY, qreal dx, qreal dy) const {
    return ellipsePath(MiddleX, headCentreY + shiftY, headHalfWidth + dx, headHalfHeight + dy);
}

void paintPortrait(QPainter& painter, const Character& character) {
    const Sitter sitter(character, painter);
    if (sitter.has(Wings)) {
        drawWings(sitter);
    }
    // The order of the calls decides what covers what: back hair, body, hat back and ears go
    // before the head, which hides what lies behind it. The beard comes before nose and mouth, the
    // moustache after them, and front hair and hat lie over the finished face.
    drawHairBack(sitter);
    drawBody(sitter);
    drawHatBack(sitter);
    drawEars(sitter);
    fillOutlined(painter, sitter.headPath(), sitter.character.skin);
    drawCheeks(sitter);
    drawEyes(sitter);
    drawBrows(sitter);
    drawBeard(sitter);
    drawNose(sitter);
    drawMouth(sitter);
    drawMoustache(sitter);
    drawHairFront(sitter);
    drawHatFront(sitter);
    drawExtras(sitter);
}

QImage drawPortrait(const Character& character, int scale) {
    QImage image(CardSize * scale, CardSize * scale, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the ground has to be filled in before painting.
    image.fill(PortraitGround);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A scale of 4 turns each card unit into 4 x 4 pixels.
    painter.scale(scale, scale);
    paintPortrait(painter, character);
    painter.end();
    return image;
}

} // namespace art
