#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QtGlobal>

class QWidget;

// What only an X11 display has: the task-bar flag, the true places of the windows, through the
// program's own connection to the X server, and Xlib's notes. On any other platform these do
// nothing.

namespace duomatch {

// Whether the windows are on an X11 display (under a Wayland desktop, through its XWayland).
bool onX11();

// The toolkit names each window through Xlib as well, and Xlib keeps a note of every request it
// sends until it next reads a reply from the X server, which it never does while the toolkit
// reads the connection itself: each window opened would leave its notes for the rest of the
// program's life. Waits for one reply through Xlib, which drops them; for a window's end.
void letXlibCatchUp();

// Keeps the window off the task bar. Window managers forget it while a window is hidden, so call
// it before every show.
void keepOffTaskBar(QWidget* window);

// Window managers tell a window where it is with events of their own, which the toolkit takes at
// their word, and icewm's first one is wrong for a window that asks for a state (off the task
// bar, modal) before it is first shown: as far below the window as the title bar is high. Such a
// window would locate its controls wrongly for as long as it stays still, its accessible places
// included. While this filter lives, every such report carries the place that the X server gives.
class PlaceReportCorrector : public QAbstractNativeEventFilter {
  public:
    PlaceReportCorrector();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};

// The toolkit passes the focus that a window blocked by a modal window is given, or loses, on
// to the modal window, by asking the window manager to activate it; mutter restores a window it
// activates along with every window it is kept above. Minimising the board, mutter gives the
// focus to Score, which loses it again as it goes down with the board: the board would come
// straight back up. The toolkit also activates a window that is clicked on, and mutter keeps a
// minimised window where it was, unseen, on its XWayland, in the way of clicks on the desktop
// there. While this filter lives, the focus that a blocked window is given or loses while the
// modal window's owner is minimised goes no further, and a click on a minimised window, or on
// one kept above a minimised window, does not reach it.
class MinimisedOwnerGuard : public QAbstractNativeEventFilter {
  public:
    MinimisedOwnerGuard();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};

} // namespace duomatch
