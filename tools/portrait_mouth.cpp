// The mouth and what grows round it: beards and moustaches.

#include "tools/colour.h"
#include "tools/paths.h"
#include "tools/portrait_parts.h"

namespace art {

namespace {

// An open mouth, with the top teeth and the tongue of a grin or the fangs of a goblin.
void drawOpenMouth(const Sitter& s) {
    const qreal y = s.mouthY;
    QPainterPath open;
    open.moveTo(Cx - 5, y - 1);
    open.lineTo(Cx + 5, y - 1);
    open.cubicTo(Cx + 4.5, y + 4.5, Cx - 4.5, y + 4.5, Cx - 5, y - 1);
    fillOutlined(s.p, open, MouthRed, 0);
    s.p.save();
    s.p.setClipPath(open);
    if (s.c.mouth == Mouth::Grin) {
        fillOutlined(s.p, rectPath(Cx - 5, y - 1, 10, 2), White, 0);
        fillOutlined(s.p, ellipsePath(Cx, y + 4, 3, 2), Tongue, 0);
    } else {
        QPainterPath teeth;
        for (const qreal x : {Cx - 4.5, Cx - 1.5, Cx + 1.5}) {
            teeth.moveTo(x, y - 1);
            teeth.lineTo(x + 3, y - 1);
            teeth.lineTo(x + 1.5, y + 1.6);
            teeth.closeSubpath();
        }
        fillOutlined(s.p, teeth, White, 0);
    }
    s.p.restore();
    strokeLine(s.p, open, Ink, 1.3);
}

// The face below the eyes, cut round the nose and the upper lip, grown by the given amounts.
QPainterPath beardShape(const Sitter& s, qreal growX, qreal growY) {
    QPainterPath mask;
    mask.moveTo(0, s.eyeY + 1);
    mask.lineTo(Cx - s.hw + 1, s.eyeY + 1);
    mask.cubicTo(Cx - s.hw + 4, s.noseY + 3, Cx - 6, s.noseY + 1, Cx, s.noseY + 2);
    mask.cubicTo(Cx + 6, s.noseY + 1, Cx + s.hw - 4, s.noseY + 3, Cx + s.hw - 1, s.eyeY + 1);
    mask.lineTo(60, s.eyeY + 1);
    mask.lineTo(60, 60);
    mask.lineTo(0, 60);
    mask.closeSubpath();
    return s.grownHead(growX, growY).intersected(mask);
}

} // namespace

void drawMouth(const Sitter& s) {
    const qreal y = s.mouthY;
    switch (s.c.mouth) {
    case Mouth::Smile: {
        const QPainterPath smile = curve({Cx - 4, y - 0.8}, {Cx, y + 3}, {Cx + 4, y - 0.8});
        strokeLine(s.p, smile, Ink, 1.4);
        break;
    }
    case Mouth::Grin:
    case Mouth::Fangs:
        drawOpenMouth(s);
        break;
    case Mouth::Singing:
        fillOutlined(s.p, ellipsePath(Cx, y + 0.5, 2.6, 3), MouthRed, 1.2);
        fillOutlined(s.p,
                     ellipsePath(Cx, y + 2.2, 1.6, 1).intersected(ellipsePath(Cx, y + 0.5, 2, 2.4)),
                     Tongue, 0);
        break;
    case Mouth::Smirk: {
        const QPainterPath smirk = curve({Cx - 3.5, y + 0.3}, {Cx + 1, y + 1.3}, {Cx + 4, y - 1.6});
        strokeLine(s.p, smirk, Ink, 1.4);
        break;
    }
    case Mouth::Frown: {
        const QPainterPath frown = curve({Cx - 4, y + 1.6}, {Cx, y - 1.6}, {Cx + 4, y + 1.6});
        strokeLine(s.p, frown, Ink, 1.5);
        break;
    }
    case Mouth::Lips: {
        QPainterPath lips;
        lips.moveTo(Cx - 4, y - 0.5);
        lips.quadTo(Cx - 2, y - 1.8, Cx, y - 0.8);
        lips.quadTo(Cx + 2, y - 1.8, Cx + 4, y - 0.5);
        lips.quadTo(Cx, y + 3.2, Cx - 4, y - 0.5);
        fillOutlined(s.p, lips, QColor(0xd6, 0x2a, 0x4a), 1);
        break;
    }
    case Mouth::Cat: {
        QPainterPath w;
        w.moveTo(Cx - 3.5, y - 0.5);
        w.quadTo(Cx - 1.8, y + 1.6, Cx, y - 0.8);
        w.quadTo(Cx + 1.8, y + 1.6, Cx + 3.5, y - 0.5);
        w.moveTo(Cx, s.noseY + 1.8);
        w.lineTo(Cx, y - 0.8);
        strokeLine(s.p, w, Ink, 1.2);
        break;
    }
    }
    if (s.has(Tusks)) {
        const QPainterPath tusk =
            polygon({{Cx - 8, y + 2}, {Cx - 8.5, y - 4.5}, {Cx - 4.5, y + 1.2}});
        fillOutlined(s.p, symmetric(tusk), QColor(0xfb, 0xf4, 0xdc), 1);
    }
}

void drawBeard(const Sitter& s) {
    const QColor hair(s.c.facialHairColour);
    switch (s.c.facialHair) {
    case FacialHair::Beard: {
        QPainterPath beard = beardShape(s, 1.5, 5);
        QPainterPath scallops;
        for (const qreal x : {Cx - 8, Cx - 4, Cx, Cx + 4, Cx + 8}) {
            scallops = scallops.united(ellipsePath(x, s.chin() + 3.5, 3, 3));
        }
        fillOutlined(s.p, beard.united(scallops.intersected(s.grownHead(1.5, 7))), hair);
        break;
    }
    case FacialHair::LongBeard: {
        QPainterPath beard;
        beard.moveTo(Cx - s.hw + 0.5, s.noseY - 1);
        beard.cubicTo(Cx - s.hw - 1, s.chin() + 4, Cx - 6, 54, Cx - 1, 60);
        beard.lineTo(Cx + 1, 57);
        beard.lineTo(Cx + 3, 60.5);
        beard.cubicTo(Cx + 7, 54, Cx + s.hw + 1, s.chin() + 4, Cx + s.hw - 0.5, s.noseY - 1);
        beard.closeSubpath();
        fillOutlined(s.p, beard.united(beardShape(s, 0.8, 1)), hair);
        QPainterPath curl;
        curl.moveTo(Cx - 4, s.chin() + 3);
        curl.quadTo(Cx - 3, s.chin() + 8, Cx - 1, s.chin() + 11);
        curl.moveTo(Cx + 4, s.chin() + 3);
        curl.quadTo(Cx + 4, s.chin() + 8, Cx + 2, s.chin() + 12);
        strokeLine(s.p, curl, darker(s.c.facialHairColour, 0.2), 0.9);
        break;
    }
    case FacialHair::Stubble: {
        fillOutlined(s.p, beardShape(s, 0, 0), mix(QColor(s.c.skin), hair, 0.35), 0);
        break;
    }
    default:
        break;
    }
}

void drawMoustache(const Sitter& s) {
    const QColor hair(s.c.facialHairColour);
    const qreal y = s.noseY + 2;
    QPainterPath half;
    switch (s.c.facialHair) {
    case FacialHair::Moustache:
    case FacialHair::Beard:
    case FacialHair::LongBeard:
        half.moveTo(Cx + 0.2, y);
        half.cubicTo(Cx - 3, y - 1.5, Cx - 7, y, Cx - 7.5, y + 3.8);
        half.cubicTo(Cx - 5, y + 2.8, Cx - 2, y + 3.8, Cx + 0.2, y + 2.6);
        break;
    case FacialHair::Handlebar:
        half.moveTo(Cx + 0.2, y - 0.2);
        half.cubicTo(Cx - 3, y - 1.5, Cx - 7, y + 1.5, Cx - 10.5, y + 0.5);
        half.cubicTo(Cx - 12.5, y - 0.5, Cx - 12.5, y - 3, Cx - 10.5, y - 2.8);
        half.cubicTo(Cx - 11.5, y - 1.2, Cx - 10, y + 3.8, Cx - 5, y + 3.4);
        half.cubicTo(Cx - 3, y + 3, Cx - 1.5, y + 3, Cx + 0.2, y + 2.4);
        break;
    case FacialHair::Whiskers: {
        QPainterPath whiskers;
        for (const qreal dy : {-1.5, 0.5, 2.5}) {
            whiskers.moveTo(Cx - 4.5, y + 0.5 + dy * 0.4);
            whiskers.lineTo(Cx - 15, y + dy * 1.4);
        }
        strokeLine(s.p, symmetric(whiskers), Ink, 0.9);
        return;
    }
    default:
        return;
    }
    fillOutlined(s.p, symmetric(half), hair, 1.1);
}

} // namespace art
