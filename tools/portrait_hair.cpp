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
    return s.top() + s.headHalfHeight * 0.42;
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
    fringe.lineTo(MiddleX + s.headHalfWidth - 1.5, sideY);
    fringe.lineTo(MiddleX + s.headHalfWidth - 2.5, y);
    const qreal width = (2 * s.headHalfWidth - 5) / scallops;
    for (int i = 0; i < scallops; ++i) {
        const qreal x0 = MiddleX + s.headHalfWidth - 2.5 - i * width;
        fringe.quadTo(x0 - width / 2, y + 3.5, x0 - width, y);
    }
    fringe.lineTo(MiddleX - s.headHalfWidth + 1.5, sideY);
    fringe.lineTo(0, sideY);
    fringe.closeSubpath();
    return fringe;
}

void drawBaldShine(const Sitter& s) {
    if (s.character.hat != Hat::None) {
        return;
    }
    const QPainterPath shine = curve({MiddleX - s.headHalfWidth * 0.5, s.top() + 4.5},
                                     {MiddleX - s.headHalfWidth * 0.1, s.top() + 2},
                                     {MiddleX + s.headHalfWidth * 0.3, s.top() + 2.8});
    strokeLine(s.painter, shine, lighter(s.character.skin, 0.6), 1.5);
}

// Short hair, and the hair on top of pigtails and a bun.
void drawShortHair(const Sitter& s) {
    fillOutlined(s.painter, hairCap(s, scallopedFringe(s, forehead(s), s.eyeY - 1, 3)),
                 QColor(s.character.hairColour));
    if (s.character.hair == Hair::Pigtails) {
        for (const qreal side : {-1.0, 1.0}) {
            fillOutlined(
                s.painter,
                ellipsePath(MiddleX + side * (s.headHalfWidth + 1), s.headCentreY - 1, 1.8, 2.2),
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
        points.emplace_back(MiddleX + (s.headHalfWidth + 1) * r * std::cos(angle),
                            s.headCentreY - 2 - (s.headHalfHeight + 1) * r * std::sin(angle));
    }
    points.emplace_back(MiddleX, s.headCentreY);
    const QPainterPath spikes = polygon(points);
    const QPainterPath cap = hairCap(s, scallopedFringe(s, forehead(s), s.eyeY - 2, 4));
    fillOutlined(s.painter, cap.united(spikes.subtracted(rectPath(0, forehead(s), 60, 60))),
                 QColor(s.character.hairColour));
}

// Long and wild hair part in the middle and fall to the sides of the face.
void drawParting(const Sitter& s) {
    const qreal brow = forehead(s);
    QPainterPath arch;
    arch.moveTo(MiddleX - s.headHalfWidth + 1.5, s.chin());
    arch.lineTo(MiddleX - s.headHalfWidth + 1.5, s.headCentreY - 1);
    arch.cubicTo(MiddleX - s.headHalfWidth + 2, brow - 1, MiddleX - 3, brow - 3, MiddleX - 0.3,
                 s.top() + 1);
    arch.lineTo(MiddleX + 0.3, s.top() + 1);
    arch.cubicTo(MiddleX + 3, brow - 3, MiddleX + s.headHalfWidth - 2, brow - 1,
                 MiddleX + s.headHalfWidth - 1.5, s.headCentreY - 1);
    arch.lineTo(MiddleX + s.headHalfWidth - 1.5, s.chin());
    arch.closeSubpath();
    QPainterPath front = s.grownHead(2.5, 2, -0.6).subtracted(arch);
    front = front.subtracted(rectPath(0, s.headCentreY + 4, 60, 60));
    if (s.character.hair == Hair::Wild) {
        front = front.united(polygon({{MiddleX - 1, s.top() + 1},
                                      {MiddleX - 5, brow + 3},
                                      {MiddleX - 4, brow - 1},
                                      {MiddleX - 8, brow + 2},
                                      {MiddleX - 7, s.top() + 2}}));
    }
    fillOutlined(s.painter, front, QColor(s.character.hairColour));
}

void drawCurlyFringe(const Sitter& s) {
    QPainterPath fringe;
    for (int i = 0; i < 5; ++i) {
        fringe = fringe.united(
            ellipsePath(MiddleX - s.headHalfWidth + 3 + i * (2 * s.headHalfWidth - 6) / 4,
                        forehead(s) - 0.5, 3.3, 3.3));
    }
    fringe = fringe.united(hairCap(s, rectPath(0, -5, 60, forehead(s) + 5)));
    fillOutlined(s.painter, fringe, QColor(s.character.hairColour));
}

void drawMohawk(const Sitter& s) {
    const qreal t = s.top();
    fillOutlined(s.painter,
                 polygon({{MiddleX - 3.5, t + 6},
                          {MiddleX - 9, t - 3},
                          {MiddleX - 4, t - 1},
                          {MiddleX - 5, t - 9},
                          {MiddleX - 1, t - 3},
                          {MiddleX + 1, t - 11},
                          {MiddleX + 3, t - 3},
                          {MiddleX + 7, t - 8},
                          {MiddleX + 5.5, t + 0.5},
                          {MiddleX + 10, t - 2},
                          {MiddleX + 3.5, t + 6}}),
                 QColor(s.character.hairColour));
}

void drawTuft(const Sitter& s) {
    QPainterPath tuft;
    tuft.moveTo(MiddleX - 3, s.top() + 1.5);
    tuft.cubicTo(MiddleX - 5, s.top() - 4, MiddleX - 1, s.top() - 7, MiddleX - 2, s.top() - 9);
    tuft.cubicTo(MiddleX + 2, s.top() - 6, MiddleX + 1, s.top() - 3, MiddleX + 3, s.top() - 6);
    tuft.cubicTo(MiddleX + 5, s.top() - 3, MiddleX + 4, s.top() - 1, MiddleX + 3, s.top() + 1.5);
    tuft.closeSubpath();
    fillOutlined(s.painter, tuft, QColor(s.character.hairColour));
}

} // namespace

void drawHairBack(const Sitter& s) {
    if (s.hatHidesHair()) {
        return;
    }
    const QColor hair(s.character.hairColour);
    switch (s.character.hair) {
    case Hair::Long: {
        QPainterPath back;
        back.addRoundedRect(QRectF(MiddleX - s.headHalfWidth - 3.5, s.top() - 1.5,
                                   2 * s.headHalfWidth + 7, s.chin() - s.top() + 10),
                            s.headHalfWidth + 3, s.headHalfWidth + 3);
        fillOutlined(s.painter, back, hair);
        break;
    }
    case Hair::Wild: {
        QPainterPath back;
        back.moveTo(MiddleX, s.top() - 2);
        back.cubicTo(MiddleX + s.headHalfWidth + 6, s.top() - 2, MiddleX + s.headHalfWidth + 5,
                     s.headCentreY, MiddleX + s.headHalfWidth + 7, s.chin() + 7);
        back.lineTo(MiddleX + s.headHalfWidth + 2, s.chin() + 3);
        back.lineTo(MiddleX + s.headHalfWidth + 1, s.chin() + 9);
        back.lineTo(MiddleX + s.headHalfWidth - 3, s.chin() + 2);
        back.lineTo(MiddleX - s.headHalfWidth + 3, s.chin() + 2);
        back.lineTo(MiddleX - s.headHalfWidth - 1, s.chin() + 9);
        back.lineTo(MiddleX - s.headHalfWidth - 2, s.chin() + 3);
        back.lineTo(MiddleX - s.headHalfWidth - 7, s.chin() + 7);
        back.cubicTo(MiddleX - s.headHalfWidth - 5, s.headCentreY, MiddleX - s.headHalfWidth - 6,
                     s.top() - 2, MiddleX, s.top() - 2);
        fillOutlined(s.painter, back, hair);
        break;
    }
    case Hair::Curly: {
        QPainterPath puff;
        for (int i = 0; i <= 10; ++i) {
            const qreal angle = Pi * (1.1 - i * 0.12);
            const qreal x = MiddleX + (s.headHalfWidth + 3) * std::cos(angle);
            const qreal y = s.headCentreY + 1 - (s.headHalfHeight + 2) * std::sin(angle);
            puff = puff.united(ellipsePath(x, y, 5, 5));
        }
        puff = puff.united(
            ellipsePath(MiddleX, s.headCentreY - 2, s.headHalfWidth + 3, s.headHalfHeight + 1));
        fillOutlined(s.painter, puff, hair);
        break;
    }
    case Hair::Pigtails: {
        QPainterPath bunch = ellipsePath(MiddleX - s.headHalfWidth - 4, s.headCentreY + 4, 4.5, 7);
        bunch = QTransform()
                    .translate(MiddleX - s.headHalfWidth - 4, s.headCentreY + 4)
                    .rotate(20)
                    .translate(-(MiddleX - s.headHalfWidth - 4), -(s.headCentreY + 4))
                    .map(bunch);
        fillOutlined(s.painter, symmetric(bunch), hair);
        break;
    }
    case Hair::Bun:
        fillOutlined(s.painter, ellipsePath(MiddleX, s.top() - 2.5, 6, 5), hair);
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
    drawings.at(s.character.hair)(s);
}

} // namespace art
