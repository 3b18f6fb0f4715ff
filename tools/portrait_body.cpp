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

void drawTunic(const Sitter& s, const Outfit& o) {
    fillOutlined(s.p, ellipsePath(Cx, 47.5, 7.5, 5.5).intersected(o.body), o.trim);
    fillOutlined(s.p, o.neckline, s.c.skin);
}

void drawStripes(const Sitter& s, const Outfit& o) {
    s.p.save();
    s.p.setClipPath(o.body);
    for (const qreal y : {50.0, 55.0, 60.0}) {
        fillOutlined(s.p, rectPath(0, y, 60, 2.5), o.trim, 0);
    }
    s.p.restore();
    strokeLine(s.p, o.body, Ink);
    fillOutlined(s.p, o.neckline, s.c.skin);
}

void drawApron(const Sitter& s, const Outfit& o) {
    fillOutlined(s.p, o.neckline, s.c.skin);
    QPainterPath apron;
    apron.addRoundedRect(QRectF(Cx - 10, 51.5, 20, 12), 2, 2);
    fillOutlined(s.p, apron, o.trim);
    QPainterPath straps;
    straps.moveTo(Cx - 8, 52);
    straps.lineTo(Cx - 12, 47.5);
    straps.moveTo(Cx + 8, 52);
    straps.lineTo(Cx + 12, 47.5);
    strokeLine(s.p, straps, darker(s.c.clothesTrim, 0.3), 2);
}

void drawOveralls(const Sitter& s, const Outfit& o) {
    fillOutlined(s.p, o.neckline, s.c.skin);
    QPainterPath bib;
    bib.addRoundedRect(QRectF(Cx - 8, 52, 16, 10), 1.5, 1.5);
    QPainterPath straps;
    straps.moveTo(Cx - 6.5, 53);
    straps.lineTo(Cx - 13, 47.5);
    straps.moveTo(Cx + 6.5, 53);
    straps.lineTo(Cx + 13, 47.5);
    strokeLine(s.p, straps, Ink, 4.5);
    strokeLine(s.p, straps, o.cloth, 2.5);
    fillOutlined(s.p, bib, o.cloth);
    fillOutlined(s.p, ellipsePath(Cx - 5, 54.5, 1.1, 1.1), Gold, 0.8);
    fillOutlined(s.p, ellipsePath(Cx + 5, 54.5, 1.1, 1.1), Gold, 0.8);
}

void drawJacket(const Sitter& s, const Outfit& o) {
    const QPainterPath lapel = polygon({{Cx, 56}, {Cx - 7, 47.5}, {Cx - 11, 48}, {Cx - 3, 58}});
    const QPainterPath shirt = polygon({{Cx - 7, 47.5}, {Cx + 7, 47.5}, {Cx, 57}});
    fillOutlined(s.p, shirt, o.trim);
    fillOutlined(s.p, symmetric(lapel), darker(s.c.clothesColour, 0.2));
    fillOutlined(s.p, ellipsePath(Cx, 59, 1.2, 1.2), Gold, 0.8);
}

void drawGown(const Sitter& s, const Outfit& o) {
    const QPainterPath vee = polygon({{Cx - 9, 47.5}, {Cx + 9, 47.5}, {Cx, 56}});
    strokeLine(s.p, vee, o.trim, 4);
    fillOutlined(s.p, vee, s.c.skin);
}

void drawRobe(const Sitter& s, const Outfit& o) {
    QPainterPath collar;
    collar.moveTo(Cx - 15, 47.5);
    collar.cubicTo(Cx - 13, 55, Cx - 5, 56, Cx, 52);
    collar.cubicTo(Cx + 5, 56, Cx + 13, 55, Cx + 15, 47.5);
    collar.closeSubpath();
    fillOutlined(s.p, collar, o.trim);
    fillOutlined(s.p, o.neckline, s.c.skin);
}

void drawArmour(const Sitter& s, const Outfit& o) {
    const QColor steel(0xb4, 0xbe, 0xc8);
    fillOutlined(s.p, o.body, steel);
    QPainterPath tabard;
    tabard.addRoundedRect(QRectF(Cx - 9, 49, 18, 14), 2, 2);
    fillOutlined(s.p, tabard, o.cloth);
    fillOutlined(s.p, star(Cx, 55.5, 3.5, 1.5), o.trim, 0.8);
    fillOutlined(s.p, ellipsePath(8, 53, 6, 5), steel);
    fillOutlined(s.p, ellipsePath(52, 53, 6, 5), steel);
    fillOutlined(s.p, o.neckline, steel);
}

void drawVest(const Sitter& s, const Outfit& o) {
    QPainterPath vest;
    vest.moveTo(1, 61);
    vest.cubicTo(1, 53, 7, 48.5, 16, 47.5);
    vest.lineTo(Cx - 5, 47.5);
    vest.lineTo(Cx - 2, 61);
    vest.closeSubpath();
    fillOutlined(s.p, symmetric(vest).intersected(o.body), o.cloth);
    fillOutlined(s.p, o.neckline, s.c.skin);
}

void drawScarf(const Sitter& s) {
    QPainterPath scarf;
    scarf.addRoundedRect(QRectF(Cx - 10, s.chin() + 1, 20, 6), 3, 3);
    QPainterPath tail;
    tail.addRoundedRect(QRectF(Cx + 3, s.chin() + 4, 5, 11), 1.5, 1.5);
    fillOutlined(s.p, tail, darker(s.c.clothesTrim, 0.15));
    fillOutlined(s.p, scarf, s.c.clothesTrim);
}

} // namespace

void drawWings(const Sitter& s) {
    QPainterPath wing;
    wing.moveTo(Cx - 9, 50);
    wing.cubicTo(Cx - 20, 46, Cx - 30, 30, Cx - 27, 17);
    wing.cubicTo(Cx - 20, 20, Cx - 13, 34, Cx - 9, 50);
    QPainterPath lower;
    lower.moveTo(Cx - 9, 52);
    lower.cubicTo(Cx - 20, 54, Cx - 29, 50, Cx - 28, 42);
    lower.cubicTo(Cx - 20, 40, Cx - 13, 46, Cx - 9, 52);
    const QColor fill(0xbf, 0xf0, 0xf4);
    fillOutlined(s.p, symmetric(lower), fill, 1.2);
    fillOutlined(s.p, symmetric(wing), fill, 1.2);
    const QPainterPath vein = curve({Cx - 11, 46}, {Cx - 19, 36}, {Cx - 24, 22});
    strokeLine(s.p, vein, White, 1.2);
    strokeLine(s.p, mirrored(vein), White, 1.2);
}

void drawBody(const Sitter& s) {
    fillOutlined(s.p, rectPath(Cx - 5, s.chin() - 6, 10, 12), s.c.skin);

    QPainterPath body;
    body.moveTo(1, 61);
    body.cubicTo(1, 53, 7, 48.5, 16, 47.5);
    body.lineTo(44, 47.5);
    body.cubicTo(53, 48.5, 59, 53, 59, 61);
    body.closeSubpath();

    const QColor cloth(s.c.clothesColour);
    const QColor trim(s.c.clothesTrim);
    fillOutlined(s.p, body,
                 s.c.clothes == Clothes::Overalls || s.c.clothes == Clothes::Vest ? trim : cloth);
    const QPainterPath neckline = ellipsePath(Cx, 47.5, 6, 4).intersected(body);
    static const Drawings<Clothes, const Outfit&> drawings{
        {Clothes::Tunic, drawTunic},   {Clothes::Stripes, drawStripes},
        {Clothes::Apron, drawApron},   {Clothes::Overalls, drawOveralls},
        {Clothes::Jacket, drawJacket}, {Clothes::Gown, drawGown},
        {Clothes::Robe, drawRobe},     {Clothes::Armour, drawArmour},
        {Clothes::Vest, drawVest},
    };
    drawings.at(s.c.clothes)(s, {body, neckline, cloth, trim});
    if (s.has(Scarf)) {
        drawScarf(s);
    }
}

void drawExtras(const Sitter& s) {
    if (s.has(Earrings)) {
        for (const qreal side : {-1.0, 1.0}) {
            strokeLine(s.p, ellipsePath(Cx + side * (s.hw - 0.5), s.eyeY + 7, 1.8, 2.2), Ink, 2.2);
            strokeLine(s.p, ellipsePath(Cx + side * (s.hw - 0.5), s.eyeY + 7, 1.8, 2.2), Gold, 1.1);
        }
    }
    if (s.has(Plaster)) {
        QPainterPath plaster;
        plaster.addRoundedRect(QRectF(-3.5, -1.4, 7, 2.8), 1, 1);
        const QTransform place = QTransform().translate(Cx + s.hw * 0.55, s.mouthY - 3).rotate(-30);
        fillOutlined(s.p, place.map(plaster), QColor(0xf3, 0xd6, 0xa8), 1);
        fillOutlined(s.p, place.map(rectPath(-1.2, -1.4, 2.4, 2.8)), QColor(0xe4, 0xb8, 0x85), 0);
    }
    if (s.has(Necklace)) {
        const QPainterPath chain = curve({Cx - 6.5, 48.5}, {Cx, 55}, {Cx + 6.5, 48.5});
        strokeLine(s.p, chain, Gold, 1.2);
        fillOutlined(s.p, ellipsePath(Cx, 53, 2, 2.3), QColor(s.c.hatTrim), 1);
    }
    if (s.has(BowTie)) {
        const QPainterPath bow = polygon({{Cx, 49}, {Cx - 6, 46}, {Cx - 6, 52.5}});
        fillOutlined(s.p, symmetric(bow), QColor(0xd4, 0x2a, 0x3a), 1.2);
        fillOutlined(s.p, ellipsePath(Cx, 49.2, 1.8, 1.8), QColor(0xa8, 0x1c, 0x2a), 1);
    }
}

} // namespace art
