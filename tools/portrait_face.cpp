// The face above the mouth: ears, cheeks, eyes, brows and nose.

#include "tools/colour.h"
#include "tools/paths.h"
#include "tools/portrait_parts.h"

#include <map>
#include <utility>

namespace art {

namespace {

// Like the other eye drawings, this takes the eye's centre as x. Each eye is drawn separately, not
// mirrored, so the highlight falls on the upper right of both, as if lit from one side.
void drawDotEye(const Sitter& sitter, qreal x) {
    fillOutlined(sitter.painter, ellipsePath(x, sitter.eyeY, 1.7, 2.2), Ink, 0);
    fillOutlined(sitter.painter, ellipsePath(x + 0.5, sitter.eyeY - 0.8, 0.6, 0.6), White, 0);
}

// Painted from the back forwards: white, iris, pupil, highlight. The iris and pupil share an
// offset centre, and the iris still fits inside the white (0.4 + 2.3 = 2.7 down, against 3.4), so
// no clipping is needed.
void drawBigEye(const Sitter& sitter, qreal x) {
    fillOutlined(sitter.painter, ellipsePath(x, sitter.eyeY, 2.9, 3.4), White, 1.1);
    fillOutlined(sitter.painter, ellipsePath(x + 0.3, sitter.eyeY + 0.4, 2, 2.3),
                 QColor(sitter.character.eyeColour), 0);
    fillOutlined(sitter.painter, ellipsePath(x + 0.3, sitter.eyeY + 0.4, 1, 1.2), Ink, 0);
    fillOutlined(sitter.painter, ellipsePath(x + 1, sitter.eyeY - 0.6, 0.7, 0.7), White, 0);
}

// The ends lie below eye level and the middle point above it, so the lid arches upwards like that
// of a smiling eye.
void drawClosedEye(const Sitter& sitter, qreal x) {
    const QPainterPath arc =
        curve({x - 2.5, sitter.eyeY + 0.8}, {x, sitter.eyeY - 2.6}, {x + 2.5, sitter.eyeY + 0.8});
    strokeLine(sitter.painter, arc, Ink, 1.5);
}

void drawSleepyEye(const Sitter& sitter, qreal x) {
    QPainterPath lower;
    lower.moveTo(x - 2.6, sitter.eyeY);
    lower.cubicTo(x - 2.6, sitter.eyeY + 3, x + 2.6, sitter.eyeY + 3, x + 2.6, sitter.eyeY);
    lower.closeSubpath();
    fillOutlined(sitter.painter, lower, White, 0);
    // The pupil would stick out above the half-open eye, since it spans eyeY - 0.3 to eyeY + 2.3,
    // so it is cut to the eye's shape.
    fillOutlined(sitter.painter, ellipsePath(x, sitter.eyeY + 1, 1.3, 1.3).intersected(lower), Ink,
                 0);
    QPainterPath lid;
    lid.moveTo(x - 2.8, sitter.eyeY + 0.2);
    lid.lineTo(x + 2.8, sitter.eyeY + 0.2);
    strokeLine(sitter.painter, lid, Ink, 1.6);
    // The white was filled with an outline width of 0; its line is drawn here, after the pupil, so
    // that the pupil cannot cover it.
    strokeLine(sitter.painter, lower, Ink, 0.9);
}

// The left corner is 1 unit lower than the right one, in both eyes alike. A quadratic curve goes
// only halfway to its control point, so controls 4 units away make the almond about 2 units high
// each way: (0.5 - 8 - 0.5) / 4 = -2. The pupil, 2.2 each way, therefore runs into the outline at
// both ends.
void drawCatEye(const Sitter& sitter, qreal x) {
    QPainterPath almond;
    almond.moveTo(x - 3, sitter.eyeY + 0.5);
    almond.quadTo(x, sitter.eyeY - 4, x + 3, sitter.eyeY - 0.5);
    almond.quadTo(x, sitter.eyeY + 4, x - 3, sitter.eyeY + 0.5);
    fillOutlined(sitter.painter, almond, QColor(sitter.character.eyeColour), 1.1);
    fillOutlined(sitter.painter, ellipsePath(x, sitter.eyeY, 0.7, 2.2), Ink, 0);
}

// The rims are only stroked, so the eyes drawn before them stay visible. The bridge joins their
// inner edges, 3.8 from each centre, which needs left to be the smaller x. The space between the
// rims is right - left - 7.6.
void drawGlasses(const Sitter& sitter, qreal left, qreal right) {
    for (const qreal x : {left, right}) {
        strokeLine(sitter.painter, ellipsePath(x, sitter.eyeY, 3.8, 3.5), Ink, 1.3);
    }
    const QPainterPath bridge = curve({left + 3.8, sitter.eyeY - 0.5}, {MiddleX, sitter.eyeY - 2},
                                      {right - 3.8, sitter.eyeY - 0.5});
    strokeLine(sitter.painter, bridge, Ink, 1.2);
}

// The strap is set by the head alone and only the patch follows x. It slopes down to the right so
// as to pass behind a patch on the right eye while clearing the left. With a half width of 16 and
// eyes 7 from the middle, it crosses at about eyeY on the right and eyeY - 4 on the left.
void drawEyePatch(const Sitter& sitter, qreal x) {
    QPainterPath strap;
    strap.moveTo(MiddleX - sitter.headHalfWidth + 0.5, sitter.eyeY - 6.5);
    strap.lineTo(MiddleX + sitter.headHalfWidth - 0.5, sitter.eyeY + 2.5);
    strokeLine(sitter.painter, strap, Ink, 1.4);
    fillOutlined(sitter.painter, ellipsePath(x, sitter.eyeY, 3.4, 3), Ink, 0);
}

void drawMonocle(const Sitter& sitter, qreal x) {
    strokeLine(sitter.painter, ellipsePath(x, sitter.eyeY, 4, 4), Ink, 2.2);
    strokeLine(sitter.painter, ellipsePath(x, sitter.eyeY, 4, 4), Gold, 1.1);
    QPainterPath chain;
    // This offset is about 4.1 units from the centre, so the chain hangs from the rim, whose
    // radius is 4.
    chain.moveTo(x + 2.5, sitter.eyeY + 3.3);
    chain.cubicTo(x + 4, sitter.eyeY + 10, x + 7, sitter.eyeY + 12, x + 10, sitter.eyeY + 20);
    strokeLine(sitter.painter, chain, Gold, 0.9);
}

} // namespace

// Round and pointed ears are rooted a little inside the side of the head, so the head must be
// painted after them to hide the roots. Cat ears are placed from the top of the head instead, and
// ignore y.
void drawEars(const Sitter& sitter) {
    const qreal y = sitter.eyeY + 1.5;
    switch (sitter.character.ears) {
    case Ears::Hidden:
        break;
    case Ears::Round: {
        QPainterPath ear = ellipsePath(MiddleX - sitter.headHalfWidth + 0.5, y, 3, 4);
        fillOutlined(sitter.painter, symmetric(ear), sitter.character.skin);
        break;
    }
    case Ears::Pointy:
    case Ears::BigPointy: {
        // One number sets both how far the tip sticks out and how high it rises: 6 gives a rise of
        // 4.2, and 11 gives 7.7. The root stays 7 units tall for both sizes.
        const qreal reach = sitter.character.ears == Ears::BigPointy ? 11 : 6;
        QPainterPath ear;
        ear.moveTo(MiddleX - sitter.headHalfWidth + 2, y - 3.5);
        ear.quadTo(MiddleX - sitter.headHalfWidth - reach * 0.5, y - 4,
                   MiddleX - sitter.headHalfWidth - reach, y - reach * 0.7);
        ear.quadTo(MiddleX - sitter.headHalfWidth - reach * 0.4, y + 4,
                   MiddleX - sitter.headHalfWidth + 2, y + 3.5);
        ear.closeSubpath();
        fillOutlined(sitter.painter, symmetric(ear), sitter.character.skin);
        break;
    }
    case Ears::Cat: {
        // Only the outer corner follows the width of the head; the tip stays 15 units from the
        // middle. The inner triangle uses fixed insets, so a change to one shape needs a matching
        // change to the other.
        const QPainterPath ear =
            polygon({{MiddleX - 5, sitter.top() + 2},
                     {MiddleX - 15, sitter.top() - 6},
                     {MiddleX - sitter.headHalfWidth + 0.5, sitter.top() + 9}});
        const QPainterPath inner =
            polygon({{MiddleX - 7, sitter.top() + 3},
                     {MiddleX - 13.5, sitter.top() - 3},
                     {MiddleX - sitter.headHalfWidth + 2.5, sitter.top() + 7}});
        fillOutlined(sitter.painter, symmetric(ear), sitter.character.skin);
        fillOutlined(sitter.painter, symmetric(inner), Tongue, 0);
        break;
    }
    }
}

// The cheeks sit at 62 percent of the head's half width, so a half width of 15 puts them 9.3 from
// the middle. Blush comes before freckles, so that a character with both keeps the freckles
// visible.
void drawCheeks(const Sitter& sitter) {
    const qreal y = sitter.mouthY - 2.5;
    const qreal dx = sitter.headHalfWidth * 0.62;
    if (sitter.has(RosyCheeks)) {
        fillOutlined(sitter.painter, symmetric(ellipsePath(MiddleX - dx, y, 2.6, 1.8)), Cheek, 0);
    }
    if (sitter.has(Freckles)) {
        // Derived from the skin, so that freckles show on both pale and dark faces.
        const QColor freckle = darker(sitter.character.skin, 0.35);
        for (const QPointF offset : {QPointF(-1.5, -0.8), QPointF(1.2, -1.2), QPointF(0, 1)}) {
            fillOutlined(
                sitter.painter,
                symmetric(ellipsePath(MiddleX - dx + offset.x(), y + offset.y(), 0.7, 0.7)),
                freckle, 0);
        }
    }
}

// Left and right are as seen in the picture. Wink and Patch are the styles whose two eyes differ,
// and both change the right one. A value of Eyes without a row makes at() throw std::out_of_range,
// so a new style needs a row.
void drawEyes(const Sitter& sitter) {
    using Drawing = void (*)(const Sitter&, qreal x);
    // The drawings of the left and the right eye.
    static const std::map<Eyes, std::pair<Drawing, Drawing>> drawings{
        {Eyes::Dots, {drawDotEye, drawDotEye}},         {Eyes::Big, {drawBigEye, drawBigEye}},
        {Eyes::Sleepy, {drawSleepyEye, drawSleepyEye}}, {Eyes::Wink, {drawBigEye, drawClosedEye}},
        {Eyes::Glasses, {drawDotEye, drawDotEye}},      {Eyes::Patch, {drawDotEye, drawEyePatch}},
        {Eyes::Cat, {drawCatEye, drawCatEye}},
    };
    const qreal left = MiddleX - sitter.eyeDx;
    const qreal right = MiddleX + sitter.eyeDx;
    const auto& [leftEye, rightEye] = drawings.at(sitter.character.eyes);
    leftEye(sitter, left);
    rightEye(sitter, right);
    // Glasses are dot eyes with rims added afterwards, so the frame lies on top.
    if (sitter.character.eyes == Eyes::Glasses) {
        drawGlasses(sitter, left, right);
    }
    // The monocle is an extra, not an eye style, so it can be added to any eyes. It goes over the
    // right one.
    if (sitter.has(Monocle)) {
        drawMonocle(sitter, right);
    }
}

// Only the left brow is described, and the right one is its reflection. Thin brows share the
// strokes at the end, while bushy ones are a filled shape and return early.
void drawBrows(const Sitter& sitter) {
    // Bushy brows take the colour of the beard, which lets them differ from the hair or suit a
    // bald head.
    QColor colour = darker(sitter.character.hairColour, 0.15);
    if (sitter.character.brows == Brows::Bushy) {
        colour = QColor(sitter.character.facialHairColour);
    }
    // Leaves room above the tallest eye, whose white reaches 3.4 above its centre.
    const qreal y = sitter.eyeY - 4.6;
    QPainterPath brow;
    qreal width = 1.4;
    switch (sitter.character.brows) {
    case Brows::None:
        return;
    case Brows::Arched:
        brow.moveTo(MiddleX - sitter.eyeDx - 2.8, y + 0.8);
        brow.quadTo(MiddleX - sitter.eyeDx, y - 1.6, MiddleX - sitter.eyeDx + 2.8, y + 0.4);
        break;
    case Brows::Raised:
        brow.moveTo(MiddleX - sitter.eyeDx - 2.5, y - 0.2);
        brow.quadTo(MiddleX - sitter.eyeDx, y - 2.4, MiddleX - sitter.eyeDx + 2.5, y - 0.8);
        break;
    case Brows::Bushy:
        // The corner radius is half the height of 2.8, which makes the ends fully round.
        brow.addRoundedRect(QRectF(MiddleX - sitter.eyeDx - 3.4, y - 1.6, 6.6, 2.8), 1.4, 1.4);
        fillOutlined(sitter.painter, symmetric(brow), colour, 1);
        return;
    case Brows::Angry:
        // The inner end is 2.3 units lower than the outer one, so after mirroring both brows slope
        // down towards the nose, which gives the scowl.
        brow.moveTo(MiddleX - sitter.eyeDx - 3, y - 1);
        brow.lineTo(MiddleX - sitter.eyeDx + 2.8, y + 1.3);
        width = 2;
        break;
    }
    strokeLine(sitter.painter, brow, colour, width);
    strokeLine(sitter.painter, mirrored(brow), colour, width);
}

// Most shades are made from the skin colour, so one set of shapes serves any complexion. The
// button nose is just a stroke and needs the strongest darkening to be seen.
void drawNose(const Sitter& sitter) {
    const qreal y = sitter.noseY;
    switch (sitter.character.nose) {
    case Nose::Button: {
        const QPainterPath nose =
            curve({MiddleX - 1.2, y - 2}, {MiddleX + 2.6, y + 0.4}, {MiddleX - 0.6, y + 1.4});
        strokeLine(sitter.painter, nose, darker(sitter.character.skin, 0.45), 1.2);
        break;
    }
    case Nose::Round:
        fillOutlined(sitter.painter, ellipsePath(MiddleX, y, 2.8, 2.4),
                     darker(sitter.character.skin, 0.08), 1.2);
        fillOutlined(sitter.painter, ellipsePath(MiddleX - 0.8, y - 0.8, 0.8, 0.6),
                     lighter(sitter.character.skin, 0.5), 0);
        break;
    case Nose::Hooked: {
        QPainterPath nose;
        // The bridge starts near the eyes while the tip hangs from noseY, so the nose stretches
        // with the distance between them. The path is left open between its two ends, so no line
        // crosses the bridge.
        nose.moveTo(MiddleX - 0.5, sitter.eyeY - 1);
        nose.cubicTo(MiddleX - 2, y, MiddleX - 6, y + 2, MiddleX - 5.5, y + 3.5);
        nose.cubicTo(MiddleX - 3, y + 3.5, MiddleX + 1, y + 3, MiddleX + 1.5, y + 1.5);
        nose.cubicTo(MiddleX + 1.8, y, MiddleX + 1, sitter.eyeY, MiddleX + 0.5, sitter.eyeY - 1);
        fillOutlined(sitter.painter, nose, sitter.character.skin, 1.2);
        // The wart is placed on the curve of this nose; for other noses the flag has no effect
        // here.
        if (sitter.has(Wart)) {
            fillOutlined(sitter.painter, ellipsePath(MiddleX - 2.5, y + 0.8, 1, 1),
                         darker(sitter.character.skin, 0.25), 0.8);
        }
        break;
    }
    case Nose::Pointy: {
        const QPainterPath nose =
            polygon({{MiddleX - 1.8, y - 3}, {MiddleX + 3, y + 2.6}, {MiddleX - 2, y + 2}});
        fillOutlined(sitter.painter, nose, darker(sitter.character.skin, 0.08), 1.2);
        break;
    }
    case Nose::Snout:
        fillOutlined(sitter.painter, ellipsePath(MiddleX, y + 0.5, 4.2, 3),
                     darker(sitter.character.skin, 0.12), 1.2);
        fillOutlined(sitter.painter, ellipsePath(MiddleX - 1.6, y + 0.7, 0.8, 1.1), Ink, 0);
        fillOutlined(sitter.painter, ellipsePath(MiddleX + 1.6, y + 0.7, 0.8, 1.1), Ink, 0);
        break;
    case Nose::Cat: {
        // Each half reaches 0.6 past the middle (3.2 - 2.6), so the two overlap as one muzzle. It
        // covers the area down to about y + 5, so a mouth there has to be painted later.
        QPainterPath muzzle = ellipsePath(MiddleX - 2.6, y + 2.5, 3.2, 2.6);
        fillOutlined(sitter.painter, symmetric(muzzle), lighter(sitter.character.skin, 0.6), 0);
        const QPainterPath nose =
            polygon({{MiddleX - 2, y - 0.2}, {MiddleX + 2, y - 0.2}, {MiddleX, y + 1.8}});
        fillOutlined(sitter.painter, nose, Tongue, 1);
        break;
    }
    }
}

} // namespace art
