/*
 * Turns the layouts' measures into Qt fonts, window geometry and labels.
 */
#include "windows/drawing/layout.h"

#include "windows/drawing/fonts.h"

#include <QLabel>
#include <QWidget>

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
    // 12 points become 16 pixels; 10 points, 13.33 pixels, round to 13.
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
