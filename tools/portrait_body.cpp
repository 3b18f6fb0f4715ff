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
    QPainterPath body;
    QPainterPath neckline;
    QColor cloth;
    QColor trim;
};

void drawTunic(const Sitter& s, const Outfit& outfit) {
    fillOutlined(s.painter, ellipsePath(MiddleX, 47.5, 7.5, 5.5).intersected(outfit.body),
                 outfit.trim);
    fillOutlined(s.painter, outfit.neckline, s.character.skin);
}

void drawStripes(const Sitter& s, const Outfit& outfit) {
    s.painter.save();
    s.painter.setClipPath(outfit.body);
    for (const qreal y : {50.0, 55.0, 60.0}) {
        fillOutlined(s.painter, rectPath(0, y, 60, 2.5), outfit.trim, 0);
    }
    s.painter.restore();
    strokeLine(s.painter, outfit.body, Ink);
    fillOutlined(s.painter, outfit.neckline, s.character.skin);
}

void drawApron(const Sitter& s, const Outfit& outfit) {
    fillOutlined(s.painter, outfit.neckline, s.character.skin);
    QPainterPath apron;
    apron.addRoundedRect(QRectF(MiddleX - 10, 51.5, 20, 12), 2, 2);
    fillOutlined(s.painter, apron, outfit.trim);
    QPainterPath straps;
    straps.moveTo(MiddleX - 8, 52);
    straps.lineTo(MiddleX - 12, 47.5);
    straps.moveTo(MiddleX + 8, 52);
    straps.lineTo(MiddleX + 12, 47.5);
    strokeLine(s.painter, straps, darker(s.character.clothesTrim, 0.3), 2);
}

void drawOveralls(const Sitter& s, const Outfit& outfit) {
    fillOutlined(s.painter, outfit.neckline, s.character.skin);
    QPainterPath bib;
    bib.addRoundedRect(QRectF(MiddleX - 8, 52, 16, 10), 1.5, 1.5);
    QPainterPath straps;
    straps.moveTo(MiddleX - 6.5, 53);
    straps.lineTo(MiddleX - 13, 47.5);
    straps.moveTo(MiddleX + 6.5, 53);
    straps.lineTo(MiddleX + 13, 47.5);
    strokeLine(s.painter, straps, Ink, 4.5);
    strokeLine(s.painter, straps, outfit.cloth, 2.5);
    fillOutlined(s.painter, bib, outfit.cloth);
    fillOutlined(s.painter, ellipsePath(MiddleX - 5, 54.5, 1.1, 1.1), Gold, 0.8);
    fillOutlined(s.painter, ellipsePath(MiddleX + 5, 54.5, 1.1, 1.1), Gold, 0.8);
}

void drawJacket(const Sitter& s, const Outfit& outfit) {
    const QPainterPath lapel =
        polygon({{MiddleX, 56}, {MiddleX - 7, 47.5}, {MiddleX - 11, 48}, {MiddleX - 3, 58}});
    const QPainterPath shirt = polygon({{MiddleX - 7, 47.5}, {MiddleX + 7, 47.5}, {MiddleX, 57}});
    fillOutlined(s.painter, shirt, outfit.trim);
    fillOutlined(s.painter, symmetric(lapel), darker(s.character.clothesColour, 0.2));
    fillOutlined(s.painter, ellipsePath(MiddleX, 59, 1.2, 1.2), Gold, 0.8);
}

void drawGown(const Sitter& s, const Outfit& outfit) {
    const QPainterPath vee = polygon({{MiddleX - 9, 47.5}, {MiddleX + 9, 47.5}, {MiddleX, 56}});
    strokeLine(s.painter, vee, outfit.trim, 4);
    fillOutlined(s.painter, vee, s.character.skin);
}

void drawRobe(const Sitter& s, const Outfit& outfit) {
    QPainterPath collar;
    collar.moveTo(MiddleX - 15, 47.5);
    collar.cubicTo(MiddleX - 13, 55, MiddleX - 5, 56, MiddleX, 52);
    collar.cubicTo(MiddleX + 5, 56, MiddleX + 13, 55, MiddleX + 15, 47.5);
    collar.closeSubpath();
    fillOutlined(s.painter, collar, outfit.trim);
    fillOutlined(s.painter, outfit.neckline, s.character.skin);
}

void drawArmour(const Sitter& s, const Outfit& outfit) {
    const QColor steel(0xb4, 0xbe, 0xc8);
    fillOutlined(s.painter, outfit.body, steel);
    QPainterPath tabard;
    tabard.addRoundedRect(QRectF(MiddleX - 9, 49, 18, 14), 2, 2);
    fillOutlined(s.painter, tabard, outfit.cloth);
    fillOutlined(s.painter, star(MiddleX, 55.5, 3.5, 1.5), outfit.trim, 0.8);
    fillOutlined(s.painter, ellipsePath(8, 53, 6, 5), steel);
    fillOutlined(s.painter, ellipsePath(52, 53, 6, 5), steel);
    fillOutlined(s.painter, outfit.neckline, steel);
}

void drawVest(const Sitter& s, const Outfit& outfit) {
    QPainterPath vest;
    vest.moveTo(1, 61);
    vest.cubicTo(1, 53, 7, 48.5, 16, 47.5);
    vest.lineTo(MiddleX - 5, 47.5);
    vest.lineTo(MiddleX - 2, 61);
    vest.closeSubpath();
    fillOutlined(s.painter, symmetric(vest).intersected(outfit.body), outfit.cloth);
    fillOutlined(s.painter, outfit.neckline, s.character.skin);
}

void drawScarf(const Sitter& s) {
    QPainterPath scarf;
    scarf.addRoundedRect(QRectF(MiddleX - 10, s.chin() + 1, 20, 6), 3, 3);
    QPainterPath tail;
    tail.addRoundedRect(QRectF(MiddleX + 3, s.chin() + 4, 5, 11), 1.5, 1.5);
    fillOutlined(s.painter, tail, darker(s.character.clothesTrim, 0.15));
    fillOutlined(s.painter, scarf, s.character.clothesTrim);
}

} // namespace

void drawWings(const Sitter& s) {
    QPainterPath wing;
    wing.moveTo(MiddleX - 9, 50);
    wing.cubicTo(MiddleX - 20, 46, MiddleX - 30, 30, MiddleX - 27, 17);
    wing.cubicTo(MiddleX - 20, 20, MiddleX - 13, 34, MiddleX - 9, 50);
    QPainterPath lower;
    lower.moveTo(MiddleX - 9, 52);
    lower.cubicTo(MiddleX - 20, 54, MiddleX - 29, 50, MiddleX - 28, 42);
    lower.cubicTo(MiddleX - 20, 40, MiddleX - 13, 46, MiddleX - 9, 52);
    const QColor fill(0xbf, 0xf0, 0xf4);
    fillOutlined(s.painter, symmetric(lower), fill, 1.2);
    fillOutlined(s.painter, symmetric(wing), fill, 1.2);
    const QPainterPath vein = curve({MiddleX - 11, 46}, {MiddleX - 19, 36}, {MiddleX - 24, 22});
    strokeLine(s.painter, vein, White, 1.2);
    strokeLine(s.painter, mirrored(vein), White, 1.2);
}

void drawBody(const Sitter& s) {
    fillOutlined(s.painter, rectPath(MiddleX - 5, s.chin() - 6, 10, 12), s.character.skin);

    QPainterPath body;
    body.moveTo(1, 61);
    body.cubicTo(1, 53, 7, 48.5, 16, 47.5);
    body.lineTo(44, 47.5);
    body.cubicTo(53, 48.5, 59, 53, 59, 61);
    body.closeSubpath();

    const QColor cloth(s.character.clothesColour);
    const QColor trim(s.character.clothesTrim);
    fillOutlined(s.painter, body,
                 s.character.clothes == Clothes::Overalls || s.character.clothes == Clothes::Vest
                     ? trim
                     : cloth);
    const QPainterPath neckline = ellipsePath(MiddleX, 47.5, 6, 4).intersected(body);
    static const Drawings<Clothes, const Outfit&> drawings{
        {Clothes::Tunic, drawTunic},   {Clothes::Stripes, drawStripes},
        {Clothes::Apron, drawApron},   {Clothes::Overalls, drawOveralls},
        {Clothes::Jacket, drawJacket}, {Clothes::Gown, drawGown},
        {Clothes::Robe, drawRobe},     {Clothes::Armour, drawArmour},
        {Clothes::Vest, drawVest},
    };
    drawings.at(s.character.clothes)(s, {body, neckline, cloth, trim});
    if (s.has(Scarf)) {
        drawScarf(s);
    }
}

void drawExtras(const Sitter& s) {
    if (s.has(Earrings)) {
        for (const qreal side : {-1.0, 1.0}) {
            strokeLine(s.painter,
                       ellipsePath(MiddleX + side * (s.headHalfWidth - 0.5), s.eyeY + 7, 1.8, 2.2),
                       Ink, 2.2);
            strokeLine(s.painter,
                       ellipsePath(MiddleX + side * (s.headHalfWidth - 0.5), s.eyeY + 7, 1.8, 2.2),
                       Gold, 1.1);
        }
    }
    if (s.has(Plaster)) {
        QPainterPath plaster;
        plaster.addRoundedRect(QRectF(-3.5, -1.4, 7, 2.8), 1, 1);
        const QTransform place =
            QTransform().translate(MiddleX + s.headHalfWidth * 0.55, s.mouthY - 3).rotate(-30);
        fillOutlined(s.painter, place.map(plaster), QColor(0xf3, 0xd6, 0xa8), 1);
        fillOutlined(s.painter, place.map(rectPath(-1.2, -1.4, 2.4, 2.8)), QColor(0xe4, 0xb8, 0x85),
                     0);
    }
    if (s.has(Necklace)) {
        const QPainterPath chain =
            curve({MiddleX - 6.5, 48.5}, {MiddleX, 55}, {MiddleX + 6.5, 48.5});
        strokeLine(s.painter, chain, Gold, 1.2);
        fillOutlined(s.painter, ellipsePath(MiddleX, 53, 2, 2.3), QColor(s.character.hatTrim), 1);
    }
    if (s.has(BowTie)) {
        const QPainterPath bow = polygon({{MiddleX, 49}, {MiddleX - 6, 46}, {MiddleX - 6, 52.5}});
        fillOutlined(s.painter, symmetric(bow), QColor(0xd4, 0x2a, 0x3a), 1.2);
        fillOutlined(s.painter, ellipsePath(MiddleX, 49.2, 1.8, 1.8), QColor(0xa8, 0x1c, 0x2a), 1);
    }
}

} // namespace art
