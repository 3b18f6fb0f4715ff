#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QEvent;
class QWidget;

// Helpers shared by every window of the game: layouts are written in twips (15 to the pixel),
// fonts in points at 96 dots per inch, and a few window-manager habits need working round.

namespace duomatch {

constexpr int pixels(int twips) {
    return twips / 15;
}

constexpr QRect twipRect(int left, int top, int width, int height) {
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

// A font of the given size in points, fixed in pixels so that the text fits its twip layout
// whatever the screen's resolution.
QFont pointFont(const QString& family, qreal points, bool bold = false, bool italic = false);

// Fixes the window's size and places the area below its menu bar (if any) at inside.topLeft(),
// so that this area is inside.size(). Call once, before the window is first shown.
void placeInside(QWidget* window, const QRect& inside, int menuBarHeight = 0);

// Keeps the window off the task bar. Window managers forget it while a window is hidden, so call
// it before every show.
void keepOffTaskBar(QWidget* window);

// For a window without a minimise button, to call from its changeEvent(). Window managers put
// the button there all the same, and such a window, often with no task-bar button to bring it
// back, would be lost: it puts itself back on screen.
void undoMinimising(QWidget* window, const QEvent* event);

} // namespace duomatch
