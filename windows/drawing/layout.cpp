#include "windows/drawing/layout.h"

#include "windows/drawing/fonts.h"

#include <QGlyphRun>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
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
    // With the inside at top 100 and a menu bar 20 high, the window starts at 80 and is 20 taller,
    // so the inside stays at 100.
    const QRect geometry(inside.left(), inside.top() - menuBarHeight, inside.width(),
                         inside.height() + menuBarHeight);
    window->setFixedSize(geometry.size());
    window->setGeometry(geometry);
}

namespace {

// Whether every glyph of the line that a face other than the label's own draws has its ink
// above the foot.
bool standInsInside(const QTextLine& line, const QString& ownFace, qreal foot) {
    const QList<QGlyphRun> runs = line.glyphRuns();
    for (const QGlyphRun& run : runs) {
        const QRawFont face = run.rawFont();
        if (face.familyName().compare(ownFace, Qt::CaseInsensitive) == 0) {
            continue;
        }
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        for (qsizetype index = 0; index < glyphs.size(); ++index) {
            if (face.boundingRect(glyphs.at(index)).translated(places.at(index)).bottom() > foot) {
                return false;
            }
        }
    }
    return true;
}

// Each line of the label's wrapped text is shown while it lies inside the label, its face's
// descent included, and no button of the window lies over it. The first line alone may run the
// descent and leading of the label's own face past the label's foot, as a large type does in
// the layouts; a face that stands in for it must show whole. The lines are laid out as the
// painter lays out a label's text, with the height each takes in the faces that draw it.
bool wrappedTextFits(const QLabel* label, const QFontMetrics& metrics) {
    const QRect room = label->contentsRect();
    QList<QRect> covered;
    for (const QPushButton* button :
         label->parentWidget()->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!button->isHidden()) {
            covered.append(QRect(label->mapFromParent(button->pos()), button->size()));
        }
    }
    const QString ownFace = QFontInfo(label->font()).family();
    QTextLayout layout(label->text(), label->font());
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrapping);
    layout.beginLayout();
    bool fits = true;
    qreal top = room.top();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        line.setPosition(QPointF(room.left(), top));
        const QRect drawn =
            QRectF(room.left(), top, line.naturalTextWidth(), line.height()).toAlignedRect();
        const bool uncovered =
            std::none_of(covered.begin(), covered.end(),
                         [&drawn](const QRect& button) { return button.intersects(drawn); });
        bool inside = drawn.bottom() <= room.bottom();
        if (top == room.top()) {
            inside = top + line.ascent() <= room.bottom() + 1 &&
                     standInsInside(line, ownFace, room.bottom() + 1);
        }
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
        const int smallest = font.pixelSize() / 2;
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
    // Without a vertical flag Qt would centre the text in its place.
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

} // namespace duomatch
