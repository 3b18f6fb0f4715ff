#pragma once

class QEvent;
class QWidget;

// Working round the habits of X11 window managers.

namespace duomatch {

// Keeps the window off the task bar. Window managers forget it while a window is hidden, so call
// it before every show.
void keepOffTaskBar(QWidget* window);

// For a window without a minimise button, to call from its changeEvent(). Window managers put
// the button there all the same, and such a window, often with no task-bar button to bring it
// back, would be lost: it puts itself back on screen.
void undoMinimising(QWidget* window, const QEvent* event);

} // namespace duomatch
