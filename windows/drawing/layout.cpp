#include "windows/drawing/layout.h"

#include "windows/drawing/fonts.h"

#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTextLayout>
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

namespace {

// Each line of the label's wrapped text is shown while it lies inside the label, its face's
// descent included, and no button of the window lies over it. The first line alone may run past
// the label's foot: a large type's descent and leading do. The lines are laid out as the painter
// lays out a label's text, with the height each takes in the faces that draw it.
bool wrappedTextFits(const QLabel* label, const QFontMetrics& metrics) {
    const QRect room = label->contentsRect();
    QList<QRect> covered;
    for (const QPushButton* button :
         label->parentWidget()->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!button->isHidden()) {
            covered.append(QRect(label->mapFromParent(button->pos()), button->size()));
        }
    }
    QTextLayout layout(label->text(), label->font());
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrapping);
    layout.beginLayout();
    bool fits = true;
    qreal top = room.top();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        const QRect drawn =
            QRectF(room.left(), top, line.naturalTextWidth(), line.height()).toAlignedRect();
        const bool uncovered =
            std::none_of(covered.begin(), covered.end(),
                         [&drawn](const QRect& button) { return button.intersects(drawn); });
        const bool inside = drawn.bottom() <= room.bottom() || top == room.top();
        fits = fits && drawn.width() <= room.width() && inside && uncovered;
        top += line.height() + metrics.leading();
    }
    layout.endLayout();
    return fits;
}

} // namespace

bool textFits(const QWidget* control) {
    const QFontMetrics metrics(control->font());
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->wordWrap()
                   ? wrappedTextFits(label, metrics)
                   : metrics.horizontalAdvance(label->text()) <= label->contentsRect().width();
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
