#include "tools/icon.h"

#include "tools/paths.h"
#include "tools/portrait.h"

namespace art {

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

} // namespace art
