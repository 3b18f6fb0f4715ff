// Wings, neck, clothes and what is worn over them.

#include "tools/colour.h"
#include "tools/paths.h"
#include "tools/portrait_parts.h"

#include <QTransform>

namespace art {

namespace {

// What every kind of clothes is drawn over: the shoulders, the round neckline cut from them,
// and the two colours of the clothes.
struct Outfit {
    // It reaches y = 61, one unit below the 60-unit card, so the bottom edge falls outside the
    // picture.
    QPainterPath body;
    // Already cut to the body, whose top edge is at y = 47.5, so only the lower half of the
    // ellipse is left, ending at y = 51.5.
    QPainterPath neckline;
    // For overalls and a vest the body is painted in trim, and this colour is kept for the garment
    // that goes on top.
    QColor cloth;
    QColor trim;
};

void drawTunic(const Sitter& sitter, const Outfit& outfit) {
    fillOutlined(sitter.painter, ellipsePath(MiddleX, 47.5, 7.5, 5.5).intersected(outfit.body),
                 outfit.trim);
    fillOutlined(sitter.painter, outfit.neckline, sitter.character.skin);
}

// The stripes are plain rectangles as wide as the card, and the clip gives them the shape of the
// shoulders. The save and restore pair keeps that clip from reaching later drawing.
void drawStripes(const Sitter& sitter, const Outfit& outfit) {
    sitter.painter.save();
    sitter.painter.setClipPath(outfit.body);
    for (const qreal y : {50.0, 55.0, 60.0}) {
        fillOutlined(sitter.painter, rectPath(0, y, 60, 2.5), outfit.trim, 0);
    }
    sitter.painter.restore();
    // The stripes have covered the inner half of the body's line, so it is drawn again. This waits
    // until the clip is lifted, because the clip would cut off the line's outer half.
    strokeLine(sitter.painter, outfit.body, Ink);
    fillOutlined(sitter.painter, outfit.neckline, sitter.character.skin);
}

// The apron's top edge is at y = 51.5, just where the neckline ends. The straps start at y = 52,
// inside the apron, and are darkened because they share its colour and would otherwise not stand
// out against it.
void drawApron(const Sitter& sitter, const Outfit& outfit) {
    fillOutlined(sitter.painter, outfit.neckline, sitter.character.skin);
    QPainterPath apron;
    apron.addRoundedRect(QRectF(MiddleX - 10, 51.5, 20, 12), 2, 2);
    fillOutlined(sitter.painter, apron, outfit.trim);
    QPainterPath straps;
    straps.moveTo(MiddleX - 8, 52);
    straps.lineTo(MiddleX - 12, 47.5);
    straps.moveTo(MiddleX + 8, 52);
    straps.lineTo(MiddleX + 12, 47.5);
    strokeLine(sitter.painter, straps, darker(sitter.character.clothesTrim, 0.3), 2);
}

void drawOveralls(const Sitter& sitter, const Outfit& outfit) {
    fillOutlined(sitter.painter, outfit.neckline, sitter.character.skin);
    QPainterPath bib;
    bib.addRoundedRect(QRectF(MiddleX - 8, 52, 16, 10), 1.5, 1.5);
    QPainterPath straps;
    straps.moveTo(MiddleX - 6.5, 53);
    straps.lineTo(MiddleX - 13, 47.5);
    straps.moveTo(MiddleX + 6.5, 53);
    straps.lineTo(MiddleX + 13, 47.5);
    // A wide dark stroke under a narrower coloured one gives the straps an outline: 4.5 against
    // 2.5 leaves 1 unit on each side. The bib is filled afterwards to hide their lower ends, which
    // lie at y = 53, below its top edge.
    strokeLine(sitter.painter, straps, Ink, 4.5);
    strokeLine(sitter.painter, straps, outfit.cloth, 2.5);
    fillOutlined(sitter.painter, bib, outfit.cloth);
    fillOutlined(sitter.painter, ellipsePath(MiddleX - 5, 54.5, 1.1, 1.1), Gold, 0.8);
    fillOutlined(sitter.painter, ellipsePath(MiddleX + 5, 54.5, 1.1, 1.1), Gold, 0.8);
}

// The shirt front goes down first so that the lapels can cover its slanting edges. They are the
// same cloth made darker, which sets them off from the jacket. The neckline is not used, as the
// shirt fills the opening.
void drawJacket(const Sitter& sitter, const Outfit& outfit) {
    const QPainterPath lapel =
        polygon({{MiddleX, 56}, {MiddleX - 7, 47.5}, {MiddleX - 11, 48}, {MiddleX - 3, 58}});
    const QPainterPath shirt = polygon({{MiddleX - 7, 47.5}, {MiddleX + 7, 47.5}, {MiddleX, 57}});
    fillOutlined(sitter.painter, shirt, outfit.trim);
    fillOutlined(sitter.painter, symmetric(lapel), darker(sitter.character.clothesColour, 0.2));
    fillOutlined(sitter.painter, ellipsePath(MiddleX, 59, 1.2, 1.2), Gold, 0.8);
}

void drawGown(const Sitter& sitter, const Outfit& outfit) {
    const QPainterPath vee = polygon({{MiddleX - 9, 47.5}, {MiddleX + 9, 47.5}, {MiddleX, 56}});
    // Half of this 4-unit stroke lies inside the vee and is hidden by the skin filled next, which
    // leaves a border of about 2 units around the opening.
    strokeLine(sitter.painter, vee, outfit.trim, 4);
    fillOutlined(sitter.painter, vee, sitter.character.skin);
}

// The two halves of the collar meet in a notch at y = 52, half a unit below the neckline, so a
// sliver of trim still shows under the throat.
void drawRobe(const Sitter& sitter, const Outfit& outfit) {
    QPainterPath collar;
    collar.moveTo(MiddleX - 15, 47.5);
    collar.cubicTo(MiddleX - 13, 55, MiddleX - 5, 56, MiddleX, 52);
    collar.cubicTo(MiddleX + 5, 56, MiddleX + 13, 55, MiddleX + 15, 47.5);
    collar.closeSubpath();
    fillOutlined(sitter.painter, collar, outfit.trim);
    fillOutlined(sitter.painter, outfit.neckline, sitter.character.skin);
}

void drawArmour(const Sitter& sitter, const Outfit& outfit) {
    const QColor steel(0xb4, 0xbe, 0xc8);
    // Repaints the shoulders that drawBody has filled with cloth; here the cloth colour belongs to
    // the tabard.
    fillOutlined(sitter.painter, outfit.body, steel);
    QPainterPath tabard;
    tabard.addRoundedRect(QRectF(MiddleX - 9, 49, 18, 14), 2, 2);
    fillOutlined(sitter.painter, tabard, outfit.cloth);
    fillOutlined(sitter.painter, star(MiddleX, 55.5, 3.5, 1.5), outfit.trim, 0.8);
    fillOutlined(sitter.painter, ellipsePath(8, 53, 6, 5), steel);
    fillOutlined(sitter.painter, ellipsePath(52, 53, 6, 5), steel);
    // Filled with steel instead of skin, and last, so that it closes the throat and covers the top
    // of the tabard, which starts at y = 49.
    fillOutlined(sitter.painter, outfit.neckline, steel);
}

// The left half follows the same shoulder curve as the body in drawBody, so the two should change
// together. The front edges leave a gap that narrows from 10 units at the top to 4 at the bottom,
// where the shirt shows.
void drawVest(const Sitter& sitter, const Outfit& outfit) {
    QPainterPath vest;
    vest.moveTo(1, 61);
    vest.cubicTo(1, 53, 7, 48.5, 16, 47.5);
    vest.lineTo(MiddleX - 5, 47.5);
    vest.lineTo(MiddleX - 2, 61);
    vest.closeSubpath();
    fillOutlined(sitter.painter, symmetric(vest).intersected(outfit.body), outfit.cloth);
    fillOutlined(sitter.painter, outfit.neckline, sitter.character.skin);
}

// Placed from the chin, not from the fixed shoulder line, so it moves with the length of the head.
// The tail is drawn first because its top, at chin + 4, has to disappear behind the band, which
// covers chin + 1 to chin + 7.
void drawScarf(const Sitter& sitter) {
    QPainterPath scarf;
    scarf.addRoundedRect(QRectF(MiddleX - 10, sitter.chin() + 1, 20, 6), 3, 3);
    QPainterPath tail;
    tail.addRoundedRect(QRectF(MiddleX + 3, sitter.chin() + 4, 5, 11), 1.5, 1.5);
    fillOutlined(sitter.painter, tail, darker(sitter.character.clothesTrim, 0.15));
    fillOutlined(sitter.painter, scarf, sitter.character.clothesTrim);
}

} // namespace

// Both pairs spring from points within the shoulders, at y = 50 and 52, so their roots are hidden
// only if the body is painted afterwards. The lower pair goes first and the upper pair overlaps
// it.
void drawWings(const Sitter& sitter) {
    QPainterPath wing;
    wing.moveTo(MiddleX - 9, 50);
    wing.cubicTo(MiddleX - 20, 46, MiddleX - 30, 30, MiddleX - 27, 17);
    wing.cubicTo(MiddleX - 20, 20, MiddleX - 13, 34, MiddleX - 9, 50);
    QPainterPath lower;
    lower.moveTo(MiddleX - 9, 52);
    lower.cubicTo(MiddleX - 20, 54, MiddleX - 29, 50, MiddleX - 28, 42);
    lower.cubicTo(MiddleX - 20, 40, MiddleX - 13, 46, MiddleX - 9, 52);
    const QColor fill(0xbf, 0xf0, 0xf4);
    fillOutlined(sitter.painter, symmetric(lower), fill, 1.2);
    fillOutlined(sitter.painter, symmetric(wing), fill, 1.2);
    const QPainterPath vein = curve({MiddleX - 11, 46}, {MiddleX - 19, 36}, {MiddleX - 24, 22});
    strokeLine(sitter.painter, vein, White, 1.2);
    strokeLine(sitter.painter, mirrored(vein), White, 1.2);
}

// The neck is painted before the shoulders, which cover its lower end. Its upper end starts 6
// units above the chin, so the head has to be painted later to cover it.
void drawBody(const Sitter& sitter) {
    fillOutlined(sitter.painter, rectPath(MiddleX - 5, sitter.chin() - 6, 10, 12),
                 sitter.character.skin);

    QPainterPath body;
    body.moveTo(1, 61);
    body.cubicTo(1, 53, 7, 48.5, 16, 47.5);
    body.lineTo(44, 47.5);
    body.cubicTo(53, 48.5, 59, 53, 59, 61);
    body.closeSubpath();

    const QColor cloth(sitter.character.clothesColour);
    const QColor trim(sitter.character.clothesTrim);
    // Overalls and a vest are worn over a shirt, so the body becomes the shirt and takes the trim
    // colour.
    fillOutlined(sitter.painter, body,
                 sitter.character.clothes == Clothes::Overalls ||
                         sitter.character.clothes == Clothes::Vest
                     ? trim
                     : cloth);
    const QPainterPath neckline = ellipsePath(MiddleX, 47.5, 6, 4).intersected(body);
    // Each value of Clothes has a row here, and a new one needs its own.
    static const Drawings<Clothes, const Outfit&> drawings{
        {Clothes::Tunic, drawTunic},   {Clothes::Stripes, drawStripes},
        {Clothes::Apron, drawApron},   {Clothes::Overalls, drawOveralls},
        {Clothes::Jacket, drawJacket}, {Clothes::Gown, drawGown},
        {Clothes::Robe, drawRobe},     {Clothes::Armour, drawArmour},
        {Clothes::Vest, drawVest},
    };
    // The braces fill Outfit in field order. The two paths share a type, as do the two colours, so
    // swapping either pair would still compile.
    drawings.at(sitter.character.clothes)(sitter, {body, neckline, cloth, trim});
    if (sitter.has(Scarf)) {
        drawScarf(sitter);
    }
}

// Each flag is tested by itself, so the extras combine freely, and later ones lie over earlier
// ones: a bow tie covers the top of a necklace.
void drawExtras(const Sitter& sitter) {
    if (sitter.has(Earrings)) {
        for (const qreal side : {-1.0, 1.0}) {
            // The ring is stroked in ink and then in thinner gold, leaving a dark rim on both
            // sides of the gold. Its top, at eyeY + 4.8, overlaps a round ear, which ends at eyeY
            // + 5.5.
            strokeLine(sitter.painter,
                       ellipsePath(MiddleX + side * (sitter.headHalfWidth - 0.5), sitter.eyeY + 7,
                                   1.8, 2.2),
                       Ink, 2.2);
            strokeLine(sitter.painter,
                       ellipsePath(MiddleX + side * (sitter.headHalfWidth - 0.5), sitter.eyeY + 7,
                                   1.8, 2.2),
                       Gold, 1.1);
        }
    }
    if (sitter.has(Plaster)) {
        QPainterPath plaster;
        plaster.addRoundedRect(QRectF(-3.5, -1.4, 7, 2.8), 1, 1);
        // The plaster is built around the origin so that it turns about its own centre. QTransform
        // applies the last call first: rotate, then move to the cheek. The pad uses the same
        // transform and so stays aligned.
        const QTransform place =
            QTransform()
                .translate(MiddleX + sitter.headHalfWidth * 0.55, sitter.mouthY - 3)
                .rotate(-30);
        fillOutlined(sitter.painter, place.map(plaster), QColor(0xf3, 0xd6, 0xa8), 1);
        fillOutlined(sitter.painter, place.map(rectPath(-1.2, -1.4, 2.4, 2.8)),
                     QColor(0xe4, 0xb8, 0x85), 0);
    }
    if (sitter.has(Necklace)) {
        const QPainterPath chain =
            curve({MiddleX - 6.5, 48.5}, {MiddleX, 55}, {MiddleX + 6.5, 48.5});
        strokeLine(sitter.painter, chain, Gold, 1.2);
        // The pendant borrows the hat's trim colour, even for a character without a hat, so
        // changing that colour changes the pendant too.
        fillOutlined(sitter.painter, ellipsePath(MiddleX, 53, 2, 2.3),
                     QColor(sitter.character.hatTrim), 1);
    }
    if (sitter.has(BowTie)) {
        const QPainterPath bow = polygon({{MiddleX, 49}, {MiddleX - 6, 46}, {MiddleX - 6, 52.5}});
        fillOutlined(sitter.painter, symmetric(bow), QColor(0xd4, 0x2a, 0x3a), 1.2);
        // The knot goes on last to hide the point where the tips of the two loops meet.
        fillOutlined(sitter.painter, ellipsePath(MiddleX, 49.2, 1.8, 1.8), QColor(0xa8, 0x1c, 0x2a),
                     1);
    }
}

} // namespace art
