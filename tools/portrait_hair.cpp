// The hair: what shows behind the head, and the fringe, parting or crest in front of it.

#include "tools/colour.h"
#include "tools/paths.h"
#include "tools/portrait_parts.h"

#include <QTransform>

#include <cmath>
#include <vector>

namespace art {

namespace {

qreal forehead(const Sitter& s) {
    return s.top() + s.hh * 0.42;
}

// The part of the grown head above a line across the forehead, with the line's shape set
// by the hairstyle.
QPainterPath hairCap(const Sitter& s, const QPainterPath& fringe) {
    return s.grownHead(1.6, 1.6, -0.6).intersected(fringe);
}

QPainterPath scallopedFringe(const Sitter& s, qreal y, qreal sideY, int scallops) {
    QPainterPath fringe;
    fringe.moveTo(0, -5);
    fringe.lineTo(60, -5);
    fringe.lineTo(60, sideY);
    fringe.lineTo(Cx + s.hw - 1.5, sideY);
    fringe.lineTo(Cx + s.hw - 2.5, y);
    const qreal width = (2 * s.hw - 5) / scallops;
    for (int i = 0; i < scallops; ++i) {
        const qreal x0 = Cx + s.hw - 2.5 - i * width;
        fringe.quadTo(x0 - width / 2, y + 3.5, x0 - width, y);
    }
    fringe.lineTo(Cx - s.hw + 1.5, sideY);
    fringe.lineTo(0, sideY);
    fringe.closeSubpath();
    return fringe;
}

void drawBaldShine(const Sitter& s) {
    if (s.c.hat != Hat::None) {
        return;
    }
    const QPainterPath shine =
        curve({Cx - s.hw * 0.5, s.top() + 4.5}, {Cx - s.hw * 0.1, s.top() + 2},
              {Cx + s.hw * 0.3, s.top() + 2.8});
    strokeLine(s.p, shine, lighter(s.c.skin, 0.6), 1.5);
}

// Short hair, and the hair on top of pigtails and a bun.
void drawShortHair(const Sitter& s) {
    fillOutlined(s.p, hairCap(s, scallopedFringe(s, forehead(s), s.eyeY - 1, 3)),
                 QColor(s.c.hairColour));
    if (s.c.hair == Hair::Pigtails) {
        for (const qreal side : {-1.0, 1.0}) {
            fillOutlined(s.p, ellipsePath(Cx + side * (s.hw + 1), s.hy - 1, 1.8, 2.2),
                         QColor(0x3f, 0x8f, 0xd1), 1);
        }
    }
}

void drawSpikyHair(const Sitter& s) {
    std::vector<QPointF> points;
    const int count = 7;
    for (int i = 0; i <= count * 2; ++i) {
        const qreal angle = Pi * (0.95 - 0.9 * i / (count * 2.0));
        const qreal r = i % 2 == 0 ? 1.0 : 1.45;
        points.emplace_back(Cx + (s.hw + 1) * r * std::cos(angle),
                            s.hy - 2 - (s.hh + 1) * r * std::sin(angle));
    }
    points.emplace_back(Cx, s.hy);
    const QPainterPath spikes = polygon(points);
    const QPainterPath cap = hairCap(s, scallopedFringe(s, forehead(s), s.eyeY - 2, 4));
    fillOutlined(s.p, cap.united(spikes.subtracted(rectPath(0, forehead(s), 60, 60))),
                 QColor(s.c.hairColour));
}

// Long and wild hair part in the middle and fall to the sides of the face.
void drawParting(const Sitter& s) {
    const qreal brow = forehead(s);
    QPainterPath arch;
    arch.moveTo(Cx - s.hw + 1.5, s.chin());
    arch.lineTo(Cx - s.hw + 1.5, s.hy - 1);
    arch.cubicTo(Cx - s.hw + 2, brow - 1, Cx - 3, brow - 3, Cx - 0.3, s.top() + 1);
    arch.lineTo(Cx + 0.3, s.top() + 1);
    arch.cubicTo(Cx + 3, brow - 3, Cx + s.hw - 2, brow - 1, Cx + s.hw - 1.5, s.hy - 1);
    arch.lineTo(Cx + s.hw - 1.5, s.chin());
    arch.closeSubpath();
    QPainterPath front = s.grownHead(2.5, 2, -0.6).subtracted(arch);
    front = front.subtracted(rectPath(0, s.hy + 4, 60, 60));
    if (s.c.hair == Hair::Wild) {
        front = front.united(polygon({{Cx - 1, s.top() + 1},
                                      {Cx - 5, brow + 3},
                                      {Cx - 4, brow - 1},
                                      {Cx - 8, brow + 2},
                                      {Cx - 7, s.top() + 2}}));
    }
    fillOutlined(s.p, front, QColor(s.c.hairColour));
}

void drawCurlyFringe(const Sitter& s) {
    QPainterPath fringe;
    for (int i = 0; i < 5; ++i) {
        fringe = fringe.united(
            ellipsePath(Cx - s.hw + 3 + i * (2 * s.hw - 6) / 4, forehead(s) - 0.5, 3.3, 3.3));
    }
    fringe = fringe.united(hairCap(s, rectPath(0, -5, 60, forehead(s) + 5)));
    fillOutlined(s.p, fringe, QColor(s.c.hairColour));
}

void drawMohawk(const Sitter& s) {
    const qreal t = s.top();
    fillOutlined(s.p,
                 polygon({{Cx - 3.5, t + 6},
                          {Cx - 9, t - 3},
                          {Cx - 4, t - 1},
                          {Cx - 5, t - 9},
                          {Cx - 1, t - 3},
                          {Cx + 1, t - 11},
                          {Cx + 3, t - 3},
                          {Cx + 7, t - 8},
                          {Cx + 5.5, t + 0.5},
                          {Cx + 10, t - 2},
                          {Cx + 3.5, t + 6}}),
                 QColor(s.c.hairColour));
}

void drawTuft(const Sitter& s) {
    QPainterPath tuft;
    tuft.moveTo(Cx - 3, s.top() + 1.5);
    tuft.cubicTo(Cx - 5, s.top() - 4, Cx - 1, s.top() - 7, Cx - 2, s.top() - 9);
    tuft.cubicTo(Cx + 2, s.top() - 6, Cx + 1, s.top() - 3, Cx + 3, s.top() - 6);
    tuft.cubicTo(Cx + 5, s.top() - 3, Cx + 4, s.top() - 1, Cx + 3, s.top() + 1.5);
    tuft.closeSubpath();
    fillOutlined(s.p, tuft, QColor(s.c.hairColour));
}

} // namespace

void drawHairBack(const Sitter& s) {
    if (s.hatHidesHair()) {
        return;
    }
    const QColor hair(s.c.hairColour);
    switch (s.c.hair) {
    case Hair::Long: {
        QPainterPath back;
        back.addRoundedRect(
            QRectF(Cx - s.hw - 3.5, s.top() - 1.5, 2 * s.hw + 7, s.chin() - s.top() + 10), s.hw + 3,
            s.hw + 3);
        fillOutlined(s.p, back, hair);
        break;
    }
    case Hair::Wild: {
        QPainterPath back;
        back.moveTo(Cx, s.top() - 2);
        back.cubicTo(Cx + s.hw + 6, s.top() - 2, Cx + s.hw + 5, s.hy, Cx + s.hw + 7, s.chin() + 7);
        back.lineTo(Cx + s.hw + 2, s.chin() + 3);
        back.lineTo(Cx + s.hw + 1, s.chin() + 9);
        back.lineTo(Cx + s.hw - 3, s.chin() + 2);
        back.lineTo(Cx - s.hw + 3, s.chin() + 2);
        back.lineTo(Cx - s.hw - 1, s.chin() + 9);
        back.lineTo(Cx - s.hw - 2, s.chin() + 3);
        back.lineTo(Cx - s.hw - 7, s.chin() + 7);
        back.cubicTo(Cx - s.hw - 5, s.hy, Cx - s.hw - 6, s.top() - 2, Cx, s.top() - 2);
        fillOutlined(s.p, back, hair);
        break;
    }
    case Hair::Curly: {
        QPainterPath puff;
        for (int i = 0; i <= 10; ++i) {
            const qreal angle = Pi * (1.1 - i * 0.12);
            const qreal x = Cx + (s.hw + 3) * std::cos(angle);
            const qreal y = s.hy + 1 - (s.hh + 2) * std::sin(angle);
            puff = puff.united(ellipsePath(x, y, 5, 5));
        }
        puff = puff.united(ellipsePath(Cx, s.hy - 2, s.hw + 3, s.hh + 1));
        fillOutlined(s.p, puff, hair);
        break;
    }
    case Hair::Pigtails: {
        QPainterPath bunch = ellipsePath(Cx - s.hw - 4, s.hy + 4, 4.5, 7);
        bunch = QTransform()
                    .translate(Cx - s.hw - 4, s.hy + 4)
                    .rotate(20)
                    .translate(-(Cx - s.hw - 4), -(s.hy + 4))
                    .map(bunch);
        fillOutlined(s.p, symmetric(bunch), hair);
        break;
    }
    case Hair::Bun:
        fillOutlined(s.p, ellipsePath(Cx, s.top() - 2.5, 6, 5), hair);
        break;
    default:
        break;
    }
}

void drawHairFront(const Sitter& s) {
    static const Drawings<Hair> drawings{
        {Hair::Bald, drawBaldShine},     {Hair::Short, drawShortHair},
        {Hair::Pigtails, drawShortHair}, {Hair::Bun, drawShortHair},
        {Hair::Spiky, drawSpikyHair},    {Hair::Long, drawParting},
        {Hair::Wild, drawParting},       {Hair::Curly, drawCurlyFringe},
        {Hair::Mohawk, drawMohawk},      {Hair::Tuft, drawTuft},
    };
    drawings.at(s.c.hair)(s);
}

} // namespace art
