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
    // The y of the head's highest point. y grows downwards, so look.top - 8 lies above the head
    // and look.top + 2 on the forehead.
    qreal top;
};

void drawCrown(const Sitter& sitter, const HatLook& look) {
    fillOutlined(sitter.painter,
                 polygon({{MiddleX - 10, look.top + 2},
                          {MiddleX - 11, look.top - 8},
                          {MiddleX - 6, look.top - 3},
                          {MiddleX, look.top - 10},
                          {MiddleX + 6, look.top - 3},
                          {MiddleX + 11, look.top - 8},
                          {MiddleX + 10, look.top + 2}}),
                 look.colour);
    fillOutlined(sitter.painter, rectPath(MiddleX - 10, look.top - 1, 20, 3),
                 darker(look.colour.rgb(), 0.15), 1);
    fillOutlined(sitter.painter, ellipsePath(MiddleX, look.top - 4, 1.6, 1.8), look.trim, 0.9);
    // The pearls sit half a unit above the crown's points: the middle one at top - 10.5, the outer
    // two at top - 8.5. x takes these literal values unchanged, so comparing it with 0 is exact.
    for (const qreal x : {-11.0, 0.0, 11.0}) {
        fillOutlined(sitter.painter,
                     ellipsePath(MiddleX + x, x == 0 ? look.top - 10.5 : look.top - 8.5, 1.3, 1.3),
                     White, 0.8);
    }
}

// The cone's foot and the brim widen with the head, while the bent tip stays 15 right of the
// middle. The brim is painted after the cone and hides its lower edge.
void drawWizardHat(const Sitter& sitter, const HatLook& look) {
    const qreal brimY = look.top + 3.5;
    QPainterPath cone;
    cone.moveTo(MiddleX - sitter.headHalfWidth - 1, brimY);
    // The lower bounds keep the tip from leaving the card at the top. With top at 12, top - 11
    // would be 1, so the tip is held at 1.5.
    cone.cubicTo(MiddleX - 6, look.top - 4, MiddleX + 2, std::max(1.0, look.top - 12), MiddleX + 15,
                 std::max(1.5, look.top - 11));
    cone.cubicTo(MiddleX + 6, look.top - 6, MiddleX + sitter.headHalfWidth - 1, look.top - 3,
                 MiddleX + sitter.headHalfWidth + 1, brimY);
    cone.closeSubpath();
    fillOutlined(sitter.painter, cone, look.colour);
    fillOutlined(sitter.painter, ellipsePath(MiddleX, brimY, sitter.headHalfWidth + 8, 3.2),
                 darker(look.colour.rgb(), 0.15));
    fillOutlined(sitter.painter, star(MiddleX - 2, look.top - 2.5, 3.2, 1.3), look.trim, 0.8);
    fillOutlined(sitter.painter, star(MiddleX + 6, look.top - 7, 2, 0.9), look.trim, 0.6);
}

// Here the brim goes down first and the cone stands on it, so the cone's foot stays in view. The
// widths are fixed and don't follow the head.
void drawWitchHat(const Sitter& sitter, const HatLook& look) {
    const qreal brimY = look.top + 2.5;
    QPainterPath cone;
    cone.moveTo(MiddleX - 9.5, brimY);
    cone.cubicTo(MiddleX - 8, look.top - 6, MiddleX - 9, look.top - 10, MiddleX - 15,
                 std::max(1.5, look.top - 12));
    cone.cubicTo(MiddleX - 3, look.top - 11, MiddleX + 4, look.top - 8, MiddleX + 9.5, brimY);
    cone.closeSubpath();
    fillOutlined(sitter.painter, ellipsePath(MiddleX, brimY, 22, 4.5), look.colour);
    fillOutlined(sitter.painter, cone, look.colour);
    // The band follows the cone's sides. The cone leans left, so the band narrows more on the
    // right, from 9.6 to 8, than on the left, from 9.6 to 9.2.
    const QPainterPath band = polygon({{MiddleX - 9.6, brimY - 0.5},
                                       {MiddleX - 9.2, brimY - 4},
                                       {MiddleX + 8, brimY - 4},
                                       {MiddleX + 9.6, brimY - 0.5}});
    fillOutlined(sitter.painter, band, look.trim, 1);
    fillOutlined(sitter.painter, rectPath(MiddleX - 2, brimY - 4.5, 4, 4.5), Gold, 0.9);
}

void drawHelmet(const Sitter& sitter, const HatLook& look) {
    const QColor steel = look.colour;
    QPainterPath plume;
    plume.moveTo(MiddleX - 1, look.top - 1);
    plume.cubicTo(MiddleX - 2, look.top - 9, MiddleX + 8, look.top - 11, MiddleX + 17,
                  look.top - 6);
    plume.cubicTo(MiddleX + 12, look.top - 5, MiddleX + 8, look.top - 3, MiddleX + 4, look.top + 1);
    plume.closeSubpath();
    fillOutlined(sitter.painter, plume, look.trim);
    // The steel shell is the head's own outline made larger, so it fits whatever shape the head
    // has. It is painted after the plume and covers the plume's foot.
    QPainterPath dome = sitter.grownHead(3, 2.5, -0.5);
    QPainterPath opening;
    opening.addRoundedRect(QRectF(MiddleX - sitter.headHalfWidth + 2.5,
                                  look.top + sitter.headHalfHeight * 0.55,
                                  2 * sitter.headHalfWidth - 5, 40),
                           4, 4);
    // Cutting out the opening leaves a cap with a strip down each cheek, about 5.5 wide at the
    // head's widest: from headHalfWidth - 2.5 to headHalfWidth + 3. The second cut ends the strips
    // 3 above the chin.
    dome = dome.subtracted(opening).subtracted(rectPath(0, sitter.chin() - 3, 60, 30));
    fillOutlined(sitter.painter, dome, steel);
    QPainterPath ridge;
    ridge.moveTo(MiddleX, look.top - 1.5);
    ridge.lineTo(MiddleX, look.top + sitter.headHalfHeight * 0.55);
    strokeLine(sitter.painter, ridge, darker(look.colour.rgb(), 0.3), 1.2);
    QPainterPath guard;
    // The guard starts at 0.5 of the half height, a little above the opening's edge at 0.55, so it
    // overlaps the cap instead of hanging loose.
    guard.addRoundedRect(QRectF(MiddleX - 1.3, look.top + sitter.headHalfHeight * 0.5, 2.6, 9), 1,
                         1);
    fillOutlined(sitter.painter, guard, steel, 1.1);
    for (const qreal side : {-1.0, 1.0}) {
        fillOutlined(sitter.painter,
                     ellipsePath(MiddleX + side * (sitter.headHalfWidth + 0.5),
                                 sitter.headCentreY + 2, 1, 1),
                     White, 0.7);
    }
}

void drawToque(const Sitter& sitter, const HatLook& look) {
    // The pieces are united before painting, so the outline runs round the whole puff and not
    // through the overlaps. The band comes last and covers the lower edge.
    QPainterPath puff = ellipsePath(MiddleX - 8, look.top - 5, 6, 5.5)
                            .united(ellipsePath(MiddleX, look.top - 8, 7, 6.5))
                            .united(ellipsePath(MiddleX + 8, look.top - 5, 6, 5.5))
                            .united(rectPath(MiddleX - 11, look.top - 5, 22, 6));
    fillOutlined(sitter.painter, puff, look.colour);
    QPainterPath pleats;
    for (const qreal x : {-4.0, 4.0}) {
        pleats.moveTo(MiddleX + x, look.top - 3);
        pleats.lineTo(MiddleX + x * 0.7, look.top - 9);
    }
    strokeLine(sitter.painter, pleats, darker(look.colour.rgb(), 0.15), 1);
    QPainterPath band;
    band.addRoundedRect(QRectF(MiddleX - 12, look.top - 1.5, 24, 6), 2, 2);
    fillOutlined(sitter.painter, band, look.trim);
}

void drawStrawHat(const Sitter& sitter, const HatLook& look) {
    fillOutlined(sitter.painter, ellipsePath(MiddleX, look.top + 3, 23, 5), look.colour);
    QPainterPath crown;
    crown.addRoundedRect(QRectF(MiddleX - 11, look.top - 8, 22, 12), 5, 5);
    // The ellipse bites into the crown's lower edge to make it curve like the brim: in the middle
    // the crown ends at top + 3.2 instead of top + 4.
    crown = crown.subtracted(ellipsePath(MiddleX, look.top + 7, 20, 3.8));
    fillOutlined(sitter.painter, crown, lighter(look.colour.rgb(), 0.15));
    // The crown's lower corners begin to round at top - 1, just where the ribbon starts, so the
    // ribbon is cut to the crown to keep its corners from sticking out.
    fillOutlined(sitter.painter, rectPath(MiddleX - 11, look.top - 1, 22, 3).intersected(crown),
                 look.trim, 1);
    QPainterPath weave;
    for (int i = 0; i < 7; ++i) {
        const qreal x = MiddleX - 16 + 5 * i;
        weave.moveTo(x, look.top + 4.5);
        weave.lineTo(x + 1.5, look.top + 6.5);
    }
    strokeLine(sitter.painter, weave, darker(look.colour.rgb(), 0.2), 0.8);
}

void drawCaptainsCap(const Sitter& sitter, const HatLook& look) {
    const QPainterPath crown =
        ellipsePath(MiddleX + 1, look.top - 3, sitter.headHalfWidth + 4, 5.5);
    QPainterPath band;
    band.addRoundedRect(
        QRectF(MiddleX - sitter.headHalfWidth + 0.5, look.top - 3, 2 * sitter.headHalfWidth - 1, 7),
        2, 2);
    fillOutlined(sitter.painter, crown.united(band), look.colour);
    QPainterPath visor;
    visor.moveTo(MiddleX - sitter.headHalfWidth + 0.5, look.top + 3);
    // A quadratic curve between level ends gets half way to its control point: from top + 3 with
    // the control at top + 8, the visor reaches down to top + 5.5.
    visor.quadTo(MiddleX, look.top + 8, MiddleX + sitter.headHalfWidth - 0.5, look.top + 3);
    visor.closeSubpath();
    fillOutlined(sitter.painter, visor, Ink, 1);
    QPainterPath braid;
    braid.moveTo(MiddleX - sitter.headHalfWidth + 1.5, look.top + 2);
    braid.lineTo(MiddleX + sitter.headHalfWidth - 1.5, look.top + 2);
    strokeLine(sitter.painter, braid, look.trim, 1.3);
    fillOutlined(sitter.painter, star(MiddleX, look.top - 1.5, 3, 1.4), look.trim, 0.8);
}

void drawBeret(const Sitter& sitter, const HatLook& look) {
    // The feather goes first so that the beret covers its lower end.
    QPainterPath feather;
    feather.moveTo(MiddleX + 5, look.top - 1);
    feather.cubicTo(MiddleX + 8, look.top - 10, MiddleX + 15, look.top - 13, MiddleX + 24,
                    look.top - 12);
    feather.cubicTo(MiddleX + 20, look.top - 7, MiddleX + 14, look.top - 3, MiddleX + 5,
                    look.top - 1);
    fillOutlined(sitter.painter, feather, look.trim, 1.1);
    const QPainterPath quill = curve({MiddleX + 6, look.top - 1.5}, {MiddleX + 14, look.top - 8},
                                     {MiddleX + 22, look.top - 11.5});
    strokeLine(sitter.painter, quill, darker(look.trim.rgb(), 0.3), 0.8);
    QPainterPath beret = ellipsePath(MiddleX - 1, look.top, sitter.headHalfWidth + 5.5, 5.5);
    // Qt applies the step named last first: the point on the head's top moves to the origin, the
    // shape turns, and it moves back. A negative angle turns anticlockwise, so the right side is
    // lifted.
    beret = QTransform()
                .translate(MiddleX, look.top)
                .rotate(-8)
                .translate(-MiddleX, -look.top)
                .map(beret);
    fillOutlined(sitter.painter, beret, look.colour);
    fillOutlined(sitter.painter, ellipsePath(MiddleX - 2, look.top - 5.5, 1.5, 1.3),
                 darker(look.colour.rgb(), 0.2), 1);
}

void drawHoodRim(const Sitter& sitter, const HatLook& look) {
    // The inner ellipse sits 1.5 lower than the outer one, which makes the rim thickest above the
    // forehead: there it runs from top - 2 to top + 3.
    QPainterPath rim = sitter.headEllipse(1, 4, 3).subtracted(sitter.headEllipse(2.5, -0.5, -0.5));
    // Cutting the ring 3 above the chin opens it at the bottom, so it doesn't cross the neck.
    rim = rim.subtracted(rectPath(0, sitter.chin() - 3, 60, 40));
    fillOutlined(sitter.painter, rim, darker(look.colour.rgb(), 0.12));
}

void drawWimpleBand(const Sitter& sitter, const HatLook& look) {
    // Two rings are joined. This one is 5 thick over the forehead and cut off below the cheeks;
    // the other, 3.5 thick, goes all the way round and closes under the chin.
    QPainterPath band =
        sitter.headEllipse(1, 2.5, 2.5).subtracted(sitter.headEllipse(2, -1.2, -1.5));
    band = band.subtracted(rectPath(0, sitter.headCentreY + 4, 60, 40));
    QPainterPath cheeks = sitter.headEllipse(1, 2.5, 2.5).subtracted(sitter.headEllipse(1, -1, -1));
    fillOutlined(sitter.painter, band.united(cheeks), look.colour);
}

void drawHeadscarf(const Sitter& sitter, const HatLook& look) {
    // The region above the scarf's lower edge. It reaches beyond the card's top and sides, so the
    // intersection below trims the grown head along the curved forehead line and nowhere else.
    QPainterPath edge;
    edge.moveTo(0, -5);
    edge.lineTo(60, -5);
    edge.lineTo(60, sitter.eyeY - 1);
    edge.lineTo(MiddleX + sitter.headHalfWidth, sitter.eyeY - 1);
    edge.cubicTo(MiddleX + sitter.headHalfWidth - 3, sitter.top() + 4,
                 MiddleX - sitter.headHalfWidth + 3, sitter.top() + 4,
                 MiddleX - sitter.headHalfWidth, sitter.eyeY - 1);
    edge.lineTo(0, sitter.eyeY - 1);
    edge.closeSubpath();
    QPainterPath scarf = sitter.grownHead(2.2, 2.5, -0.8).intersected(edge);
    QPainterPath knot = ellipsePath(MiddleX + 9, look.top - 1.5, 3.5, 2.6)
                            .united(ellipsePath(MiddleX + 14, look.top - 3.5, 3, 2.2))
                            .united(ellipsePath(MiddleX + 14, look.top + 1.5, 2.8, 2));
    fillOutlined(sitter.painter, knot, look.colour);
    fillOutlined(sitter.painter, scarf, look.colour);
    sitter.painter.save();
    // The clip cuts the dots at the scarf's edge. The painter is shared with the features drawn
    // later, so the clip must be undone by the restore below.
    sitter.painter.setClipPath(scarf);
    for (int row = 0; row < 3; ++row) {
        for (int col = -3; col <= 3; ++col) {
            // Odd rows shift by 2.5, half the spacing of 5, so the dots are staggered.
            const qreal x = MiddleX + col * 5 + (row % 2) * 2.5;
            const qreal y = look.top + 1 + row * 4;
            fillOutlined(sitter.painter, ellipsePath(x, y, 1, 1), look.trim, 0);
        }
    }
    sitter.painter.restore();
}

void drawTopHat(const Sitter& sitter, const HatLook& look) {
    const QPainterPath hatPath = polygon({{MiddleX - 8, look.top + 1},
                                          {MiddleX - 9, look.top - 12.5},
                                          {MiddleX + 9, look.top - 12.5},
                                          {MiddleX + 8, look.top + 1}});
    // The parts are built upright and turned 8 degrees clockwise about the head's top by the same
    // transform, so they stay aligned.
    QTransform tilt =
        QTransform().translate(MiddleX, look.top).rotate(8).translate(-MiddleX, -look.top);
    fillOutlined(sitter.painter, tilt.map(ellipsePath(MiddleX, look.top + 1, 13, 2.8)),
                 look.colour);
    fillOutlined(sitter.painter, tilt.map(hatPath), look.colour);
    fillOutlined(sitter.painter, tilt.map(rectPath(MiddleX - 8.2, look.top - 3.5, 16.4, 3.5)),
                 look.trim, 1);
    // The brim is painted again without the part the hat's body covers. Its front and ends then
    // lie over the lower outline of body and ribbon, while the ribbon stays in view.
    fillOutlined(
        sitter.painter,
        tilt.map(ellipsePath(MiddleX, look.top + 1, 13, 2.8)).subtracted(tilt.map(hatPath)),
        look.colour);
}

void drawWreath(const Sitter& sitter, const HatLook& look) {
    QPainterPath leaves;
    for (int i = 0; i < 8; ++i) {
        // The angles run from 0.97 Pi at the left to 0.025 Pi at the right, over the top. The sine
        // is subtracted because y grows downwards.
        const qreal angle = Pi * (0.97 - i * 0.135);
        const qreal x = MiddleX + (sitter.headHalfWidth + 0.5) * std::cos(angle);
        const qreal y = sitter.headCentreY - (sitter.headHalfHeight - 1) * std::sin(angle);
        leaves = leaves.united(ellipsePath(x, y, 2.3, 1.5));
    }
    fillOutlined(sitter.painter, leaves, QColor(0x4c, 0xa8, 0x4c), 1);
    for (int i = 0; i < 5; ++i) {
        // Five flowers from 0.9 Pi to 0.1 Pi; the middle one, at 0.5 Pi, lands half a unit below
        // the head's top.
        const qreal angle = Pi * (0.9 - i * 0.2);
        const qreal x = MiddleX + (sitter.headHalfWidth + 0.5) * std::cos(angle);
        const qreal y = sitter.headCentreY - (sitter.headHalfHeight - 0.5) * std::sin(angle);
        QPainterPath flower;
        for (int petal = 0; petal < 5; ++petal) {
            const qreal a = petal * 2 * Pi / 5;
            flower =
                flower.united(ellipsePath(x + 1.7 * std::cos(a), y + 1.7 * std::sin(a), 1.5, 1.5));
        }
        fillOutlined(sitter.painter, flower, i % 2 == 0 ? look.colour : QColor(0xff, 0xb3, 0xd1),
                     0.9);
        fillOutlined(sitter.painter, ellipsePath(x, y, 1, 1), look.trim, 0);
    }
}
} // namespace

// The hood and the wimple are the two hats with a part behind the head, and their other half is
// painted by drawHatFront. The head has to be painted between the two calls.
void drawHatBack(const Sitter& sitter) {
    const QColor hat(sitter.character.hatColour);
    if (sitter.character.hat == Hat::Hood) {
        QPainterPath hood;
        hood.moveTo(MiddleX - sitter.headHalfWidth - 8, 54);
        hood.cubicTo(MiddleX - sitter.headHalfWidth - 7, sitter.headCentreY - 6, MiddleX - 8,
                     sitter.top() - 6, MiddleX + 4, sitter.top() - 9);
        hood.cubicTo(MiddleX + 8, sitter.top() - 4, MiddleX + sitter.headHalfWidth + 7,
                     sitter.headCentreY - 8, MiddleX + sitter.headHalfWidth + 8, 54);
        hood.cubicTo(MiddleX + 6, 58, MiddleX - 6, 58, MiddleX - sitter.headHalfWidth - 8, 54);
        fillOutlined(sitter.painter, hood, hat);
    } else if (sitter.character.hat == Hat::Wimple) {
        QPainterPath veil;
        veil.addRoundedRect(QRectF(MiddleX - sitter.headHalfWidth - 7, sitter.top() - 4,
                                   2 * sitter.headHalfWidth + 14, 60),
                            sitter.headHalfWidth + 6, sitter.headHalfWidth + 6);
        // The wimple swaps its colours here: the veil takes the trim, while the cloth at the
        // throat takes the hat's colour, as the band in front does.
        fillOutlined(sitter.painter, veil, sitter.character.hatTrim);
        fillOutlined(sitter.painter,
                     ellipsePath(MiddleX, sitter.chin() + 1, sitter.headHalfWidth - 1, 5), hat);
    }
}

void drawHatFront(const Sitter& sitter) {
    static const Drawings<Hat, const HatLook&> drawings{
        {Hat::Crown, drawCrown},         {Hat::Wizard, drawWizardHat},
        {Hat::Witch, drawWitchHat},      {Hat::Helmet, drawHelmet},
        {Hat::Toque, drawToque},         {Hat::Straw, drawStrawHat},
        {Hat::Captain, drawCaptainsCap}, {Hat::Beret, drawBeret},
        {Hat::Hood, drawHoodRim},        {Hat::Wimple, drawWimpleBand},
        {Hat::Headscarf, drawHeadscarf}, {Hat::TopHat, drawTopHat},
        {Hat::Wreath, drawWreath},
    };
    // A hat with no entry in the table draws nothing, so a new kind of hat must be added above to
    // appear.
    const auto drawing = drawings.find(sitter.character.hat);
    if (drawing != drawings.end()) {
        // The braces fill HatLook by position, so this order must match its fields.
        drawing->second(sitter, {QColor(sitter.character.hatColour),
                                 QColor(sitter.character.hatTrim), sitter.top()});
    }
}

} // namespace art
