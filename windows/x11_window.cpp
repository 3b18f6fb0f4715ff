/*
 * Talks to the X server and to Qt's window handles to control how window managers treat the
 * program's windows. The free functions each act on one window: its task-bar state, the states it
 * refuses, and its tie to an owner. ServerPlaces instead sits in the application's native event
 * stream and corrects position reports before Qt reads them.
 */
#include "windows/x11_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <algorithm>

namespace duomatch {

namespace {

// Waits for the server's answer. The 0 asks it to create the atom if it does not exist yet; the
// reply is allocated by xcb and must be freed here.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (reply == nullptr) {
        return XCB_ATOM_NONE;
    }
    const xcb_atom_t atom = reply->atom;
    free(reply);
    return atom;
}

} // namespace

// Does nothing when Qt is not running on X11, as there is then no connection.
void keepOffTaskBar(QWidget* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return;
    }
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskBar = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    // winId() creates the native window if there is none yet, so the property can be set before
    // the first show.
    const auto windowId = static_cast<xcb_window_t>(window->winId());
    // Replacing leaves this atom as the property's only entry, so states put there earlier are
    // dropped.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, windowId, state, XCB_ATOM_ATOM, 32, 1,
                        &skipTaskBar);
    xcb_flush(connection);
}

void refuseStates(QWidget* window, const QEvent* event, Qt::WindowStates refused) {
    // The window manager minimises and restores a window kept above an owner along with it.
    if (window->windowHandle() != nullptr && window->windowHandle()->transientParent() != nullptr) {
        refused &= ~Qt::WindowMinimized;
    }
    // Only refused states are cleared: an owned window both minimised and full screen loses full
    // screen but stays minimised. The change is queued to run after the current event, and is
    // dropped if the window is destroyed first. The state change it causes ends here, with no
    // refused state left.
    if (event->type() != QEvent::WindowStateChange || !(window->windowState() & refused)) {
        return;
    }
    // Through the window state alone: showing the window again would write its task-bar state
    // afresh over the _NET_WM_STATE that the window manager keeps, and drop the modal mark.
    QMetaObject::invokeMethod(
        window, [window, refused] { window->setWindowState(window->windowState() & ~refused); },
        Qt::QueuedConnection);
}

// winId() is called for its side effect: without a native window, windowHandle() could be null.
// The owner needs its own handle already, or no tie is made.
void keepAbove(QWidget* window, const QWidget* owner) {
    window->winId();
    window->windowHandle()->setTransientParent(owner->windowHandle());
}

void releaseFromOwner(QWidget* window) {
    window->windowHandle()->setTransientParent(nullptr);
}

// The application object must exist by now. Qt removes the filter when this object is destroyed.
ServerPlaces::ServerPlaces() {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool ServerPlaces::nativeEventFilter(const QByteArray& eventType, void* message,
                                     qintptr* /*result*/) {
    // X sets this top bit on events sent by a client; the server's own reports lack it and pass
    // unchanged.
    constexpr uint8_t sentByAnotherClient = 0x80;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    if (eventType != "xcb_generic_event_t" ||
        event->response_type != (XCB_CONFIGURE_NOTIFY | sentByAnotherClient)) {
        return false;
    }
    auto* report = reinterpret_cast<xcb_configure_notify_event_t*>(event);
    const QWindowList windows = QGuiApplication::topLevelWindows();
    // handle() is checked first because winId() would create a native window for one that has
    // none.
    if (std::none_of(windows.begin(), windows.end(), [report](const QWindow* window) {
            return window->handle() != nullptr && window->winId() == report->window;
        })) {
        return false;
    }
    xcb_connection_t* connection =
        qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Asks where the window's own corner (0, 0) lies on the root window, which is the place of its
    // inside, without the frame.
    const auto cookie = xcb_translate_coordinates(connection, report->window, root, 0, 0);
    xcb_translate_coordinates_reply_t* place =
        xcb_translate_coordinates_reply(connection, cookie, nullptr);
    if (place != nullptr) {
        if (place->same_screen != 0) {
            // The event is corrected in place and false lets Qt go on to handle it: a reported y
            // of 124 becomes 100 if the server says 100. If the query fails, the report stays as
            // it came.
            report->x = place->dst_x;
            report->y = place->dst_y;
        }
        free(place);
    }
    return false;
}

} // namespace duomatch
