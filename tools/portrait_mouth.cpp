// The mouth and what grows round it: beards and moustaches.

#include "tools/colour.h"
#include "tools/paths.h"
#include "tools/portrait_parts.h"

namespace art {

namespace {

// An open mouth, with the top teeth and the tongue of a grin or the fangs of a goblin.
void drawOpenMouth(const Sitter& sitter) {
    const qreal y = sitter.mouthY;
    QPainterPath open;
    open.moveTo(MiddleX - 5, y - 1);
    open.lineTo(MiddleX + 5, y - 1);
    // The ends are at y - 1 and both control points at y + 4.5, so the curve's lowest point is y +
    // 3.1.
    open.cubicTo(MiddleX + 4.5, y + 4.5, MiddleX - 4.5, y + 4.5, MiddleX - 5, y - 1);
    fillOutlined(sitter.painter, open, MouthRed, 0);
    sitter.painter.save();
    // The clip keeps teeth and tongue inside the mouth. The tongue spans y + 2 to y + 6, and just
    // the part above the mouth's lower edge shows.
    sitter.painter.setClipPath(open);
    if (sitter.character.mouth == Mouth::Grin) {
        fillOutlined(sitter.painter, rectPath(MiddleX - 5, y - 1, 10, 2), White, 0);
        fillOutlined(sitter.painter, ellipsePath(MiddleX, y + 4, 3, 2), Tongue, 0);
    } else {
        QPainterPath teeth;
        // Three triangles, each 3 wide, stand side by side from MiddleX - 4.5 to MiddleX + 4.5.
        for (const qreal x : {MiddleX - 4.5, MiddleX - 1.5, MiddleX + 1.5}) {
            teeth.moveTo(x, y - 1);
            teeth.lineTo(x + 3, y - 1);
            teeth.lineTo(x + 1.5, y + 1.6);
            teeth.closeSubpath();
        }
        fillOutlined(sitter.painter, teeth, White, 0);
    }
    sitter.painter.restore();
    // The outline waits until the clip is gone, which would cut off its outer half, and until the
    // teeth are painted, which would cover its inner half.
    strokeLine(sitter.painter, open, Ink, 1.3);
}

// The face below the eyes, cut round the nose and the upper lip, grown by the given amounts.
QPainterPath beardShape(const Sitter& sitter, qreal growX, qreal growY) {
    QPainterPath mask;
    mask.moveTo(0, sitter.eyeY + 1);
    mask.lineTo(MiddleX - sitter.headHalfWidth + 1, sitter.eyeY + 1);
    // The two curves run from the sides of the head to just under the nose. The mask lies below
    // them, so eyes and nose stay free of hair.
    mask.cubicTo(MiddleX - sitter.headHalfWidth + 4, sitter.noseY + 3, MiddleX - 6,
                 sitter.noseY + 1, MiddleX, sitter.noseY + 2);
    mask.cubicTo(MiddleX + 6, sitter.noseY + 1, MiddleX + sitter.headHalfWidth - 4,
                 sitter.noseY + 3, MiddleX + sitter.headHalfWidth - 1, sitter.eyeY + 1);
    mask.lineTo(60, sitter.eyeY + 1);
    mask.lineTo(60, 60);
    mask.lineTo(0, 60);
    mask.closeSubpath();
    return sitter.grownHead(growX, growY).intersected(mask);
}

} // namespace

void drawMouth(const Sitter& sitter) {
    const qreal y = sitter.mouthY;
    switch (sitter.character.mouth) {
    case Mouth::Smile: {
        const QPainterPath smile =
            curve({MiddleX - 4, y - 0.8}, {MiddleX, y + 3}, {MiddleX + 4, y - 0.8});
        strokeLine(sitter.painter, smile, Ink, 1.4);
        break;
    }
    case Mouth::Grin:
    case Mouth::Fangs:
        drawOpenMouth(sitter);
        break;
    case Mouth::Singing:
        fillOutlined(sitter.painter, ellipsePath(MiddleX, y + 0.5, 2.6, 3), MouthRed, 1.2);
        // The tongue is cut to an ellipse a little smaller than the mouth, 2 by 2.4 against 2.6 by
        // 3, so it stays clear of the outline.
        fillOutlined(sitter.painter,
                     ellipsePath(MiddleX, y + 2.2, 1.6, 1)
                         .intersected(ellipsePath(MiddleX, y + 0.5, 2, 2.4)),
                     Tongue, 0);
        break;
    case Mouth::Smirk: {
        const QPainterPath smirk =
            curve({MiddleX - 3.5, y + 0.3}, {MiddleX + 1, y + 1.3}, {MiddleX + 4, y - 1.6});
        strokeLine(sitter.painter, smirk, Ink, 1.4);
        break;
    }
    case Mouth::Frown: {
        const QPainterPath frown =
            curve({MiddleX - 4, y + 1.6}, {MiddleX, y - 1.6}, {MiddleX + 4, y + 1.6});
        strokeLine(sitter.painter, frown, Ink, 1.5);
        break;
    }
    case Mouth::Lips: {
        QPainterPath lips;
        lips.moveTo(MiddleX - 4, y - 0.5);
        // The first two curves make the bow of the upper lip, and the third returns below them to
        // the start as the lower lip.
        lips.quadTo(MiddleX - 2, y - 1.8, MiddleX, y - 0.8);
        lips.quadTo(MiddleX + 2, y - 1.8, MiddleX + 4, y - 0.5);
        lips.quadTo(MiddleX, y + 3.2, MiddleX - 4, y - 0.5);
        fillOutlined(sitter.painter, lips, QColor(0xd6, 0x2a, 0x4a), 1);
        break;
    }
    case Mouth::Cat: {
        QPainterPath w;
        w.moveTo(MiddleX - 3.5, y - 0.5);
        w.quadTo(MiddleX - 1.8, y + 1.6, MiddleX, y - 0.8);
        w.quadTo(MiddleX + 1.8, y + 1.6, MiddleX + 3.5, y - 0.5);
        w.moveTo(MiddleX, sitter.noseY + 1.8);
        w.lineTo(MiddleX, y - 0.8);
        strokeLine(sitter.painter, w, Ink, 1.2);
        break;
    }
    }
    // Tusks are tested apart from the switch so they go with whichever mouth was drawn, and they
    // are painted over it.
    if (sitter.has(Tusks)) {
        const QPainterPath tusk =
            polygon({{MiddleX - 8, y + 2}, {MiddleX - 8.5, y - 4.5}, {MiddleX - 4.5, y + 1.2}});
        fillOutlined(sitter.painter, symmetric(tusk), QColor(0xfb, 0xf4, 0xdc), 1);
    }
}

// Paints what hangs from the jaw; drawMoustache adds the hair on the upper lip. This call belongs
// before nose and mouth, which would otherwise be covered.
void drawBeard(const Sitter& sitter) {
    const QColor hair(sitter.character.facialHairColour);
    switch (sitter.character.facialHair) {
    case FacialHair::Beard: {
        QPainterPath beard = beardShape(sitter, 1.5, 5);
        QPainterPath scallops;
        for (const qreal x : {MiddleX - 8, MiddleX - 4, MiddleX, MiddleX + 4, MiddleX + 8}) {
            // The circles reach chin + 6.5, while the beard ends at chin + 5, so their lower edges
            // show as tufts. With a radius of 3 and a spacing of 4 they overlap.
            scallops = scallops.united(ellipsePath(x, sitter.chin() + 3.5, 3, 3));
        }
        fillOutlined(sitter.painter, beard.united(scallops.intersected(sitter.grownHead(1.5, 7))),
                     hair);
        break;
    }
    case FacialHair::LongBeard: {
        QPainterPath beard;
        beard.moveTo(MiddleX - sitter.headHalfWidth + 0.5, sitter.noseY - 1);
        beard.cubicTo(MiddleX - sitter.headHalfWidth - 1, sitter.chin() + 4, MiddleX - 6, 54,
                      MiddleX - 1, 60);
        // The lower end is forked, with tips at 60 and 60.5 and a notch at 57. These heights are
        // fixed on the card, so the beard grows longer on a head whose chin is higher.
        beard.lineTo(MiddleX + 1, 57);
        beard.lineTo(MiddleX + 3, 60.5);
        beard.cubicTo(MiddleX + 7, 54, MiddleX + sitter.headHalfWidth + 1, sitter.chin() + 4,
                      MiddleX + sitter.headHalfWidth - 0.5, sitter.noseY - 1);
        beard.closeSubpath();
        fillOutlined(sitter.painter, beard.united(beardShape(sitter, 0.8, 1)), hair);
        QPainterPath curl;
        curl.moveTo(MiddleX - 4, sitter.chin() + 3);
        curl.quadTo(MiddleX - 3, sitter.chin() + 8, MiddleX - 1, sitter.chin() + 11);
        curl.moveTo(MiddleX + 4, sitter.chin() + 3);
        curl.quadTo(MiddleX + 4, sitter.chin() + 8, MiddleX + 2, sitter.chin() + 12);
        strokeLine(sitter.painter, curl, darker(sitter.character.facialHairColour, 0.2), 0.9);
        break;
    }
    case FacialHair::Stubble: {
        // With no growth the stubble keeps to the head's own outline and looks flat.
        fillOutlined(sitter.painter, beardShape(sitter, 0, 0),
                     mix(QColor(sitter.character.skin), hair, 0.35), 0);
        break;
    }
    default:
        break;
    }
}

void drawMoustache(const Sitter& sitter) {
    const QColor hair(sitter.character.facialHairColour);
    const qreal y = sitter.noseY + 2;
    QPainterPath half;
    switch (sitter.character.facialHair) {
    // Both beards fall in here as well, so each gets this moustache on top of what drawBeard
    // painted.
    case FacialHair::Moustache:
    case FacialHair::Beard:
    case FacialHair::LongBeard:
        // Just the left half is built. It starts 0.2 beyond the middle, so that it overlaps its
        // reflection and the two join without a gap.
        half.moveTo(MiddleX + 0.2, y);
        half.cubicTo(MiddleX - 3, y - 1.5, MiddleX - 7, y, MiddleX - 7.5, y + 3.8);
        half.cubicTo(MiddleX - 5, y + 2.8, MiddleX - 2, y + 3.8, MiddleX + 0.2, y + 2.6);
        break;
    case FacialHair::Handlebar:
        half.moveTo(MiddleX + 0.2, y - 0.2);
        half.cubicTo(MiddleX - 3, y - 1.5, MiddleX - 7, y + 1.5, MiddleX - 10.5, y + 0.5);
        half.cubicTo(MiddleX - 12.5, y - 0.5, MiddleX - 12.5, y - 3, MiddleX - 10.5, y - 2.8);
        half.cubicTo(MiddleX - 11.5, y - 1.2, MiddleX - 10, y + 3.8, MiddleX - 5, y + 3.4);
        half.cubicTo(MiddleX - 3, y + 3, MiddleX - 1.5, y + 3, MiddleX + 0.2, y + 2.4);
        break;
    case FacialHair::Whiskers: {
        QPainterPath whiskers;
        // The lines fan out: they start 0.8 apart near the nose and end 2.8 apart. They are
        // stroked in ink, so this case returns before the fill below.
        for (const qreal dy : {-1.5, 0.5, 2.5}) {
            whiskers.moveTo(MiddleX - 4.5, y + 0.5 + dy * 0.4);
            whiskers.lineTo(MiddleX - 15, y + dy * 1.4);
        }
        strokeLine(sitter.painter, symmetric(whiskers), Ink, 0.9);
        return;
    }
    default:
        return;
    }
    fillOutlined(sitter.painter, symmetric(half), hair, 1.1);
}

} // namespace art
