#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// The windows' layouts are written in twips (15 to the pixel) and their fonts in points at 96
// dots per inch.

namespace duomatch {

constexpr int pixels(int twips) {
    return twips / 15;
}

constexpr QRect twipRect(int left, int top, int width, int height) {
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

// A font of the given size in points, fixed in pixels so that the text fits its twip layout
// whatever the screen's resolution. The first one registers the bundled faces.
QFont pointFont(const QString& family, qreal points, bool bold = false, bool italic = false);

// Fixes the window's size and places the area below its menu bar (if any) at inside.topLeft(),
// so that this area is inside.size(). Call once, before the window is first shown.
void placeInside(QWidget* window, const QRect& inside, int menuBarHeight = 0);

// Whether the label's or button's text shows whole in its place, on its lines.
bool textFits(const QWidget* control);

// Steps the type of each label and button of the window down a pixel at a time, to no less than
// half its size, until its text fits its place: a translation, or a desktop's larger font, may
// run longer than the text the layout was made for, which fits as it stands.
void fitTexts(QWidget* window);

// A label of the window's layout, its text from the top of its place and on one line unless
// the caller wraps it.
QLabel* addLabel(QWidget* window, const QString& name, const QRect& place, const QString& text,
                 Qt::Alignment alignment = Qt::AlignLeft);

} // namespace duomatch
