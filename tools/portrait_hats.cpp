// Hats, hoods and what else is worn on the head: the parts behind the head and in front of it.

#include "tools/colour.h"
#include "tools/paths.h"
#include "tools/portrait_parts.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// What every hat is drawn from: its colour and trim, and the top of the head it sits on.
struct HatLook {
    QColor colour;
    QColor trim;
    qreal top;
};

void drawCrown(const Sitter& s, const HatLook& h) {
    fillOutlined(s.p,
                 polygon({{Cx - 10, h.top + 2},
                          {Cx - 11, h.top - 8},
                          {Cx - 6, h.top - 3},
                          {Cx, h.top - 10},
                          {Cx + 6, h.top - 3},
                          {Cx + 11, h.top - 8},
                          {Cx + 10, h.top + 2}}),
                 h.colour);
    fillOutlined(s.p, rectPath(Cx - 10, h.top - 1, 20, 3), darker(h.colour.rgb(), 0.15), 1);
    fillOutlined(s.p, ellipsePath(Cx, h.top - 4, 1.6, 1.8), h.trim, 0.9);
    for (const qreal x : {-11.0, 0.0, 11.0}) {
        fillOutlined(s.p, ellipsePath(Cx + x, x == 0 ? h.top - 10.5 : h.top - 8.5, 1.3, 1.3), White,
                     0.8);
    }
}

void drawWizardHat(const Sitter& s, const HatLook& h) {
    const qreal brimY = h.top + 3.5;
    QPainterPath cone;
    cone.moveTo(Cx - s.hw - 1, brimY);
    cone.cubicTo(Cx - 6, h.top - 4, Cx + 2, std::max(1.0, h.top - 12), Cx + 15,
                 std::max(1.5, h.top - 11));
    cone.cubicTo(Cx + 6, h.top - 6, Cx + s.hw - 1, h.top - 3, Cx + s.hw + 1, brimY);
    cone.closeSubpath();
    fillOutlined(s.p, cone, h.colour);
    fillOutlined(s.p, ellipsePath(Cx, brimY, s.hw + 8, 3.2), darker(h.colour.rgb(), 0.15));
    fillOutlined(s.p, star(Cx - 2, h.top - 2.5, 3.2, 1.3), h.trim, 0.8);
    fillOutlined(s.p, star(Cx + 6, h.top - 7, 2, 0.9), h.trim, 0.6);
}

void drawWitchHat(const Sitter& s, const HatLook& h) {
    const qreal brimY = h.top + 2.5;
    QPainterPath cone;
    cone.moveTo(Cx - 9.5, brimY);
    cone.cubicTo(Cx - 8, h.top - 6, Cx - 9, h.top - 10, Cx - 15, std::max(1.5, h.top - 12));
    cone.cubicTo(Cx - 3, h.top - 11, Cx + 4, h.top - 8, Cx + 9.5, brimY);
    cone.closeSubpath();
    fillOutlined(s.p, ellipsePath(Cx, brimY, 22, 4.5), h.colour);
    fillOutlined(s.p, cone, h.colour);
    const QPainterPath band = polygon({{Cx - 9.6, brimY - 0.5},
                                       {Cx - 9.2, brimY - 4},
                                       {Cx + 8, brimY - 4},
                                       {Cx + 9.6, brimY - 0.5}});
    fillOutlined(s.p, band, h.trim, 1);
    fillOutlined(s.p, rectPath(Cx - 2, brimY - 4.5, 4, 4.5), Gold, 0.9);
}

void drawHelmet(const Sitter& s, const HatLook& h) {
    const QColor steel = h.colour;
    QPainterPath plume;
    plume.moveTo(Cx - 1, h.top - 1);
    plume.cubicTo(Cx - 2, h.top - 9, Cx + 8, h.top - 11, Cx + 17, h.top - 6);
    plume.cubicTo(Cx + 12, h.top - 5, Cx + 8, h.top - 3, Cx + 4, h.top + 1);
    plume.closeSubpath();
    fillOutlined(s.p, plume, h.trim);
    QPainterPath dome = s.grownHead(3, 2.5, -0.5);
    QPainterPath opening;
    opening.addRoundedRect(QRectF(Cx - s.hw + 2.5, h.top + s.hh * 0.55, 2 * s.hw - 5, 40), 4, 4);
    dome = dome.subtracted(opening).subtracted(rectPath(0, s.chin() - 3, 60, 30));
    fillOutlined(s.p, dome, steel);
    QPainterPath ridge;
    ridge.moveTo(Cx, h.top - 1.5);
    ridge.lineTo(Cx, h.top + s.hh * 0.55);
    strokeLine(s.p, ridge, darker(h.colour.rgb(), 0.3), 1.2);
    QPainterPath guard;
    guard.addRoundedRect(QRectF(Cx - 1.3, h.top + s.hh * 0.5, 2.6, 9), 1, 1);
    fillOutlined(s.p, guard, steel, 1.1);
    for (const qreal side : {-1.0, 1.0}) {
        fillOutlined(s.p, ellipsePath(Cx + side * (s.hw + 0.5), s.hy + 2, 1, 1), White, 0.7);
    }
}

void drawToque(const Sitter& s, const HatLook& h) {
    QPainterPath puff = ellipsePath(Cx - 8, h.top - 5, 6, 5.5)
                            .united(ellipsePath(Cx, h.top - 8, 7, 6.5))
                            .united(ellipsePath(Cx + 8, h.top - 5, 6, 5.5))
                            .united(rectPath(Cx - 11, h.top - 5, 22, 6));
    fillOutlined(s.p, puff, h.colour);
    QPainterPath pleats;
    for (const qreal x : {-4.0, 4.0}) {
        pleats.moveTo(Cx + x, h.top - 3);
        pleats.lineTo(Cx + x * 0.7, h.top - 9);
    }
    strokeLine(s.p, pleats, darker(h.colour.rgb(), 0.15), 1);
    QPainterPath band;
    band.addRoundedRect(QRectF(Cx - 12, h.top - 1.5, 24, 6), 2, 2);
    fillOutlined(s.p, band, h.trim);
}

void drawStrawHat(const Sitter& s, const HatLook& h) {
    fillOutlined(s.p, ellipsePath(Cx, h.top + 3, 23, 5), h.colour);
    QPainterPath crown;
    crown.addRoundedRect(QRectF(Cx - 11, h.top - 8, 22, 12), 5, 5);
    crown = crown.subtracted(ellipsePath(Cx, h.top + 7, 20, 3.8));
    fillOutlined(s.p, crown, lighter(h.colour.rgb(), 0.15));
    fillOutlined(s.p, rectPath(Cx - 11, h.top - 1, 22, 3).intersected(crown), h.trim, 1);
    QPainterPath weave;
    for (int i = 0; i < 7; ++i) {
        const qreal x = Cx - 16 + 5 * i;
        weave.moveTo(x, h.top + 4.5);
        weave.lineTo(x + 1.5, h.top + 6.5);
    }
    strokeLine(s.p, weave, darker(h.colour.rgb(), 0.2), 0.8);
}

void drawCaptainsCap(const Sitter& s, const HatLook& h) {
    const QPainterPath crown = ellipsePath(Cx + 1, h.top - 3, s.hw + 4, 5.5);
    QPainterPath band;
    band.addRoundedRect(QRectF(Cx - s.hw + 0.5, h.top - 3, 2 * s.hw - 1, 7), 2, 2);
    fillOutlined(s.p, crown.united(band), h.colour);
    QPainterPath visor;
    visor.moveTo(Cx - s.hw + 0.5, h.top + 3);
    visor.quadTo(Cx, h.top + 8, Cx + s.hw - 0.5, h.top + 3);
    visor.closeSubpath();
    fillOutlined(s.p, visor, Ink, 1);
    QPainterPath braid;
    braid.moveTo(Cx - s.hw + 1.5, h.top + 2);
    braid.lineTo(Cx + s.hw - 1.5, h.top + 2);
    strokeLine(s.p, braid, h.trim, 1.3);
    fillOutlined(s.p, star(Cx, h.top - 1.5, 3, 1.4), h.trim, 0.8);
}

void drawBeret(const Sitter& s, const HatLook& h) {
    QPainterPath feather;
    feather.moveTo(Cx + 5, h.top - 1);
    feather.cubicTo(Cx + 8, h.top - 10, Cx + 15, h.top - 13, Cx + 24, h.top - 12);
    feather.cubicTo(Cx + 20, h.top - 7, Cx + 14, h.top - 3, Cx + 5, h.top - 1);
    fillOutlined(s.p, feather, h.trim, 1.1);
    const QPainterPath quill =
        curve({Cx + 6, h.top - 1.5}, {Cx + 14, h.top - 8}, {Cx + 22, h.top - 11.5});
    strokeLine(s.p, quill, darker(h.trim.rgb(), 0.3), 0.8);
    QPainterPath beret = ellipsePath(Cx - 1, h.top, s.hw + 5.5, 5.5);
    beret = QTransform().translate(Cx, h.top).rotate(-8).translate(-Cx, -h.top).map(beret);
    fillOutlined(s.p, beret, h.colour);
    fillOutlined(s.p, ellipsePath(Cx - 2, h.top - 5.5, 1.5, 1.3), darker(h.colour.rgb(), 0.2), 1);
}

void drawHoodRim(const Sitter& s, const HatLook& h) {
    QPainterPath rim = ellipsePath(Cx, s.hy + 1, s.hw + 4, s.hh + 3)
                           .subtracted(ellipsePath(Cx, s.hy + 2.5, s.hw - 0.5, s.hh - 0.5));
    rim = rim.subtracted(rectPath(0, s.chin() - 3, 60, 40));
    fillOutlined(s.p, rim, darker(h.colour.rgb(), 0.12));
}

void drawWimpleBand(const Sitter& s, const HatLook& h) {
    QPainterPath band = ellipsePath(Cx, s.hy + 1, s.hw + 2.5, s.hh + 2.5)
                            .subtracted(ellipsePath(Cx, s.hy + 2, s.hw - 1.2, s.hh - 1.5));
    band = band.subtracted(rectPath(0, s.hy + 4, 60, 40));
    QPainterPath cheeks = ellipsePath(Cx, s.hy + 1, s.hw + 2.5, s.hh + 2.5)
                              .subtracted(ellipsePath(Cx, s.hy + 1, s.hw - 1, s.hh - 1));
    fillOutlined(s.p, band.united(cheeks), h.colour);
}

void drawHeadscarf(const Sitter& s, const HatLook& h) {
    QPainterPath edge;
    edge.moveTo(0, -5);
    edge.lineTo(60, -5);
    edge.lineTo(60, s.eyeY - 1);
    edge.lineTo(Cx + s.hw, s.eyeY - 1);
    edge.cubicTo(Cx + s.hw - 3, s.top() + 4, Cx - s.hw + 3, s.top() + 4, Cx - s.hw, s.eyeY - 1);
    edge.lineTo(0, s.eyeY - 1);
    edge.closeSubpath();
    QPainterPath scarf = s.grownHead(2.2, 2.5, -0.8).intersected(edge);
    QPainterPath knot = ellipsePath(Cx + 9, h.top - 1.5, 3.5, 2.6)
                            .united(ellipsePath(Cx + 14, h.top - 3.5, 3, 2.2))
                            .united(ellipsePath(Cx + 14, h.top + 1.5, 2.8, 2));
    fillOutlined(s.p, knot, h.colour);
    fillOutlined(s.p, scarf, h.colour);
    s.p.save();
    s.p.setClipPath(scarf);
    for (int row = 0; row < 3; ++row) {
        for (int col = -3; col <= 3; ++col) {
            const qreal x = Cx + col * 5 + (row % 2) * 2.5;
            const qreal y = h.top + 1 + row * 4;
            fillOutlined(s.p, ellipsePath(x, y, 1, 1), h.trim, 0);
        }
    }
    s.p.restore();
}

void drawTopHat(const Sitter& s, const HatLook& h) {
    const QPainterPath hatPath = polygon(
        {{Cx - 8, h.top + 1}, {Cx - 9, h.top - 12.5}, {Cx + 9, h.top - 12.5}, {Cx + 8, h.top + 1}});
    QTransform tilt = QTransform().translate(Cx, h.top).rotate(8).translate(-Cx, -h.top);
    fillOutlined(s.p, tilt.map(ellipsePath(Cx, h.top + 1, 13, 2.8)), h.colour);
    fillOutlined(s.p, tilt.map(hatPath), h.colour);
    fillOutlined(s.p, tilt.map(rectPath(Cx - 8.2, h.top - 3.5, 16.4, 3.5)), h.trim, 1);
    fillOutlined(s.p, tilt.map(ellipsePath(Cx, h.top + 1, 13, 2.8)).subtracted(tilt.map(hatPath)),
                 h.colour);
}

void drawWreath(const Sitter& s, const HatLook& h) {
    QPainterPath leaves;
    for (int i = 0; i < 8; ++i) {
        const qreal angle = Pi * (0.97 - i * 0.135);
        const qreal x = Cx + (s.hw + 0.5) * std::cos(angle);
        const qreal y = s.hy - (s.hh - 1) * std::sin(angle);
        leaves = leaves.united(ellipsePath(x, y, 2.3, 1.5));
    }
    fillOutlined(s.p, leaves, QColor(0x4c, 0xa8, 0x4c), 1);
    for (int i = 0; i < 5; ++i) {
        const qreal angle = Pi * (0.9 - i * 0.2);
        const qreal x = Cx + (s.hw + 0.5) * std::cos(angle);
        const qreal y = s.hy - (s.hh - 0.5) * std::sin(angle);
        QPainterPath flower;
        for (int petal = 0; petal < 5; ++petal) {
            const qreal a = petal * 2 * Pi / 5;
            flower =
                flower.united(ellipsePath(x + 1.7 * std::cos(a), y + 1.7 * std::sin(a), 1.5, 1.5));
        }
        fillOutlined(s.p, flower, i % 2 == 0 ? h.colour : QColor(0xff, 0xb3, 0xd1), 0.9);
        fillOutlined(s.p, ellipsePath(x, y, 1, 1), h.trim, 0);
    }
}
} // namespace

void drawHatBack(const Sitter& s) {
    const QColor hat(s.c.hatColour);
    if (s.c.hat == Hat::Hood) {
        QPainterPath hood;
        hood.moveTo(Cx - s.hw - 8, 54);
        hood.cubicTo(Cx - s.hw - 7, s.hy - 6, Cx - 8, s.top() - 6, Cx + 4, s.top() - 9);
        hood.cubicTo(Cx + 8, s.top() - 4, Cx + s.hw + 7, s.hy - 8, Cx + s.hw + 8, 54);
        hood.cubicTo(Cx + 6, 58, Cx - 6, 58, Cx - s.hw - 8, 54);
        fillOutlined(s.p, hood, hat);
    } else if (s.c.hat == Hat::Wimple) {
        QPainterPath veil;
        veil.addRoundedRect(QRectF(Cx - s.hw - 7, s.top() - 4, 2 * s.hw + 14, 60), s.hw + 6,
                            s.hw + 6);
        fillOutlined(s.p, veil, s.c.hatTrim);
        fillOutlined(s.p, ellipsePath(Cx, s.chin() + 1, s.hw - 1, 5), hat);
    }
}

void drawHatFront(const Sitter& s) {
    static const Drawings<Hat, const HatLook&> drawings{
        {Hat::Crown, drawCrown},         {Hat::Wizard, drawWizardHat},
        {Hat::Witch, drawWitchHat},      {Hat::Helmet, drawHelmet},
        {Hat::Toque, drawToque},         {Hat::Straw, drawStrawHat},
        {Hat::Captain, drawCaptainsCap}, {Hat::Beret, drawBeret},
        {Hat::Hood, drawHoodRim},        {Hat::Wimple, drawWimpleBand},
        {Hat::Headscarf, drawHeadscarf}, {Hat::TopHat, drawTopHat},
        {Hat::Wreath, drawWreath},
    };
    const auto drawing = drawings.find(s.c.hat);
    if (drawing != drawings.end()) {
        drawing->second(s, {QColor(s.c.hatColour), QColor(s.c.hatTrim), s.top()});
    }
}

} // namespace art
