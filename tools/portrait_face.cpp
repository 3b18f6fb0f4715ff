// The face above the mouth: ears, cheeks, eyes, brows and nose.

#include "tools/colour.h"
#include "tools/paths.h"
#include "tools/portrait_parts.h"

#include <map>
#include <utility>

namespace art {

namespace {

void drawDotEye(const Sitter& s, qreal x) {
    fillOutlined(s.painter, ellipsePath(x, s.eyeY, 1.7, 2.2), Ink, 0);
    fillOutlined(s.painter, ellipsePath(x + 0.5, s.eyeY - 0.8, 0.6, 0.6), White, 0);
}

void drawBigEye(const Sitter& s, qreal x) {
    fillOutlined(s.painter, ellipsePath(x, s.eyeY, 2.9, 3.4), White, 1.1);
    fillOutlined(s.painter, ellipsePath(x + 0.3, s.eyeY + 0.4, 2, 2.3),
                 QColor(s.character.eyeColour), 0);
    fillOutlined(s.painter, ellipsePath(x + 0.3, s.eyeY + 0.4, 1, 1.2), Ink, 0);
    fillOutlined(s.painter, ellipsePath(x + 1, s.eyeY - 0.6, 0.7, 0.7), White, 0);
}

void drawClosedEye(const Sitter& s, qreal x) {
    const QPainterPath arc =
        curve({x - 2.5, s.eyeY + 0.8}, {x, s.eyeY - 2.6}, {x + 2.5, s.eyeY + 0.8});
    strokeLine(s.painter, arc, Ink, 1.5);
}

void drawSleepyEye(const Sitter& s, qreal x) {
    QPainterPath lower;
    lower.moveTo(x - 2.6, s.eyeY);
    lower.cubicTo(x - 2.6, s.eyeY + 3, x + 2.6, s.eyeY + 3, x + 2.6, s.eyeY);
    lower.closeSubpath();
    fillOutlined(s.painter, lower, White, 0);
    fillOutlined(s.painter, ellipsePath(x, s.eyeY + 1, 1.3, 1.3).intersected(lower), Ink, 0);
    QPainterPath lid;
    lid.moveTo(x - 2.8, s.eyeY + 0.2);
    lid.lineTo(x + 2.8, s.eyeY + 0.2);
    strokeLine(s.painter, lid, Ink, 1.6);
    strokeLine(s.painter, lower, Ink, 0.9);
}

void drawCatEye(const Sitter& s, qreal x) {
    QPainterPath almond;
    almond.moveTo(x - 3, s.eyeY + 0.5);
    almond.quadTo(x, s.eyeY - 4, x + 3, s.eyeY - 0.5);
    almond.quadTo(x, s.eyeY + 4, x - 3, s.eyeY + 0.5);
    fillOutlined(s.painter, almond, QColor(s.character.eyeColour), 1.1);
    fillOutlined(s.painter, ellipsePath(x, s.eyeY, 0.7, 2.2), Ink, 0);
}

void drawGlasses(const Sitter& s, qreal left, qreal right) {
    for (const qreal x : {left, right}) {
        strokeLine(s.painter, ellipsePath(x, s.eyeY, 3.8, 3.5), Ink, 1.3);
    }
    const QPainterPath bridge =
        curve({left + 3.8, s.eyeY - 0.5}, {MiddleX, s.eyeY - 2}, {right - 3.8, s.eyeY - 0.5});
    strokeLine(s.painter, bridge, Ink, 1.2);
}

void drawEyePatch(const Sitter& s, qreal x) {
    QPainterPath strap;
    strap.moveTo(MiddleX - s.headHalfWidth + 0.5, s.eyeY - 6.5);
    strap.lineTo(MiddleX + s.headHalfWidth - 0.5, s.eyeY + 2.5);
    strokeLine(s.painter, strap, Ink, 1.4);
    fillOutlined(s.painter, ellipsePath(x, s.eyeY, 3.4, 3), Ink, 0);
}

void drawMonocle(const Sitter& s, qreal x) {
    strokeLine(s.painter, ellipsePath(x, s.eyeY, 4, 4), Ink, 2.2);
    strokeLine(s.painter, ellipsePath(x, s.eyeY, 4, 4), Gold, 1.1);
    QPainterPath chain;
    chain.moveTo(x + 2.5, s.eyeY + 3.3);
    chain.cubicTo(x + 4, s.eyeY + 10, x + 7, s.eyeY + 12, x + 10, s.eyeY + 20);
    strokeLine(s.painter, chain, Gold, 0.9);
}

} // namespace

void drawEars(const Sitter& s) {
    const qreal y = s.eyeY + 1.5;
    switch (s.character.ears) {
    case Ears::Hidden:
        break;
    case Ears::Round: {
        QPainterPath ear = ellipsePath(MiddleX - s.headHalfWidth + 0.5, y, 3, 4);
        fillOutlined(s.painter, symmetric(ear), s.character.skin);
        break;
    }
    case Ears::Pointy:
    case Ears::BigPointy: {
        const qreal reach = s.character.ears == Ears::BigPointy ? 11 : 6;
        QPainterPath ear;
        ear.moveTo(MiddleX - s.headHalfWidth + 2, y - 3.5);
        ear.quadTo(MiddleX - s.headHalfWidth - reach * 0.5, y - 4,
                   MiddleX - s.headHalfWidth - reach, y - reach * 0.7);
        ear.quadTo(MiddleX - s.headHalfWidth - reach * 0.4, y + 4, MiddleX - s.headHalfWidth + 2,
                   y + 3.5);
        ear.closeSubpath();
        fillOutlined(s.painter, symmetric(ear), s.character.skin);
        break;
    }
    case Ears::Cat: {
        const QPainterPath ear = polygon({{MiddleX - 5, s.top() + 2},
                                          {MiddleX - 15, s.top() - 6},
                                          {MiddleX - s.headHalfWidth + 0.5, s.top() + 9}});
        const QPainterPath inner = polygon({{MiddleX - 7, s.top() + 3},
                                            {MiddleX - 13.5, s.top() - 3},
                                            {MiddleX - s.headHalfWidth + 2.5, s.top() + 7}});
        fillOutlined(s.painter, symmetric(ear), s.character.skin);
        fillOutlined(s.painter, symmetric(inner), Tongue, 0);
        break;
    }
    }
}

void drawCheeks(const Sitter& s) {
    const qreal y = s.mouthY - 2.5;
    const qreal dx = s.headHalfWidth * 0.62;
    if (s.has(RosyCheeks)) {
        fillOutlined(s.painter, symmetric(ellipsePath(MiddleX - dx, y, 2.6, 1.8)), Cheek, 0);
    }
    if (s.has(Freckles)) {
        const QColor freckle = darker(s.character.skin, 0.35);
        for (const QPointF offset : {QPointF(-1.5, -0.8), QPointF(1.2, -1.2), QPointF(0, 1)}) {
            fillOutlined(
                s.painter,
                symmetric(ellipsePath(MiddleX - dx + offset.x(), y + offset.y(), 0.7, 0.7)),
                freckle, 0);
        }
    }
}

void drawEyes(const Sitter& s) {
    using Drawing = void (*)(const Sitter&, qreal x);
    // The drawings of the left and the right eye.
    static const std::map<Eyes, std::pair<Drawing, Drawing>> drawings{
        {Eyes::Dots, {drawDotEye, drawDotEye}},         {Eyes::Big, {drawBigEye, drawBigEye}},
        {Eyes::Sleepy, {drawSleepyEye, drawSleepyEye}}, {Eyes::Wink, {drawBigEye, drawClosedEye}},
        {Eyes::Glasses, {drawDotEye, drawDotEye}},      {Eyes::Patch, {drawDotEye, drawEyePatch}},
        {Eyes::Cat, {drawCatEye, drawCatEye}},
    };
    const qreal left = MiddleX - s.eyeDx;
    const qreal right = MiddleX + s.eyeDx;
    const auto& [leftEye, rightEye] = drawings.at(s.character.eyes);
    leftEye(s, left);
    rightEye(s, right);
    if (s.character.eyes == Eyes::Glasses) {
        drawGlasses(s, left, right);
    }
    if (s.has(Monocle)) {
        drawMonocle(s, right);
    }
}

void drawBrows(const Sitter& s) {
    QColor colour = darker(s.character.hairColour, 0.15);
    if (s.character.brows == Brows::Bushy) {
        colour = QColor(s.character.facialHairColour);
    }
    const qreal y = s.eyeY - 4.6;
    QPainterPath brow;
    qreal width = 1.4;
    switch (s.character.brows) {
    case Brows::None:
        return;
    case Brows::Arched:
        brow.moveTo(MiddleX - s.eyeDx - 2.8, y + 0.8);
        brow.quadTo(MiddleX - s.eyeDx, y - 1.6, MiddleX - s.eyeDx + 2.8, y + 0.4);
        break;
    case Brows::Raised:
        brow.moveTo(MiddleX - s.eyeDx - 2.5, y - 0.2);
        brow.quadTo(MiddleX - s.eyeDx, y - 2.4, MiddleX - s.eyeDx + 2.5, y - 0.8);
        break;
    case Brows::Bushy:
        brow.addRoundedRect(QRectF(MiddleX - s.eyeDx - 3.4, y - 1.6, 6.6, 2.8), 1.4, 1.4);
        fillOutlined(s.painter, symmetric(brow), colour, 1);
        return;
    case Brows::Angry:
        brow.moveTo(MiddleX - s.eyeDx - 3, y - 1);
        brow.lineTo(MiddleX - s.eyeDx + 2.8, y + 1.3);
        width = 2;
        break;
    }
    strokeLine(s.painter, brow, colour, width);
    strokeLine(s.painter, mirrored(brow), colour, width);
}

void drawNose(const Sitter& s) {
    const qreal y = s.noseY;
    switch (s.character.nose) {
    case Nose::Button: {
        const QPainterPath nose =
            curve({MiddleX - 1.2, y - 2}, {MiddleX + 2.6, y + 0.4}, {MiddleX - 0.6, y + 1.4});
        strokeLine(s.painter, nose, darker(s.character.skin, 0.45), 1.2);
        break;
    }
    case Nose::Round:
        fillOutlined(s.painter, ellipsePath(MiddleX, y, 2.8, 2.4), darker(s.character.skin, 0.08),
                     1.2);
        fillOutlined(s.painter, ellipsePath(MiddleX - 0.8, y - 0.8, 0.8, 0.6),
                     lighter(s.character.skin, 0.5), 0);
        break;
    case Nose::Hooked: {
        QPainterPath nose;
        nose.moveTo(MiddleX - 0.5, s.eyeY - 1);
        nose.cubicTo(MiddleX - 2, y, MiddleX - 6, y + 2, MiddleX - 5.5, y + 3.5);
        nose.cubicTo(MiddleX - 3, y + 3.5, MiddleX + 1, y + 3, MiddleX + 1.5, y + 1.5);
        nose.cubicTo(MiddleX + 1.8, y, MiddleX + 1, s.eyeY, MiddleX + 0.5, s.eyeY - 1);
        fillOutlined(s.painter, nose, s.character.skin, 1.2);
        if (s.has(Wart)) {
            fillOutlined(s.painter, ellipsePath(MiddleX - 2.5, y + 0.8, 1, 1),
                         darker(s.character.skin, 0.25), 0.8);
        }
        break;
    }
    case Nose::Pointy: {
        const QPainterPath nose =
            polygon({{MiddleX - 1.8, y - 3}, {MiddleX + 3, y + 2.6}, {MiddleX - 2, y + 2}});
        fillOutlined(s.painter, nose, darker(s.character.skin, 0.08), 1.2);
        break;
    }
    case Nose::Snout:
        fillOutlined(s.painter, ellipsePath(MiddleX, y + 0.5, 4.2, 3),
                     darker(s.character.skin, 0.12), 1.2);
        fillOutlined(s.painter, ellipsePath(MiddleX - 1.6, y + 0.7, 0.8, 1.1), Ink, 0);
        fillOutlined(s.painter, ellipsePath(MiddleX + 1.6, y + 0.7, 0.8, 1.1), Ink, 0);
        break;
    case Nose::Cat: {
        QPainterPath muzzle = ellipsePath(MiddleX - 2.6, y + 2.5, 3.2, 2.6);
        fillOutlined(s.painter, symmetric(muzzle), lighter(s.character.skin, 0.6), 0);
        const QPainterPath nose =
            polygon({{MiddleX - 2, y - 0.2}, {MiddleX + 2, y - 0.2}, {MiddleX, y + 1.8}});
        fillOutlined(s.painter, nose, Tongue, 1);
        break;
    }
    }
}

} // namespace art
