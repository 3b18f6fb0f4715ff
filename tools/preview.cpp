#include "tools/preview.h"

#include "tools/cards.h"
#include "windows/drawing/slot_geometry.h"

#include <QPainter>

#include <algorithm>

namespace art {

namespace {

using duomatch::BoardInsideHeight;
using duomatch::BoardInsideWidth;
using duomatch::slotLeft;
using duomatch::SlotsPerRow;
using duomatch::slotTop;

constexpr int Slots = SlotsPerRow * SlotsPerRow;

// A sunken two-pixel frame in the classic desktop style, around a card picture.
void drawSlot(QPainter& painter, int x, int y, const QImage* card) {
    const QColor shadow(0x80, 0x80, 0x80);
    const QColor darkShadow(0x40, 0x40, 0x40);
    const QColor light(0xdf, 0xdf, 0xdf);
    const QColor highlight(0xff, 0xff, 0xff);
    constexpr int size = duomatch::SlotSize;
    painter.fillRect(x, y, size, 1, shadow);
    painter.fillRect(x, y, 1, size, shadow);
    painter.fillRect(x, y + size - 1, size, 1, highlight);
    painter.fillRect(x + size - 1, y, 1, size, highlight);
    painter.fillRect(x + 1, y + 1, size - 2, 1, darkShadow);
    painter.fillRect(x + 1, y + 1, 1, size - 2, darkShadow);
    painter.fillRect(x + 1, y + size - 2, size - 2, 1, light);
    painter.fillRect(x + size - 2, y + 1, 1, size - 2, light);
    if (card != nullptr) {
        painter.drawImage(x + duomatch::SlotFrameWidth, y + duomatch::SlotFrameWidth, *card);
    }
}

void drawBoard(QPainter& painter, const std::vector<const QImage*>& cards) {
    for (int slot = 0; slot < Slots; ++slot) {
        drawSlot(painter, slotLeft(slot), slotTop(slot), cards[static_cast<std::size_t>(slot)]);
    }
}

} // namespace

QImage boardPreview(const Pictures& pictures) {
    std::vector<const QImage*> cards;
    // The faces, the two wild cards and the back.
    cards.reserve(pictures.faces.size() + 3);
    for (const QImage& face : pictures.faces) {
        cards.push_back(&face);
        cards.push_back(&face);
    }
    cards.push_back(&pictures.firstWild);
    cards.push_back(&pictures.secondWild);
    // A fixed shuffle so pairs sit apart, as in a dealt game, and the picture never changes.
    unsigned seed = 2024u;
    for (std::size_t i = cards.size() - 1; i > 0; --i) {
        seed = seed * 1664525u + 1013904223u;
        std::swap(cards[i], cards[(seed >> 8) % (i + 1)]);
    }

    QImage board(BoardInsideWidth, BoardInsideHeight, QImage::Format_RGB32);
    QPainter painter(&board);
    painter.drawImage(0, 0, pictures.background);
    drawBoard(painter, cards);
    painter.end();
    return board;
}

QImage contactSheet(const Pictures& pictures) {
    constexpr int Zoom = 3;
    constexpr int Cell = CardSize * Zoom + 8;
    std::vector<const QImage*> cards;
    // The faces, the two wild cards and the back.
    cards.reserve(pictures.faces.size() + 3);
    for (const QImage& face : pictures.faces) {
        cards.push_back(&face);
    }
    cards.push_back(&pictures.firstWild);
    cards.push_back(&pictures.secondWild);
    cards.push_back(&pictures.back);

    const int perRow = 7;
    const int cardRows = (static_cast<int>(cards.size()) + perRow - 1) / perRow;
    constexpr int IconRow = 256 + 16;
    QImage sheet(perRow * Cell + 8, cardRows * Cell + 8 + BoardInsideHeight + 16 + IconRow,
                 QImage::Format_RGB32);
    sheet.fill(QColor(0x50, 0x50, 0x58));
    QPainter painter(&sheet);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const int x = 8 + static_cast<int>(i % perRow) * Cell;
        const int y = 8 + static_cast<int>(i / perRow) * Cell;
        painter.drawImage(QRect(x, y, CardSize * Zoom, CardSize * Zoom), *cards[i]);
    }

    const int boardTop = cardRows * Cell + 16;
    QImage board(BoardInsideWidth, BoardInsideHeight, QImage::Format_RGB32);
    {
        QPainter boardPainter(&board);
        boardPainter.drawImage(0, 0, pictures.background);
        // Leave the left half of the board empty, as late in a game, to judge the background.
        for (int slot = 0; slot < Slots; ++slot) {
            if (slot % SlotsPerRow >= 3) {
                drawSlot(boardPainter, slotLeft(slot), slotTop(slot),
                         slot % 4 != 0 ? &pictures.back : nullptr);
            }
        }
    }
    painter.drawImage(8, boardTop, board);
    painter.drawImage(8 + BoardInsideWidth + 16, boardTop, boardPreview(pictures));
    // Every icon at its own size, side by side on a light and then on a dark ground.
    int iconLeft = 8;
    const int iconTop = boardTop + BoardInsideHeight + 16;
    painter.fillRect(0, iconTop - 8, sheet.width() / 2, IconRow, QColor(0xe8, 0xe8, 0xe8));
    for (const QImage& icon : pictures.icons) {
        painter.drawImage(iconLeft, iconTop, icon);
        iconLeft += icon.width() + 8;
    }
    painter.end();
    return sheet;
}

} // namespace art
