/*
 * Draws the wild cards and the card back in units of a card's size, with the painter's scale
 * turning them into pixels. Both pictures begin with drawBevel, which fills the whole square, so
 * all other drawing has to follow it. The back's design is a separate step that takes its own
 * height, while a wild card turns its word into a path and layers shadow, letters, highlight and
 * outline.
 */
#include "tools/cards.h"

#include "tools/colour.h"
#include "tools/paths.h"

#include <QTransform>

#include <cmath>

namespace art {

namespace {

// A raised frame like a pressed-out button: light from the top left.
void drawBevel(QPainter& painter, QRgb ground, int size, qreal width) {
    painter.save();
    // Without smoothing the light and dark halves meet in clean edges; the restore at the end
    // brings smoothing back for the caller.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const qreal edge = size;
    painter.fillRect(QRectF(0, 0, edge, edge), darker(ground, 0.1));
    painter.setPen(Qt::NoPen);
    painter.setBrush(lighter(ground, 0.55));
    painter.drawPath(polygon({{0, 0},
                              {edge, 0},
                              {edge - width, width},
                              {width, width},
                              {width, edge - width},
                              {0, edge}}));
    painter.setBrush(darker(ground, 0.4));
    painter.drawPath(polygon({{edge, edge},
                              {0, edge},
                              {width, edge - width},
                              {edge - width, edge - width},
                              {edge - width, width},
                              {edge, 0}}));
    painter.fillRect(QRectF(width, width, edge - 2 * width, edge - 2 * width), QColor(ground));
    painter.restore();
}

QPainterPath sparkle(qreal cx, qreal cy, qreal r) {
    QPainterPath path;
    path.moveTo(cx, cy - r);
    // Using the centre as the control point of all four curves pulls the sides inward and leaves
    // four sharp tips.
    path.quadTo(cx, cy, cx + r, cy);
    path.quadTo(cx, cy, cx, cy + r);
    path.quadTo(cx, cy, cx - r, cy);
    path.quadTo(cx, cy, cx, cy - r);
    return path;
}

void drawEmblem(QPainter& painter, const QPointF& centre) {
    const QColor gold(0xf0, 0xc0, 0x3a);
    const QColor violet(0x5b, 0x3f, 0x9e);
    QPainterPath rays;
    for (int i = 0; i < 16; ++i) {
        const qreal angle = i * Pi / 8;
        // Long and short rays alternate. Their feet lie at radius 14, under the disc of radius 16
        // that is painted next, so the rays seem to grow out of its rim.
        const qreal radius = i % 2 == 0 ? 21 : 18;
        rays.moveTo(centre + QPointF(radius * std::cos(angle), radius * std::sin(angle)));
        rays.lineTo(centre + QPointF(14 * std::cos(angle + 0.16), 14 * std::sin(angle + 0.16)));
        rays.lineTo(centre + QPointF(14 * std::cos(angle - 0.16), 14 * std::sin(angle - 0.16)));
        rays.closeSubpath();
    }
    fillOutlined(painter, rays, gold, 1);
    fillOutlined(painter, ellipsePath(centre.x(), centre.y(), 16, 16), gold, 1.5);
    fillOutlined(painter, ellipsePath(centre.x(), centre.y(), 12.5, 12.5), violet, 1.2);
    std::vector<QPointF> points;
    for (int i = 0; i < 16; ++i) {
        const qreal angle = -Pi / 2 + i * Pi / 8;
        // Starting from the top, every fourth point is a long tip, the even ones between are short
        // diagonal tips, and the odd ones are notches at radius 3. That makes a star of eight
        // points.
        const qreal radius = i % 2 == 0 ? (i % 4 == 0 ? 10.5 : 7) : 3;
        points.push_back(centre + QPointF(radius * std::cos(angle), radius * std::sin(angle)));
    }
    fillOutlined(painter, polygon(points), QColor(0xff, 0xf4, 0xd6), 1);
    fillOutlined(painter, ellipsePath(centre.x(), centre.y(), 2, 2), gold, 0.8);
}

} // namespace

void paintBackDesign(QPainter& painter, qreal height, qreal bevel) {
    painter.save();
    painter.setClipRect(QRectF(bevel, bevel, CardSize - 2 * bevel, height - 2 * bevel));
    const QColor lattice = darker(BackGround, 0.09);
    // Each line moves sideways by the full height, so it runs at 45 degrees. On a card 60 high,
    // the line through the bottom left corner starts at x = -60, which is why the loop begins left
    // of the card; a taller card needs starts further left.
    for (int i = -10; i <= 10; ++i) {
        QPainterPath line;
        line.moveTo(i * 7.5, 0);
        line.lineTo(i * 7.5 + height, height);
        line.moveTo(i * 7.5, height);
        line.lineTo(i * 7.5 + height, 0);
        strokeLine(painter, line, lattice, 1);
    }
    painter.restore();
    painter.setPen(QPen(QColor(0xff, 0xff, 0xff), 1));
    painter.setBrush(Qt::NoBrush);
    // The half unit centres a line one unit wide on whole units, from 5 to 6, which keeps it
    // crisp.
    painter.drawRoundedRect(QRectF(5.5, 5.5, CardSize - 11, height - 11), 3, 3);
    drawEmblem(painter, QPointF(CardSize / 2.0, height / 2));
}

QImage drawWild(const WildLook& look, const QFont& lettering, int scale) {
    QImage image(CardSize * scale, CardSize * scale, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    drawBevel(painter, look.ground, CardSize, 3);

    painter.save();
    painter.setClipRect(QRectF(3, 3, CardSize - 6, CardSize - 6));
    for (int i = -4; i < 8; ++i) {
        const qreal x = i * 12.0;
        fillOutlined(painter, polygon({{x, 60}, {x + 6, 60}, {x + 30, 0}, {x + 24, 0}}),
                     lighter(look.ground, 0.18), 0);
    }
    painter.restore();
    painter.setPen(QPen(Ink, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(3.5, 3.5, CardSize - 7, CardSize - 7));

    QPainterPath word;
    word.addText(0, 0, lettering, QStringLiteral("WILD"));
    const QRectF bounds = word.boundingRect();
    // Slant the letters and tip the word up so it runs corner to corner with room for the frame.
    QTransform slant;
    // Points go through these steps from last to first: the word is centred on the origin, scaled,
    // slanted, turned and moved to the card's middle. A word 200 wide gets a fit of 0.25 across
    // and 0.3125 down, so the font's own size doesn't matter.
    slant.translate(CardSize / 2.0, CardSize / 2.0 + 1);
    slant.rotate(-24);
    slant.shear(-0.28, 0);
    const qreal fit = 50.0 / bounds.width();
    slant.scale(fit, fit * 1.25);
    slant.translate(-bounds.center().x(), -bounds.center().y());
    const QPainterPath letters = slant.map(word);

    fillOutlined(painter, QTransform::fromTranslate(1.5, 1.5).map(letters),
                 darker(look.letters, 0.55), 0);
    fillOutlined(painter, letters, QColor(look.letters), 1.6);
    painter.save();
    painter.setClipPath(letters);
    // Taking away a copy moved down and right leaves a thin strip along the upper left edges, in
    // line with the bevel's light.
    fillOutlined(painter, letters.subtracted(QTransform::fromTranslate(0.9, 0.9).map(letters)),
                 lighter(look.letters, 0.45), 0);
    painter.restore();
    // The outline is drawn again because the highlight runs right up to the letters' edges.
    strokeLine(painter, letters, Ink, 1.1);

    for (const QPointF& at : {QPointF(11, 12), QPointF(49, 48), QPointF(48, 11)}) {
        fillOutlined(painter, sparkle(at.x(), at.y(), 3.5), QColor(0xff, 0xff, 0xff), 0.8);
    }
    return image;
}

QImage drawBack(int scale) {
    QImage image(CardSize * scale, CardSize * scale, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    drawBevel(painter, BackGround, CardSize, 2);
    // The bevel width must equal the one given to drawBevel, or the lattice would run over the
    // frame or stop short of it.
    paintBackDesign(painter, CardSize, 2);
    return image;
}

} // namespace art
