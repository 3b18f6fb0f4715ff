#pragma once

#include <Qt>

class QEvent;
class QWidget;

// What every window system asks of the windows alike: the states a window refuses, and the
// owner it is kept above.

namespace duomatch {

// For every window, to call from its changeEvent() with the states it never takes. Window
// managers offer full screen to any window, fixed size or not, and minimising to windows without
// a minimise button, which with no task-bar button to bring them back would be lost. The window
// goes back to the normal state at once, at its place and size; a window kept above an owner
// goes down only along with it, and comes back with it.
void refuseStates(QWidget* window, const QEvent* event, Qt::WindowStates refused);

constexpr Qt::WindowStates EveryStateButNormal =
    Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

// Keeps the window above its owner, so that a click on the owner does not bury it; it goes down
// and comes back with its owner (see followOwnerMinimised). Call before the window is first
// shown.
void keepAbove(QWidget* window, const QWidget* owner);

// Minimises or restores, along with their owner, the windows kept above it (and those kept
// above them in turn) that the window manager has left as they were: some leave them on
// screen beside a minimised owner. To call whenever the owner is minimised or restored.
void followOwnerMinimised(const QWidget* owner, bool minimised);

// Frees a window kept above its owner, so that it stays on screen and keeps the program running
// once its owner has closed.
void releaseFromOwner(QWidget* window);

} // namespace duomatch
