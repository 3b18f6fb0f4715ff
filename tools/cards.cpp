#include "cards.h"

#include "drawing.h"
#include "portraits.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <array>
#include <cmath>
#include <utility>

namespace art {

namespace {

constexpr qreal Pi = 3.14159265358979323846;
constexpr int CardSize = 60;

QColor shade(QRgb colour, qreal amount) {
    const QColor base(colour);
    const QColor target = amount < 0 ? QColor(Qt::black) : QColor(Qt::white);
    const qreal t = std::abs(amount);
    return QColor::fromRgbF(
        static_cast<float>(base.redF() + (target.redF() - base.redF()) * t),
        static_cast<float>(base.greenF() + (target.greenF() - base.greenF()) * t),
        static_cast<float>(base.blueF() + (target.blueF() - base.blueF()) * t));
}

QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& point : points) {
        if (first) {
            path.moveTo(point);
            first = false;
        } else {
            path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

// A raised frame like a pressed-out button: light from the top left.
void drawBevel(QPainter& painter, QRgb ground, int size, qreal width) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const qreal s = size;
    painter.fillRect(QRectF(0, 0, s, s), shade(ground, -0.1));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade(ground, 0.55));
    painter.drawPath(
        polygon({{0, 0}, {s, 0}, {s - width, width}, {width, width}, {width, s - width}, {0, s}}));
    painter.setBrush(shade(ground, -0.4));
    painter.drawPath(polygon(
        {{s, s}, {0, s}, {width, s - width}, {s - width, s - width}, {s - width, width}, {s, 0}}));
    painter.fillRect(QRectF(width, width, s - 2 * width, s - 2 * width), QColor(ground));
    painter.restore();
}

QPainterPath sparkle(qreal cx, qreal cy, qreal r) {
    QPainterPath path;
    path.moveTo(cx, cy - r);
    path.quadTo(cx, cy, cx + r, cy);
    path.quadTo(cx, cy, cx, cy + r);
    path.quadTo(cx, cy, cx - r, cy);
    path.quadTo(cx, cy, cx, cy - r);
    return path;
}

void drawHouse(QPainter& painter, qreal x, qreal base, qreal w, qreal h, const QColor& wall,
               const QColor& roof) {
    const qreal roofHeight = w * 0.55;
    fillOutlined(painter, polygon({{x, base}, {x, base - h}, {x + w, base - h}, {x + w, base}}),
                 wall, 1.2);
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
    QPainterPath crown =
        ellipsePath(x, base - size * 1.05, size * 0.5, size * 0.55)
            .united(ellipsePath(x - size * 0.3, base - size * 0.8, size * 0.32, size * 0.3))
            .united(ellipsePath(x + size * 0.3, base - size * 0.8, size * 0.32, size * 0.3));
    fillOutlined(painter, crown, leaves, 1.2);
    fillOutlined(painter, ellipsePath(x - size * 0.15, base - size * 1.25, size * 0.14, size * 0.1),
                 leaves.lighter(125), 0);
}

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
    QPainterPath flag = polygon({{x + w / 2, base - h - w * 1.3},
                                 {x + w / 2, base - h - w * 1.3 - 8},
                                 {x + w / 2 + 7, base - h - w * 1.3 - 6},
                                 {x + w / 2, base - h - w * 1.3 - 4}});
    fillOutlined(painter, flag, QColor(0xf2, 0xc2, 0x30), 1);
}

} // namespace

QImage drawWild(const WildLook& look, const QFont& lettering) {
    QImage image(CardSize, CardSize, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawBevel(painter, look.ground, CardSize, 3);

    painter.save();
    painter.setClipRect(QRectF(3, 3, CardSize - 6, CardSize - 6));
    for (int i = -4; i < 8; ++i) {
        const qreal x = i * 12.0;
        fillOutlined(painter, polygon({{x, 60}, {x + 6, 60}, {x + 30, 0}, {x + 24, 0}}),
                     shade(look.ground, 0.18), 0);
    }
    painter.restore();
    painter.setPen(QPen(Ink, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(3.5, 3.5, CardSize - 7, CardSize - 7));

    QPainterPath word;
    word.addText(0, 0, lettering, QStringLiteral("WILD"));
    const QRectF bounds = word.boundingRect();
    // Slant the letters and tip the word up so it runs corner to corner with room for the frame.
    QTransform slant;
    slant.translate(CardSize / 2.0, CardSize / 2.0 + 1);
    slant.rotate(-24);
    slant.shear(-0.28, 0);
    const qreal scale = 50.0 / bounds.width();
    slant.scale(scale, scale * 1.25);
    slant.translate(-bounds.center().x(), -bounds.center().y());
    const QPainterPath letters = slant.map(word);

    fillOutlined(painter, QTransform::fromTranslate(1.5, 1.5).map(letters),
                 shade(look.letters, -0.55), 0);
    fillOutlined(painter, letters, QColor(look.letters), 1.6);
    painter.save();
    painter.setClipPath(letters);
    fillOutlined(painter, letters.subtracted(QTransform::fromTranslate(0.9, 0.9).map(letters)),
                 shade(look.letters, 0.45), 0);
    painter.restore();
    strokeLine(painter, letters, Ink, 1.1);

    for (const QPointF& at : {QPointF(11, 12), QPointF(49, 48), QPointF(48, 11)}) {
        fillOutlined(painter, sparkle(at.x(), at.y(), 3.5), QColor(0xff, 0xff, 0xff), 0.8);
    }
    return image;
}

QImage drawBack() {
    const QRgb lavender = 0xffc9b6ea;
    QImage image(CardSize, CardSize, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawBevel(painter, lavender, CardSize, 2);

    painter.save();
    painter.setClipRect(QRectF(2, 2, CardSize - 4, CardSize - 4));
    const QColor lattice = shade(lavender, -0.09);
    for (int i = -10; i <= 10; ++i) {
        QPainterPath line;
        line.moveTo(i * 7.5, 0);
        line.lineTo(i * 7.5 + 60, 60);
        line.moveTo(i * 7.5, 60);
        line.lineTo(i * 7.5 + 60, 0);
        strokeLine(painter, line, lattice, 1);
    }
    painter.restore();
    painter.setPen(QPen(QColor(0xff, 0xff, 0xff), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(5.5, 5.5, CardSize - 11, CardSize - 11), 3, 3);

    const QPointF centre(30, 30);
    const QColor gold(0xf0, 0xc0, 0x3a);
    const QColor violet(0x5b, 0x3f, 0x9e);
    QPainterPath rays;
    for (int i = 0; i < 16; ++i) {
        const qreal a = i * Pi / 8;
        const qreal r = i % 2 == 0 ? 21 : 18;
        rays.moveTo(centre + QPointF(r * std::cos(a), r * std::sin(a)));
        rays.lineTo(centre + QPointF(14 * std::cos(a + 0.16), 14 * std::sin(a + 0.16)));
        rays.lineTo(centre + QPointF(14 * std::cos(a - 0.16), 14 * std::sin(a - 0.16)));
        rays.closeSubpath();
    }
    fillOutlined(painter, rays, gold, 1);
    fillOutlined(painter, ellipsePath(30, 30, 16, 16), gold, 1.5);
    fillOutlined(painter, ellipsePath(30, 30, 12.5, 12.5), violet, 1.2);
    QPainterPath star;
    for (int i = 0; i < 16; ++i) {
        const qreal a = -Pi / 2 + i * Pi / 8;
        const qreal r = i % 2 == 0 ? (i % 4 == 0 ? 10.5 : 7) : 3;
        const QPointF point = centre + QPointF(r * std::cos(a), r * std::sin(a));
        if (i == 0) {
            star.moveTo(point);
        } else {
            star.lineTo(point);
        }
    }
    star.closeSubpath();
    fillOutlined(painter, star, QColor(0xff, 0xf4, 0xd6), 1);
    fillOutlined(painter, ellipsePath(30, 30, 2, 2), gold, 0.8);
    return image;
}

QImage drawIcon() {
    // Drawn pixel-exact without antialiasing: at 32 and 16 pixels soft edges only blur.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QColor ink(Ink);
    const QColor lavender(0xc9, 0xb6, 0xea);
    const QColor violet(0x7a, 0x5c, 0xc0);
    const QColor orange(0xf2, 0x9a, 0x38);

    painter.fillRect(QRect(1, 1, 19, 25), ink);
    painter.fillRect(QRect(2, 2, 17, 23), lavender);
    painter.fillRect(QRect(4, 4, 13, 19), violet);
    painter.fillRect(QRect(5, 5, 11, 17), lavender);

    painter.fillRect(QRect(11, 6, 20, 25), ink);
    painter.fillRect(QRect(12, 7, 18, 23), QColor(PortraitGround));
    painter.setPen(ink);
    painter.setBrush(orange);
    painter.drawPolygon(QPolygon({QPoint(15, 17), QPoint(15, 9), QPoint(20, 13)}));
    painter.drawPolygon(QPolygon({QPoint(26, 17), QPoint(26, 9), QPoint(21, 13)}));
    painter.drawEllipse(QRect(14, 12, 13, 12));
    painter.fillRect(QRect(13, 25, 16, 5), ink);
    painter.fillRect(QRect(14, 26, 14, 4), QColor(0x7b, 0x2e, 0x5a));
    painter.fillRect(QRect(18, 16, 2, 2), ink);
    painter.fillRect(QRect(22, 16, 2, 2), ink);
    painter.fillRect(QRect(20, 19, 2, 1), QColor(0xf0, 0x7a, 0x86));
    painter.fillRect(QRect(19, 21, 4, 1), ink);
    painter.end();
    return image;
}

QImage drawBackground() {
    const int size = BackgroundSize;
    QImage image(size, size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, 200);
    sky.setColorAt(0, QColor(0x6c, 0xb8, 0xee));
    sky.setColorAt(1, QColor(0xd8, 0xf0, 0xf8));
    painter.fillRect(QRect(0, 0, size, size), sky);

    QRadialGradient glow(QPointF(320, 64), 70);
    glow.setColorAt(0, QColor(0xff, 0xf6, 0xc8, 200));
    glow.setColorAt(1, QColor(0xff, 0xf6, 0xc8, 0));
    painter.fillRect(QRect(220, 0, 206, 160), glow);
    fillOutlined(painter, ellipsePath(320, 64, 24, 24), QColor(0xff, 0xe0, 0x6a), 1.5);

    const QColor cloud(0xff, 0xff, 0xff);
    for (const QPointF& at : {QPointF(70, 48), QPointF(215, 90), QPointF(385, 135)}) {
        const QPainterPath puff = ellipsePath(at.x(), at.y(), 26, 11)
                                      .united(ellipsePath(at.x() - 14, at.y() + 2, 14, 9))
                                      .united(ellipsePath(at.x() + 6, at.y() - 8, 15, 11))
                                      .united(ellipsePath(at.x() + 20, at.y() + 2, 13, 8));
        fillOutlined(painter, puff, cloud, 1.3);
    }

    QPainterPath mountains;
    mountains.moveTo(0, 205);
    const qreal peaks[][2] = {{0, 178},   {40, 140},  {85, 170},  {140, 120}, {200, 168},
                              {250, 138}, {300, 172}, {350, 128}, {426, 176}};
    for (const auto& peak : peaks) {
        mountains.lineTo(peak[0], peak[1]);
    }
    mountains.lineTo(426, 205);
    mountains.closeSubpath();
    QLinearGradient mountainShade(0, 120, 0, 205);
    mountainShade.setColorAt(0, QColor(0x9a, 0xa6, 0xda));
    mountainShade.setColorAt(1, QColor(0xbc, 0xc6, 0xe8));
    fillOutlined(painter, mountains, mountainShade, 1.3);
    QPainterPath snow;
    for (const auto& peak : {std::pair<qreal, qreal>{140, 120}, {350, 128}, {40, 140}}) {
        snow.addPath(polygon({{peak.first, peak.second},
                              {peak.first - 13, peak.second + 13},
                              {peak.first - 5, peak.second + 10},
                              {peak.first, peak.second + 15},
                              {peak.first + 6, peak.second + 10},
                              {peak.first + 12, peak.second + 12}}));
    }
    fillOutlined(painter, snow, QColor(0xfb, 0xfb, 0xff), 1);

    QPainterPath farHills;
    farHills.moveTo(0, 426);
    farHills.lineTo(0, 205);
    farHills.cubicTo(60, 170, 150, 178, 200, 200);
    farHills.cubicTo(260, 226, 330, 188, 426, 196);
    farHills.lineTo(426, 426);
    farHills.closeSubpath();
    fillOutlined(painter, farHills, QColor(0x9c, 0xd2, 0x74), 1.4);

    drawTower(painter, 60, 196, 16, 30, QColor(0xd8, 0xd0, 0xc4), QColor(0xc0, 0x3a, 0x4a));
    drawTower(painter, 112, 196, 16, 36, QColor(0xd8, 0xd0, 0xc4), QColor(0xc0, 0x3a, 0x4a));
    fillOutlined(painter, polygon({{74, 196}, {74, 172}, {112, 172}, {112, 196}}),
                 QColor(0xcc, 0xc2, 0xb4), 1.2);
    QPainterPath battlements;
    for (int i = 0; i < 6; ++i) {
        battlements.addRect(75 + 7 * i, 167, 4, 6);
    }
    fillOutlined(painter, battlements, QColor(0xcc, 0xc2, 0xb4), 1.1);
    fillOutlined(painter, polygon({{87, 196}, {87, 184}, {93, 179}, {99, 184}, {99, 196}}),
                 QColor(0x6a, 0x46, 0x2a), 1.1);
    drawTower(painter, 87, 172, 12, 18, QColor(0xe2, 0xda, 0xce), QColor(0x5b, 0x3f, 0x9e));

    QPainterPath midHills;
    midHills.moveTo(0, 426);
    midHills.lineTo(0, 262);
    midHills.cubicTo(80, 232, 170, 238, 240, 256);
    midHills.cubicTo(300, 270, 360, 236, 426, 240);
    midHills.lineTo(426, 426);
    midHills.closeSubpath();
    fillOutlined(painter, midHills, QColor(0x7c, 0xc2, 0x5a), 1.4);

    const QColor walls[] = {QColor(0xfb, 0xf0, 0xd8), QColor(0xf4, 0xe0, 0xb8),
                            QColor(0xfa, 0xe8, 0xe0)};
    const QColor roofs[] = {QColor(0xc8, 0x50, 0x3c), QColor(0x8a, 0x5a, 0x3a),
                            QColor(0x3f, 0x6f, 0xb5)};
    const qreal houses[][4] = {{250, 258, 24, 18}, {282, 252, 20, 16}, {310, 250, 26, 20},
                               {344, 246, 20, 15}, {372, 246, 24, 18}, {220, 262, 18, 14}};
    int n = 0;
    for (const auto& house : houses) {
        drawHouse(painter, house[0], house[1], house[2], house[3], walls[n % 3], roofs[n % 3]);
        ++n;
    }
    const QColor forest(0x3f, 0x8e, 0x45);
    for (const auto& tree : {std::array<qreal, 2>{30, 262}, {180, 256}, {405, 246}, {150, 250}}) {
        drawTree(painter, tree[0], tree[1], 18, forest);
    }

    QPainterPath meadow;
    meadow.moveTo(0, 426);
    meadow.lineTo(0, 320);
    meadow.cubicTo(100, 290, 200, 300, 280, 316);
    meadow.cubicTo(340, 328, 390, 300, 426, 298);
    meadow.lineTo(426, 426);
    meadow.closeSubpath();
    QLinearGradient grass(0, 290, 0, 426);
    grass.setColorAt(0, QColor(0x66, 0xb0, 0x4c));
    grass.setColorAt(1, QColor(0x4e, 0x98, 0x3c));
    fillOutlined(painter, meadow, grass, 1.4);

    QPainterPath road;
    road.moveTo(170, 426);
    road.cubicTo(190, 380, 150, 340, 230, 310);
    road.cubicTo(260, 298, 270, 282, 262, 262);
    road.lineTo(270, 262);
    road.cubicTo(282, 284, 276, 302, 250, 316);
    road.cubicTo(200, 344, 250, 380, 250, 426);
    road.closeSubpath();
    fillOutlined(painter, road.intersected(midHills), QColor(0xea, 0xd3, 0x9c), 1.3);

    for (const auto& tree : {std::array<qreal, 2>{60, 372}, {360, 384}, {405, 350}, {20, 330}}) {
        drawTree(painter, tree[0], tree[1], 34, QColor(0x2f, 0x7e, 0x3a));
    }

    // Flowers spread on a fixed grid with a fixed jitter, so every run scatters them alike.
    const QColor petals[] = {QColor(0xff, 0xff, 0xff), QColor(0xff, 0xd4, 0x3b),
                             QColor(0xf4, 0x7e, 0xb5), QColor(0xb8, 0x9a, 0xf0)};
    unsigned seed = 12345u;
    const auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 14; ++col) {
            const qreal x = col * 31 + 8 + (next() % 20);
            const qreal y = 330 + row * 16 + (next() % 10);
            if (!meadow.contains(QPointF(x, y)) || road.contains(QPointF(x, y))) {
                continue;
            }
            const QColor petal = petals[next() % 4];
            for (int i = 0; i < 4; ++i) {
                const qreal a = i * Pi / 2;
                fillOutlined(painter,
                             ellipsePath(x + 2 * std::cos(a), y + 2 * std::sin(a), 1.7, 1.7), petal,
                             0);
            }
            fillOutlined(painter, ellipsePath(x, y, 1.2, 1.2), QColor(0xe8, 0x8a, 0x20), 0);
        }
    }
    painter.end();
    return image;
}

} // namespace art
