// The hair: what shows behind the head, and the fringe, parting or crest in front of it.

#include "tools/colour.h"
#include "tools/paths.h"
#include "tools/portrait_parts.h"

#include <QTransform>

#include <cmath>
#include <vector>

namespace art {

namespace {

// The hairline shared by the front hairstyles: 42 percent of the head's half height below the top,
// which is 7.56 units for a half height of 18.
qreal forehead(const Sitter& sitter) {
    return sitter.top() + sitter.headHalfHeight * 0.42;
}

// The part of the grown head above a line across the forehead, with the line's shape set
// by the hairstyle.
QPainterPath hairCap(const Sitter& sitter, const QPainterPath& fringe) {
    // Cutting the cap from the head's own outline makes it fit every head shape. The fringe path
    // must therefore cover everything above the hairline, as only its lower edge is meant to show.
    return sitter.grownHead(1.6, 1.6, -0.6).intersected(fringe);
}

// Builds the area above a wavy hairline, clockwise from beyond the card's top left corner. At the
// temples the edge drops to sideY, and between them it runs along y. scallops must be at least 1,
// because the width is divided by it.
QPainterPath scallopedFringe(const Sitter& sitter, qreal y, qreal sideY, int scallops) {
    QPainterPath fringe;
    fringe.moveTo(0, -5);
    fringe.lineTo(60, -5);
    fringe.lineTo(60, sideY);
    fringe.lineTo(MiddleX + sitter.headHalfWidth - 1.5, sideY);
    fringe.lineTo(MiddleX + sitter.headHalfWidth - 2.5, y);
    // The wavy part starts and ends 2.5 units inside the head: with a half width of 16, three
    // scallops are (32 - 5) / 3 = 9 units wide each.
    const qreal width = (2 * sitter.headHalfWidth - 5) / scallops;
    for (int i = 0; i < scallops; ++i) {
        const qreal x0 = MiddleX + sitter.headHalfWidth - 2.5 - i * width;
        // Goes from right to left, each scallop ending where the next begins. The control point is
        // 3.5 below y, so the curve dips by half of that, 1.75.
        fringe.quadTo(x0 - width / 2, y + 3.5, x0 - width, y);
    }
    fringe.lineTo(MiddleX - sitter.headHalfWidth + 1.5, sideY);
    fringe.lineTo(0, sideY);
    fringe.closeSubpath();
    return fringe;
}

// The shine lies near the top of the head, where a hat would sit, so it is left out for any hat.
void drawBaldShine(const Sitter& sitter) {
    if (sitter.character.hat != Hat::None) {
        return;
    }
    const QPainterPath shine = curve({MiddleX - sitter.headHalfWidth * 0.5, sitter.top() + 4.5},
                                     {MiddleX - sitter.headHalfWidth * 0.1, sitter.top() + 2},
                                     {MiddleX + sitter.headHalfWidth * 0.3, sitter.top() + 2.8});
    strokeLine(sitter.painter, shine, lighter(sitter.character.skin, 0.6), 1.5);
}

// Short hair, and the hair on top of pigtails and a bun.
void drawShortHair(const Sitter& sitter) {
    fillOutlined(sitter.painter,
                 hairCap(sitter, scallopedFringe(sitter, forehead(sitter), sitter.eyeY - 1, 3)),
                 QColor(sitter.character.hairColour));
    // The ties belong in front, at the inner upper part of the bunches that drawHairBack places 3
    // units further out and 5 lower.
    if (sitter.character.hair == Hair::Pigtails) {
        for (const qreal side : {-1.0, 1.0}) {
            fillOutlined(sitter.painter,
                         ellipsePath(MiddleX + side * (sitter.headHalfWidth + 1),
                                     sitter.headCentreY - 1, 1.8, 2.2),
                         QColor(0x3f, 0x8f, 0xd1), 1);
        }
    }
}

// The points alternate between an inner ring and tips 1.45 times as far out, fanning from left to
// right over the head. With 7 spikes, i runs from 0 to 14 and the odd values are tips; i = 7 gives
// an angle of Pi / 2, so the middle spike points straight up.
void drawSpikyHair(const Sitter& sitter) {
    std::vector<QPointF> points;
    const int count = 7;
    for (int i = 0; i <= count * 2; ++i) {
        const qreal angle = Pi * (0.95 - 0.9 * i / (count * 2.0));
        const qreal r = i % 2 == 0 ? 1.0 : 1.45;
        // The sine is subtracted because y grows downwards on the card.
        points.emplace_back(MiddleX + (sitter.headHalfWidth + 1) * r * std::cos(angle),
                            sitter.headCentreY - 2 -
                                (sitter.headHalfHeight + 1) * r * std::sin(angle));
    }
    // Brings the outline back through the middle of the head, so the fan is a solid shape that can
    // be joined to the cap.
    points.emplace_back(MiddleX, sitter.headCentreY);
    const QPainterPath spikes = polygon(points);
    const QPainterPath cap =
        hairCap(sitter, scallopedFringe(sitter, forehead(sitter), sitter.eyeY - 2, 4));
    // The fan reaches down over the face, so everything below the forehead is cut away first.
    // Joining it to the cap before filling gives one outline around the whole hairstyle, with no
    // lines between the spikes and the cap.
    fillOutlined(sitter.painter,
                 cap.united(spikes.subtracted(rectPath(0, forehead(sitter), 60, 60))),
                 QColor(sitter.character.hairColour));
}

// Long and wild hair part in the middle and fall to the sides of the face.
void drawParting(const Sitter& sitter) {
    const qreal brow = forehead(sitter);
    // This is the opening for the face, not the hair: it rises from the chin along both sides to a
    // narrow point 1 unit below the top of the head. Subtracting it from the grown head leaves
    // hair that meets at the parting.
    QPainterPath arch;
    arch.moveTo(MiddleX - sitter.headHalfWidth + 1.5, sitter.chin());
    arch.lineTo(MiddleX - sitter.headHalfWidth + 1.5, sitter.headCentreY - 1);
    arch.cubicTo(MiddleX - sitter.headHalfWidth + 2, brow - 1, MiddleX - 3, brow - 3, MiddleX - 0.3,
                 sitter.top() + 1);
    arch.lineTo(MiddleX + 0.3, sitter.top() + 1);
    arch.cubicTo(MiddleX + 3, brow - 3, MiddleX + sitter.headHalfWidth - 2, brow - 1,
                 MiddleX + sitter.headHalfWidth - 1.5, sitter.headCentreY - 1);
    arch.lineTo(MiddleX + sitter.headHalfWidth - 1.5, sitter.chin());
    arch.closeSubpath();
    QPainterPath front = sitter.grownHead(2.5, 2, -0.6).subtracted(arch);
    // Ends the front locks beside the cheeks. Below this the hair is the shape from drawHairBack,
    // which has to agree in width and colour.
    front = front.subtracted(rectPath(0, sitter.headCentreY + 4, 60, 60));
    if (sitter.character.hair == Hair::Wild) {
        // Loose strands on the left of the parting only, which makes the style uneven. They are
        // joined to the front hair so that no line divides them from it.
        front = front.united(polygon({{MiddleX - 1, sitter.top() + 1},
                                      {MiddleX - 5, brow + 3},
                                      {MiddleX - 4, brow - 1},
                                      {MiddleX - 8, brow + 2},
                                      {MiddleX - 7, sitter.top() + 2}}));
    }
    fillOutlined(sitter.painter, front, QColor(sitter.character.hairColour));
}

void drawCurlyFringe(const Sitter& sitter) {
    QPainterPath fringe;
    // Five circles span the head from 3 units inside one edge to 3 units inside the other. With a
    // half width of 16 their centres are 6.5 apart, just under the diameter of 6.6.
    for (int i = 0; i < 5; ++i) {
        fringe = fringe.united(
            ellipsePath(MiddleX - sitter.headHalfWidth + 3 + i * (2 * sitter.headHalfWidth - 6) / 4,
                        forehead(sitter) - 0.5, 3.3, 3.3));
    }
    // The rectangle ends exactly at the forehead, since its height adds back the 5 units it starts
    // above the card. This fills the gaps between and above the curls, which hang 2.8 units lower.
    fringe = fringe.united(hairCap(sitter, rectPath(0, -5, 60, forehead(sitter) + 5)));
    fillOutlined(sitter.painter, fringe, QColor(sitter.character.hairColour));
}

// The crest is drawn point by point and is deliberately uneven, so it is not mirrored. It has a
// fixed size and follows only the top of the head: the base lies 6 units below it, and the tallest
// spike rises 11 above.
void drawMohawk(const Sitter& sitter) {
    const qreal t = sitter.top();
    fillOutlined(sitter.painter,
                 polygon({{MiddleX - 3.5, t + 6},
                          {MiddleX - 9, t - 3},
                          {MiddleX - 4, t - 1},
                          {MiddleX - 5, t - 9},
                          {MiddleX - 1, t - 3},
                          {MiddleX + 1, t - 11},
                          {MiddleX + 3, t - 3},
                          {MiddleX + 7, t - 8},
                          {MiddleX + 5.5, t + 0.5},
                          {MiddleX + 10, t - 2},
                          {MiddleX + 3.5, t + 6}}),
                 QColor(sitter.character.hairColour));
}

// Two tips of different height, 9 and 6 units above the head. Both ends of the foot lie 1.5 below
// the top, so the tuft overlaps the head and does not float over it.
void drawTuft(const Sitter& sitter) {
    QPainterPath tuft;
    tuft.moveTo(MiddleX - 3, sitter.top() + 1.5);
    tuft.cubicTo(MiddleX - 5, sitter.top() - 4, MiddleX - 1, sitter.top() - 7, MiddleX - 2,
                 sitter.top() - 9);
    tuft.cubicTo(MiddleX + 2, sitter.top() - 6, MiddleX + 1, sitter.top() - 3, MiddleX + 3,
                 sitter.top() - 6);
    tuft.cubicTo(MiddleX + 5, sitter.top() - 3, MiddleX + 4, sitter.top() - 1, MiddleX + 3,
                 sitter.top() + 1.5);
    tuft.closeSubpath();
    fillOutlined(sitter.painter, tuft, QColor(sitter.character.hairColour));
}

} // namespace

// Has to be painted before the head, which covers the middle of these shapes, while drawHairFront
// belongs after it. The colour is the same in both, so the two layers read as one hairstyle.
void drawHairBack(const Sitter& sitter) {
    if (sitter.hatHidesHair()) {
        return;
    }
    const QColor hair(sitter.character.hairColour);
    switch (sitter.character.hair) {
    case Hair::Long: {
        QPainterPath back;
        // The hair extends 3.5 units beyond each side of the head and ends at chin + 8.5. The
        // corner radius is half a unit short of half the width, so the top is almost a semicircle.
        back.addRoundedRect(QRectF(MiddleX - sitter.headHalfWidth - 3.5, sitter.top() - 1.5,
                                   2 * sitter.headHalfWidth + 7, sitter.chin() - sitter.top() + 10),
                            sitter.headHalfWidth + 3, sitter.headHalfWidth + 3);
        fillOutlined(sitter.painter, back, hair);
        break;
    }
    case Hair::Wild: {
        QPainterPath back;
        // Runs clockwise from the top, with ragged ends at chin + 7 and chin + 9. The left side
        // repeats the right with its offsets reversed, so an edit to one side needs the same edit
        // on the other.
        back.moveTo(MiddleX, sitter.top() - 2);
        back.cubicTo(MiddleX + sitter.headHalfWidth + 6, sitter.top() - 2,
                     MiddleX + sitter.headHalfWidth + 5, sitter.headCentreY,
                     MiddleX + sitter.headHalfWidth + 7, sitter.chin() + 7);
        back.lineTo(MiddleX + sitter.headHalfWidth + 2, sitter.chin() + 3);
        back.lineTo(MiddleX + sitter.headHalfWidth + 1, sitter.chin() + 9);
        back.lineTo(MiddleX + sitter.headHalfWidth - 3, sitter.chin() + 2);
        back.lineTo(MiddleX - sitter.headHalfWidth + 3, sitter.chin() + 2);
        back.lineTo(MiddleX - sitter.headHalfWidth - 1, sitter.chin() + 9);
        back.lineTo(MiddleX - sitter.headHalfWidth - 2, sitter.chin() + 3);
        back.lineTo(MiddleX - sitter.headHalfWidth - 7, sitter.chin() + 7);
        back.cubicTo(MiddleX - sitter.headHalfWidth - 5, sitter.headCentreY,
                     MiddleX - sitter.headHalfWidth - 6, sitter.top() - 2, MiddleX,
                     sitter.top() - 2);
        fillOutlined(sitter.painter, back, hair);
        break;
    }
    case Hair::Curly: {
        QPainterPath puff;
        for (int i = 0; i <= 10; ++i) {
            // Eleven circles run around the head from 1.1 Pi to -0.1 Pi, so the first and last sit
            // a little below the middle on either side, and i = 5 is at the top.
            const qreal angle = Pi * (1.1 - i * 0.12);
            const qreal x = MiddleX + (sitter.headHalfWidth + 3) * std::cos(angle);
            const qreal y = sitter.headCentreY + 1 - (sitter.headHalfHeight + 2) * std::sin(angle);
            puff = puff.united(ellipsePath(x, y, 5, 5));
        }
        // Fills the inside of the ring of curls, so that the puff is one solid shape.
        puff = puff.united(sitter.headEllipse(-2, 3, 1));
        fillOutlined(sitter.painter, puff, hair);
        break;
    }
    case Hair::Pigtails: {
        QPainterPath bunch =
            ellipsePath(MiddleX - sitter.headHalfWidth - 4, sitter.headCentreY + 4, 4.5, 7);
        // Turns the bunch about its own centre. The calls take effect from last to first: move the
        // centre to the origin, rotate, move back. The 20 degrees swing the lower end away from
        // the face, and mirroring does the same on the other side.
        bunch = QTransform()
                    .translate(MiddleX - sitter.headHalfWidth - 4, sitter.headCentreY + 4)
                    .rotate(20)
                    .translate(-(MiddleX - sitter.headHalfWidth - 4), -(sitter.headCentreY + 4))
                    .map(bunch);
        fillOutlined(sitter.painter, symmetric(bunch), hair);
        break;
    }
    case Hair::Bun:
        // The bun reaches 2.5 units below the top of the head, so the head hides its base and it
        // looks attached.
        fillOutlined(sitter.painter, ellipsePath(MiddleX, sitter.top() - 2.5, 6, 5), hair);
        break;
    // The remaining styles have nothing behind the head.
    default:
        break;
    }
}

// Makes no check of hatHidesHair(), unlike drawHairBack, so the caller decides whether the front
// is wanted under a hat. Each value of Hair has a row; styles that share a function are told apart
// inside it.
void drawHairFront(const Sitter& sitter) {
    static const Drawings<Hair> drawings{
        {Hair::Bald, drawBaldShine},     {Hair::Short, drawShortHair},
        {Hair::Pigtails, drawShortHair}, {Hair::Bun, drawShortHair},
        {Hair::Spiky, drawSpikyHair},    {Hair::Long, drawParting},
        {Hair::Wild, drawParting},       {Hair::Curly, drawCurlyFringe},
        {Hair::Mohawk, drawMohawk},      {Hair::Tuft, drawTuft},
    };
    drawings.at(sitter.character.hair)(sitter);
}

} // namespace art
