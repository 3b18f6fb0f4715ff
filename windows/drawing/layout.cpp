#include "windows/drawing/layout.h"

#include "windows/drawing/fonts.h"

#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace duomatch {

namespace {

constexpr qreal PixelsPerPoint = 96.0 / 72.0;

} // namespace

QFont pointFont(const QString& family, qreal points, bool bold, bool italic) {
    // The windows name their faces only through here: the board, which names none, starts up
    // without the bundled ones.
    registerBundledFonts();
    QFont font(family);
    font.setFamilies(familiesFor(family));
    font.setPixelSize(static_cast<int>(std::lround(points * PixelsPerPoint)));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void placeInside(QWidget* window, const QRect& inside, int menuBarHeight) {
    const QRect geometry(inside.left(), inside.top() - menuBarHeight, inside.width(),
                         inside.height() + menuBarHeight);
    window->setFixedSize(geometry.size());
    window->setGeometry(geometry);
}

bool textFits(const QWidget* control) {
    const QFontMetrics metrics(control->font());
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        const QRect room = label->contentsRect();
        if (!label->wordWrap()) {
            return metrics.horizontalAdvance(label->text()) <= room.width();
        }
        const QRect needed =
            metrics.boundingRect(room, Qt::TextWordWrap | label->alignment(), label->text());
        // A line shows while its baseline is inside: the layouts let a large type's descent and
        // leading run past the label's foot.
        const int lines = (needed.height() + metrics.leading()) / metrics.lineSpacing();
        const int linesShown =
            std::max(1, (room.height() - metrics.ascent()) / metrics.lineSpacing() + 1);
        return needed.width() <= room.width() && lines <= linesShown;
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return metrics.horizontalAdvance(button->text()) <= room.width();
    }
    return true;
}

void fitTexts(QWidget* window) {
    for (QWidget* control : window->findChildren<QWidget*>()) {
        QFont font = control->font();
        if (font.pixelSize() <= 0) {
            font.setPixelSize(QFontInfo(font).pixelSize());
        }
        const int smallest = font.pixelSize() * 3 / 4;
        while (!textFits(control) && font.pixelSize() > smallest) {
            font.setPixelSize(font.pixelSize() - 1);
            control->setFont(font);
        }
    }
}

QLabel* addLabel(QWidget* window, const QString& name, const QRect& place, const QString& text,
                 Qt::Alignment alignment) {
    auto* label = new QLabel(text, window);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

} // namespace duomatch
