#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QtGlobal>

class QEvent;
class QWidget;

// Working round the habits of X11 window managers.

namespace duomatch {

// Keeps the window off the task bar. Window managers forget it while a window is hidden, so call
// it before every show.
void keepOffTaskBar(QWidget* window);

// For every window, to call from its changeEvent() with the states it never takes. Window
// managers offer full screen to any window, fixed size or not, and minimising to windows without
// a minimise button, which with no task-bar button to bring them back would be lost. The window
// goes back to the normal state at once, at its place and size; a window kept above an owner
// goes down only along with it, and comes back with it.
void refuseStates(QWidget* window, const QEvent* event, Qt::WindowStates refused);

constexpr Qt::WindowStates EveryStateButNormal =
    Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

// Keeps the window above its owner, so that a click on the owner does not bury it; the window
// manager minimises and restores it along with its owner. Call before the window is first shown.
void keepAbove(QWidget* window, const QWidget* owner);

// Frees a window kept above its owner, so that it stays on screen and keeps the program running
// once its owner has closed.
void releaseFromOwner(QWidget* window);

// Window managers tell a window where it is with events of their own, which the toolkit takes at
// their word, and icewm's first one is wrong for a window that asks for a state (off the task
// bar, modal) before it is first shown: as far below the window as the title bar is high. Such a
// window would locate its controls wrongly for as long as it stays still, its accessible places
// included. While this filter lives, every such report carries the place that the X server gives.
class ServerPlaces : public QAbstractNativeEventFilter {
  public:
    ServerPlaces();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};

} // namespace duomatch
