#include "tools/icon.h"

#include "tools/cards.h"
#include "tools/paths.h"
#include "tools/portrait.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <vector>

namespace art {

namespace {

// Up to this size the icon is drawn pixel by pixel.
constexpr int LargestPixelIcon = 32;
// From this size on the face card shows the mayor's own portrait.
constexpr int PortraitIcon = 128;

// Each icon drawn pixel by pixel, as a picture in text with one character a pixel: "." clear,
// "#" ink, "L" lavender and "V" violet for the back, "G" the portraits' ground, "o" the mayor's
// orange fur, "P" his pink nose and "p" his purple jacket.
// clang-format off
const std::vector<const char*> Icon16{
    "##########......",
    "#LLLLLLLL#......",
    "#LVV############",
    "#LVL#GGGGGGGGGG#",
    "#LVL#G#GGGGGG#G#",
    "#LVL#G##GGGG##G#",
    "#LVL#G#o####o#G#",
    "#LVL#G#oooooo#G#",
    "#LVL#G#o#oo#o#G#",
    "#LVL#G#ooPPoo#G#",
    "#LVV#GG#oooo#GG#",
    "#LLL#GGG####GGG#",
    "#####G########G#",
    "....#G#pppppp#G#",
    "....#G#pppppp#G#",
    "....############",
};

const std::vector<const char*> Icon22{
    "......................",
    ".#############........",
    ".#LLLLLLLLLLL#........",
    ".#LVVVVVVVVVL#........",
    ".#LVLLLL#############.",
    ".#LVLLLL#GGGGGGGGGGG#.",
    ".#LVLLLL#G#GGGGGGG#G#.",
    ".#LVLLLL#G##GGGGG##G#.",
    ".#LVLLLL#G#o#GGG#o#G#.",
    ".#LVLLLL#G#oo###oo#G#.",
    ".#LVLLLL#G#ooooooo#G#.",
    ".#LVLLLL#G#o#ooo#o#G#.",
    ".#LVLLLL#G#o#ooo#o#G#.",
    ".#LVLLLL#G#oooPooo#G#.",
    ".#LVLLLL#G#oo###oo#G#.",
    ".#LVVVVV#GG#ooooo#GG#.",
    ".#LLLLLL#GGG#####GGG#.",
    ".########G#########G#.",
    "........#G#ppppppp#G#.",
    "........#G#ppppppp#G#.",
    "........#############.",
    "......................",
};

const std::vector<const char*> Icon24{
    "........................",
    ".##############.........",
    ".#LLLLLLLLLLLL#.........",
    ".#LVVVVVVVVVVL#.........",
    ".#LVLLLL###############.",
    ".#LVLLLL#GGGGGGGGGGGGG#.",
    ".#LVLLLL#GG#GGGGGGG#GG#.",
    ".#LVLLLL#GG##GGGGG##GG#.",
    ".#LVLLLL#GG#o#GGG#o#GG#.",
    ".#LVLLLL#GG#oo###oo#GG#.",
    ".#LVLLLL#G#ooooooooo#G#.",
    ".#LVLLLL#G#oo#ooo#oo#G#.",
    ".#LVLLLL#G#oo#ooo#oo#G#.",
    ".#LVLLLL#G#ooooooooo#G#.",
    ".#LVLLLL#G#ooooPoooo#G#.",
    ".#LVLLLL#G#ooo###ooo#G#.",
    ".#LVLLLL#GG#ooooooo#GG#.",
    ".#LVVVVV#GGG#######GGG#.",
    ".#LLLLLL#GGGGGGGGGGGGG#.",
    ".########G###########G#.",
    "........#G#ppppppppp#G#.",
    "........#G#ppppppppp#G#.",
    "........###############.",
    "........................",
};

const std::vector<const char*> Icon32{
    "................................",
    ".###################............",
    ".#LLLLLLLLLLLLLLLLL#............",
    ".#LLLLLLLLLLLLLLLLL#............",
    ".#LLVVVVVVVVVVVVVLL#............",
    ".#LLVLLLLLLLLLLLVLL#............",
    ".#LLVLLLLLL####################.",
    ".#LLVLLLLLL#GGGGGGGGGGGGGGGGGG#.",
    ".#LLVLLLLLL#GGGGGGGGGGGGGGGGGG#.",
    ".#LLVLLLLLL#GGG#GGGGGGGGG##GGG#.",
    ".#LLVLLLLLL#GGG###GGGGGG#o#GGG#.",
    ".#LLVLLLLLL#GGG#oo#GGGG#oo#GGG#.",
    ".#LLVLLLLLL#GGG#oo######oo#GGG#.",
    ".#LLVLLLLLL#GGG###oooooo###GGG#.",
    ".#LLVLLLLLL#GGG#oooooooooo#GGG#.",
    ".#LLVLLLLLL#GG#oooooooooooo#GG#.",
    ".#LLVLLLLLL#GG#ooo##oo##ooo#GG#.",
    ".#LLVLLLLLL#GG#ooo##oo##ooo#GG#.",
    ".#LLVLLLLLL#GG#oooooooooooo#GG#.",
    ".#LLVLLLLLL#GG#oooooPPooooo#GG#.",
    ".#LLVLLLLLL#GG#oooooooooooo#GG#.",
    ".#LLVLLLLLL#GG#oooo####oooo#GG#.",
    ".#LLVVVVVVV#GGG#oooooooooo#GGG#.",
    ".#LLLLLLLLL#GGGG##oooooo##GGGG#.",
    ".#LLLLLLLLL#GGGGGG######GGGGGG#.",
    ".###########G################G#.",
    "...........#G#pppppppppppppp#G#.",
    "...........#G#pppppppppppppp#G#.",
    "...........#G#pppppppppppppp#G#.",
    "...........#G#pppppppppppppp#G#.",
    "...........####################.",
    "................................",
};
// clang-format on

QRgb colourOf(char pixel) {
    switch (pixel) {
    case '#':
        return Ink.rgb();
    case 'L':
        return BackGround;
    case 'V':
        return qRgb(0x7a, 0x5c, 0xc0);
    case 'G':
        return PortraitGround;
    case 'o':
        return qRgb(0xf2, 0x9a, 0x38);
    case 'P':
        return qRgb(0xf0, 0x7a, 0x86);
    case 'p':
        return qRgb(0x7b, 0x2e, 0x5a);
    default:
        return qRgba(0, 0, 0, 0);
    }
}

// Pixel-exact: at these sizes soft edges only blur.
QImage drawPixelIcon(const std::vector<const char*>& rows) {
    const int size = static_cast<int>(rows.size());
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            image.setPixel(x, y, colourOf(rows[static_cast<std::size_t>(y)][x]));
        }
    }
    return image;
}

const Character& mayor() {
    return cast().back();
}

// A card of the large icon: an outline as thick as the portrait's own outlines round the card's
// inside, whose edges all lie on whole pixels so that the icon needs no partial transparency.
QRect drawCardOutline(QPainter& painter, const QRect& card, int outline) {
    painter.fillRect(card, Ink);
    return card.adjusted(outline, outline, -outline, -outline);
}

void drawBackCard(QPainter& painter, const QRect& inside) {
    painter.fillRect(inside, QColor(BackGround));
    painter.save();
    painter.setClipRect(inside);
    painter.translate(inside.topLeft());
    const qreal unit = inside.width() / static_cast<qreal>(CardSize);
    painter.scale(unit, unit);
    paintBackDesign(painter, inside.height() / unit, 0);
    painter.restore();
}

// The portrait fills the card's height; the card cuts off its shoulders at the sides.
void drawFaceCard(QPainter& painter, const QRect& inside) {
    painter.fillRect(inside, QColor(PortraitGround));
    painter.save();
    painter.setClipRect(inside);
    const qreal unit = inside.height() / static_cast<qreal>(CardSize);
    painter.translate(inside.left() + (inside.width() - CardSize * unit) / 2, inside.top());
    painter.scale(unit, unit);
    paintPortrait(painter, mayor());
    painter.restore();
}

// The mayor as on the pixel-drawn icons, drawn smoothly: at these sizes his portrait's fine lines
// would be thinner than a pixel. Placed in units of the card's inside at 32 pixels, 18 x 23.
void drawSimpleMayor(QPainter& painter, const QRect& inside) {
    painter.save();
    painter.setClipRect(inside);
    painter.translate(inside.topLeft());
    const qreal unit = inside.width() / 18.0;
    painter.scale(unit, unit);
    const qreal line = 0.8;
    const QColor orange(0xf2, 0x9a, 0x38);
    QPainterPath jacket;
    jacket.moveTo(1.5, 23.6);
    jacket.cubicTo(1.5, 19.6, 4, 18.4, 9, 18.4);
    jacket.cubicTo(14, 18.4, 16.5, 19.6, 16.5, 23.6);
    jacket.closeSubpath();
    fillOutlined(painter, jacket, QColor(0x7b, 0x2e, 0x5a), line);
    const QPainterPath bow = polygon({{9, 19.4}, {6.6, 18.2}, {6.6, 20.6}});
    fillOutlined(painter, bow.united(QTransform(-1, 0, 0, 1, 18, 0).map(bow)),
                 QColor(0xd4, 0x2a, 0x3a), line * 0.8);
    const QPainterPath ear = polygon({{3.4, 9.5}, {3.2, 1.6}, {7.6, 5.8}});
    fillOutlined(painter, ear.united(QTransform(-1, 0, 0, 1, 18, 0).map(ear)), orange, line);
    fillOutlined(painter, ellipsePath(9, 11.3, 6.4, 5.9), orange, line);
    for (const qreal x : {6.9, 11.1}) {
        fillOutlined(painter, ellipsePath(x, 10.3, 1.0, 1.25), Ink, 0);
        fillOutlined(painter, ellipsePath(x + 0.3, 9.9, 0.35, 0.35), QColor(Qt::white), 0);
    }
    fillOutlined(painter, ellipsePath(9, 12.6, 0.95, 0.6), QColor(0xf0, 0x7a, 0x86), 0);
    strokeLine(painter, curve({7.6, 14.2}, {9, 15.4}, {10.4, 14.2}), Ink, line * 0.8);
    painter.restore();
}

} // namespace

void paintSmoothIcon(QPainter& painter, int size) {
    painter.setRenderHint(QPainter::Antialiasing);
    // The cards lie where they lie on the 32 pixel icon.
    const qreal unit = size / static_cast<qreal>(LargestPixelIcon);
    const auto place = [unit](qreal x, qreal y, qreal width, qreal height) {
        return QRect(qRound(x * unit), qRound(y * unit), qRound(width * unit),
                     qRound(height * unit));
    };
    const int outline = std::max(1, qRound(unit * 0.6));
    drawBackCard(painter, drawCardOutline(painter, place(1, 1, 19, 25), outline));
    const QRect face = drawCardOutline(painter, place(11, 6, 20, 25), outline);
    if (size < PortraitIcon) {
        painter.fillRect(face, QColor(PortraitGround));
        drawSimpleMayor(painter, face);
    } else {
        drawFaceCard(painter, face);
    }
}

QImage drawIcon(int size) {
    for (const std::vector<const char*>* rows : {&Icon16, &Icon22, &Icon24, &Icon32}) {
        if (static_cast<int>(rows->size()) == size) {
            return drawPixelIcon(*rows);
        }
    }
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintSmoothIcon(painter, size);
    return image;
}

int iconColours(int size) {
    return size <= LargestPixelIcon ? 16 : 256;
}

} // namespace art
