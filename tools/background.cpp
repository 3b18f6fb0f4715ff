/*
 * Paints a landscape in layers from back to front, so the order of the calls in drawBackground
 * decides what covers what. Positions are in units of the 426-unit square with y growing downward,
 * and the painter's scale turns them into pixels, so shapes and gradients keep their proportions
 * at any scale. The ground layers are closed shapes that run down to the bottom edge and cover
 * whatever was painted below their skyline. The mid hills, meadow and road are built by functions
 * of their own because their shapes also decide where the road and flowers may go.
 */
#include "tools/background.h"

#include "tools/paths.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace art {

namespace {

// The land from the bottom edge up to a skyline of curves across the whole picture, each curve
// given as its two control points and its end.
QPainterPath land(qreal leftY, const std::vector<std::array<qreal, 6>>& skyline) {
    QPainterPath path;
    path.moveTo(0, BackgroundSize);
    path.lineTo(0, leftY);
    for (const auto& curve : skyline) {
        path.cubicTo(curve[0], curve[1], curve[2], curve[3], curve[4], curve[5]);
    }
    // Each skyline must end at x = 426, as all the callers' do, or this right-hand side would
    // slope instead of dropping straight down.
    path.lineTo(BackgroundSize, BackgroundSize);
    path.closeSubpath();
    return path;
}

// Here x is the left wall and base the ground line, with everything above it at smaller y. A house
// at 250, 258 that is 24 wide and 18 high has its wall top at 240 and, with a roof of 13.2, its
// ridge at 226.8.
void drawHouse(QPainter& painter, qreal x, qreal base, qreal w, qreal h, const QColor& wall,
               const QColor& roof) {
    const qreal roofHeight = w * 0.55;
    fillOutlined(painter, polygon({{x, base}, {x, base - h}, {x + w, base - h}, {x + w, base}}),
                 wall, 1.2);
    // The eaves stick out 2.5 on each side and sit half a unit below the wall's top, so the roof
    // has to come after the wall to cover that edge.
    fillOutlined(painter,
                 polygon({{x - 2.5, base - h + 0.5},
                          {x + w / 2, base - h - roofHeight},
                          {x + w + 2.5, base - h + 0.5}}),
                 roof, 1.2);
    const QColor window(0xff, 0xe2, 0x8a);
    fillOutlined(painter,
                 polygon({{x + w * 0.2, base - h * 0.45},
                          {x + w * 0.2, base - h * 0.75},
                          {x + w * 0.42, base - h * 0.75},
                          {x + w * 0.42, base - h * 0.45}}),
                 window, 1);
    fillOutlined(painter,
                 polygon({{x + w * 0.58, base},
                          {x + w * 0.58, base - h * 0.6},
                          {x + w * 0.82, base - h * 0.6},
                          {x + w * 0.82, base}}),
                 roof.darker(140), 1);
}

void drawTree(QPainter& painter, qreal x, qreal base, qreal size, const QColor& leaves) {
    fillOutlined(painter,
                 polygon({{x - size * 0.12, base},
                          {x - size * 0.1, base - size * 0.7},
                          {x + size * 0.1, base - size * 0.7},
                          {x + size * 0.12, base}}),
                 QColor(0x7a, 0x52, 0x30), 1.2);
    // Uniting the three ellipses gives one outline round the whole crown rather than lines across
    // the overlaps. The crown starts below the trunk's top at 0.7 of size, and hides it by being
    // painted second.
    QPainterPath crown =
        ellipsePath(x, base - size * 1.05, size * 0.5, size * 0.55)
            .united(ellipsePath(x - size * 0.3, base - size * 0.8, size * 0.32, size * 0.3))
            .united(ellipsePath(x + size * 0.3, base - size * 0.8, size * 0.32, size * 0.3));
    fillOutlined(painter, crown, leaves, 1.2);
    fillOutlined(painter, ellipsePath(x - size * 0.15, base - size * 1.25, size * 0.14, size * 0.1),
                 leaves.lighter(125), 0);
}

// The roof and flag rise above h: the tip is 1.3 times w higher and the flag another 8. A tower at
// base 196 with w 16 and h 30 has its wall top at 166, its tip at 145.2 and its flag top at 137.2.
void drawTower(QPainter& painter, qreal x, qreal base, qreal w, qreal h, const QColor& stone,
               const QColor& roof) {
    fillOutlined(painter, polygon({{x, base}, {x, base - h}, {x + w, base - h}, {x + w, base}}),
                 stone, 1.2);
    fillOutlined(
        painter,
        polygon({{x - 2, base - h}, {x + w / 2, base - h - w * 1.3}, {x + w + 2, base - h}}), roof,
        1.2);
    fillOutlined(painter,
                 polygon({{x + w * 0.35, base - h * 0.55},
                          {x + w * 0.35, base - h * 0.75},
                          {x + w * 0.65, base - h * 0.75},
                          {x + w * 0.65, base - h * 0.55}}),
                 QColor(0x3a, 0x2e, 0x4a), 0);
    // The stretch from the roof's tip up to the pennant encloses no area, so the pole shows only
    // as outline.
    QPainterPath flag = polygon({{x + w / 2, base - h - w * 1.3},
                                 {x + w / 2, base - h - w * 1.3 - 8},
                                 {x + w / 2 + 7, base - h - w * 1.3 - 6},
                                 {x + w / 2, base - h - w * 1.3 - 4}});
    fillOutlined(painter, flag, QColor(0xf2, 0xc2, 0x30), 1);
}

// This must come first, since a new QImage holds undefined pixels and this fill covers them all.
// Below y = 200 the gradient simply carries on in its last colour.
void drawSky(QPainter& painter) {
    QLinearGradient sky(0, 0, 0, 200);
    sky.setColorAt(0, QColor(0x6c, 0xb8, 0xee));
    sky.setColorAt(1, QColor(0xd8, 0xf0, 0xf8));
    painter.fillRect(QRect(0, 0, BackgroundSize, BackgroundSize), sky);
}

// The glow fades to nothing 70 units from the centre, at x 250 and 390 and y 134, all inside the
// filled rectangle, so no hard edge shows.
void drawSun(QPainter& painter) {
    QRadialGradient glow(QPointF(320, 64), 70);
    glow.setColorAt(0, QColor(0xff, 0xf6, 0xc8, 200));
    glow.setColorAt(1, QColor(0xff, 0xf6, 0xc8, 0));
    painter.fillRect(QRect(220, 0, 206, 160), glow);
    fillOutlined(painter, ellipsePath(320, 64, 24, 24), QColor(0xff, 0xe0, 0x6a), 1.5);
}

void drawClouds(QPainter& painter) {
    const QColor cloud(0xff, 0xff, 0xff);
    for (const QPointF& at : {QPointF(70, 48), QPointF(215, 90), QPointF(385, 135)}) {
        const QPainterPath puff = ellipsePath(at.x(), at.y(), 26, 11)
                                      .united(ellipsePath(at.x() - 14, at.y() + 2, 14, 9))
                                      .united(ellipsePath(at.x() + 6, at.y() - 8, 15, 11))
                                      .united(ellipsePath(at.x() + 20, at.y() + 2, 13, 8));
        fillOutlined(painter, puff, cloud, 1.3);
    }
}

void drawMountains(QPainter& painter) {
    const QPainterPath mountains = polygon({{0, 205},
                                            {0, 178},
                                            {40, 140},
                                            {85, 170},
                                            {140, 120},
                                            {200, 168},
                                            {250, 138},
                                            {300, 172},
                                            {350, 128},
                                            {426, 176},
                                            {426, 205}});
    QLinearGradient mountainShade(0, 120, 0, 205);
    mountainShade.setColorAt(0, QColor(0x9a, 0xa6, 0xda));
    mountainShade.setColorAt(1, QColor(0xbc, 0xc6, 0xe8));
    fillOutlined(painter, mountains, mountainShade, 1.3);
    QPainterPath snow;
    // Each pair repeats a summit of the outline above and has to move with it. The caps fall away
    // one unit down for each unit to the left, and the mountain sides are less steep than that, so
    // the snow stays on the rock. At 140, 120 the cap's left corner is at 127, 133, while the
    // slope there is at about 131.8.
    for (const auto& peak : {std::pair<qreal, qreal>{140, 120}, {350, 128}, {40, 140}}) {
        snow.addPath(polygon({{peak.first, peak.second},
                              {peak.first - 13, peak.second + 13},
                              {peak.first - 5, peak.second + 10},
                              {peak.first, peak.second + 15},
                              {peak.first + 6, peak.second + 10},
                              {peak.first + 12, peak.second + 12}}));
    }
    fillOutlined(painter, snow, QColor(0xfb, 0xfb, 0xff), 1);
}

void drawFarHills(QPainter& painter) {
    fillOutlined(painter,
                 land(205, {{60, 170, 150, 178, 200, 200}, {260, 226, 330, 188, 426, 196}}),
                 QColor(0x9c, 0xd2, 0x74), 1.4);
}

void drawCastle(QPainter& painter) {
    drawTower(painter, 60, 196, 16, 30, QColor(0xd8, 0xd0, 0xc4), QColor(0xc0, 0x3a, 0x4a));
    drawTower(painter, 112, 196, 16, 36, QColor(0xd8, 0xd0, 0xc4), QColor(0xc0, 0x3a, 0x4a));
    fillOutlined(painter, polygon({{74, 196}, {74, 172}, {112, 172}, {112, 196}}),
                 QColor(0xcc, 0xc2, 0xb4), 1.2);
    QPainterPath battlements;
    // The blocks are 4 wide with gaps of 3, from x = 75 to 114. They reach from 167 to 173, one
    // unit into the wall whose top is at 172.
    for (int i = 0; i < 6; ++i) {
        battlements.addRect(75 + 7 * i, 167, 4, 6);
    }
    fillOutlined(painter, battlements, QColor(0xcc, 0xc2, 0xb4), 1.1);
    fillOutlined(painter, polygon({{87, 196}, {87, 184}, {93, 179}, {99, 184}, {99, 196}}),
                 QColor(0x6a, 0x46, 0x2a), 1.1);
    // The keep's base is the wall's top, and it is painted last to stand in front of the
    // battlements it overlaps.
    drawTower(painter, 87, 172, 12, 18, QColor(0xe2, 0xda, 0xce), QColor(0x5b, 0x3f, 0x9e));
}

QPainterPath midHills() {
    return land(262, {{80, 232, 170, 238, 240, 256}, {300, 270, 360, 236, 426, 240}});
}

void drawVillage(QPainter& painter) {
    const QColor walls[] = {QColor(0xfb, 0xf0, 0xd8), QColor(0xf4, 0xe0, 0xb8),
                            QColor(0xfa, 0xe8, 0xe0)};
    const QColor roofs[] = {QColor(0xc8, 0x50, 0x3c), QColor(0x8a, 0x5a, 0x3a),
                            QColor(0x3f, 0x6f, 0xb5)};
    const qreal houses[][4] = {{250, 258, 24, 18}, {282, 252, 20, 16}, {310, 250, 26, 20},
                               {344, 246, 20, 15}, {372, 246, 24, 18}, {220, 262, 18, 14}};
    int built = 0;
    // Each row holds left edge, base, width and height. The counter picks wall and roof together,
    // so the fourth house has the colours of the first; a new colour needs an entry in both arrays
    // and a larger divisor.
    for (const auto& house : houses) {
        drawHouse(painter, house[0], house[1], house[2], house[3], walls[built % 3],
                  roofs[built % 3]);
        ++built;
    }
}

// Trees in the given size at the given feet.
void drawTrees(QPainter& painter, std::initializer_list<std::array<qreal, 2>> feet, qreal size,
               const QColor& leaves) {
    for (const auto& foot : feet) {
        drawTree(painter, foot[0], foot[1], size, leaves);
    }
}

QPainterPath meadow() {
    return land(320, {{100, 290, 200, 300, 280, 316}, {340, 328, 390, 300, 426, 298}});
}

void drawMeadow(QPainter& painter) {
    QLinearGradient grass(0, 290, 0, 426);
    grass.setColorAt(0, QColor(0x66, 0xb0, 0x4c));
    grass.setColorAt(1, QColor(0x4e, 0x98, 0x3c));
    fillOutlined(painter, meadow(), grass, 1.4);
}

// The road from the village down through the meadow to the front edge.
QPainterPath road() {
    QPainterPath road;
    road.moveTo(170, 426);
    road.cubicTo(190, 380, 150, 340, 230, 310);
    road.cubicTo(260, 298, 270, 282, 262, 262);
    // The outline climbs the left side, crosses here and comes back down the right. The road is 8
    // units wide at this far end and 80 at the front edge, which gives the depth.
    road.lineTo(270, 262);
    road.cubicTo(282, 284, 276, 302, 250, 316);
    road.cubicTo(200, 344, 250, 380, 250, 426);
    road.closeSubpath();
    return road;
}

void drawFlower(QPainter& painter, qreal x, qreal y, const QColor& petal) {
    // Petal centres lie 2 units out, a quarter turn apart. Neighbours are about 2.8 apart with a
    // radius of 1.7, so they overlap, and the middle goes on last to cover the join.
    for (int i = 0; i < 4; ++i) {
        const qreal angle = i * Pi / 2;
        fillOutlined(painter,
                     ellipsePath(x + 2 * std::cos(angle), y + 2 * std::sin(angle), 1.7, 1.7), petal,
                     0);
    }
    fillOutlined(painter, ellipsePath(x, y, 1.2, 1.2), QColor(0xe8, 0x8a, 0x20), 0);
}

// Flowers spread on a fixed grid with a fixed jitter, so every run scatters them alike.
void drawFlowers(QPainter& painter) {
    const QColor petals[] = {QColor(0xff, 0xff, 0xff), QColor(0xff, 0xd4, 0x3b),
                             QColor(0xf4, 0x7e, 0xb5), QColor(0xb8, 0x9a, 0xf0)};
    const QPainterPath grass = meadow();
    const QPainterPath path = road();
    unsigned seed = 12345u;
    const auto next = [&seed]() {
        // Unsigned arithmetic wraps round by definition, which this generator relies on. The
        // result uses the upper bits, as the low bits of such a sequence repeat quickly, and lies
        // between 0 and 32767.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 14; ++col) {
            // The jitter of 0 to 19 is less than the column step of 31, so neighbours in a row
            // stay at least 12 apart. The first two draws are 21468 and 9988, which put the first
            // spot at 16, 338. The last column can reach 430, beyond the picture, where the meadow
            // test drops it.
            const qreal x = col * 31 + 8 + (next() % 20);
            const qreal y = 330 + row * 16 + (next() % 10);
            if (!grass.contains(QPointF(x, y)) || path.contains(QPointF(x, y))) {
                continue;
            }
            // The colour is drawn only for spots that pass, so reshaping the meadow or road also
            // shifts the positions and colours of all later flowers.
            drawFlower(painter, x, y, petals[next() % 4]);
        }
    }
}

} // namespace

// The scale must be at least 1; a scale of 2 gives a picture 852 pixels square.
QImage drawBackground(int scale) {
    QImage image(BackgroundSize * scale, BackgroundSize * scale, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    drawSky(painter);
    drawSun(painter);
    drawClouds(painter);
    drawMountains(painter);
    drawFarHills(painter);
    drawCastle(painter);
    fillOutlined(painter, midHills(), QColor(0x7c, 0xc2, 0x5a), 1.4);
    drawVillage(painter);
    drawTrees(painter, {{30, 262}, {180, 256}, {405, 246}, {150, 250}}, 18,
              QColor(0x3f, 0x8e, 0x45));
    drawMeadow(painter);
    // The mid hills extend to the bottom edge, so this cut keeps the road below their skyline
    // without losing its stretch through the meadow. It has to follow drawMeadow, which would
    // otherwise paint over it.
    fillOutlined(painter, road().intersected(midHills()), QColor(0xea, 0xd3, 0x9c), 1.3);
    drawTrees(painter, {{60, 372}, {360, 384}, {405, 350}, {20, 330}}, 34,
              QColor(0x2f, 0x7e, 0x3a));
    drawFlowers(painter);
    painter.end();
    return image;
}

} // namespace art
