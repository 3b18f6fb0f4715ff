/*
 * Asks the X server, over the toolkit's own connection, for what the toolkit leaves out: a
 * task-bar hint on a window and the windows' true places. The connection comes from the
 * application object and is null away from X11, where each entry point then does nothing. The
 * corrector changes events in place before the toolkit reads them, so it must be constructed after
 * the application.
 */
#include "windows/desktop/x11_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>
// Last: it defines names such as Bool and None as macros.
#include <X11/Xlib.h>

#include <algorithm>

namespace duomatch {

namespace {

QNativeInterface::QX11Application* x11Application() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
}

xcb_connection_t* x11Connection() {
    auto* x11 = x11Application();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// The 0 lets the server create a name it does not know yet. A failed request gives XCB_ATOM_NONE,
// and the reply is the caller's to free.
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

bool onX11() {
    return x11Connection() != nullptr;
}

void letXlibCatchUp() {
    auto* x11 = x11Application();
    // The offscreen platform answers too, with no display.
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display != nullptr) {
        XSync(display, False);
    }
}

void keepOffTaskBar(QWidget* window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return;
    }
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskBar = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    const auto windowId = static_cast<xcb_window_t>(window->winId());
    // Replaces the whole list of states with this one atom, so a state written earlier is lost.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, windowId, state, XCB_ATOM_ATOM, 32, 1,
                        &skipTaskBar);
    // Requests wait in a buffer: without the flush, the window could be mapped before the server
    // has the property.
    xcb_flush(connection);
}

PlaceReportCorrector::PlaceReportCorrector() {
    if (onX11()) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

bool PlaceReportCorrector::nativeEventFilter(const QByteArray& eventType, void* message,
                                             qintptr* /*result*/) {
    constexpr uint8_t sentByAnotherClient = 0x80;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    // The top bit of the type marks an event sent by another client, such as the window manager;
    // the server's own reports lack it and pass unchanged.
    if (eventType != "xcb_generic_event_t" ||
        event->response_type != (XCB_CONFIGURE_NOTIFY | sentByAnotherClient)) {
        return false;
    }
    auto* report = reinterpret_cast<xcb_configure_notify_event_t*>(event);
    const QWindowList windows = QGuiApplication::topLevelWindows();
    // The handle is tested first because winId() would create a native window where there is none.
    if (std::none_of(windows.begin(), windows.end(), [report](const QWindow* window) {
            return window->handle() != nullptr && window->winId() == report->window;
        })) {
        return false;
    }
    xcb_connection_t* connection = x11Connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Translates the window's own corner (0, 0) into root coordinates, waiting for the server's
    // answer.
    const auto cookie = xcb_translate_coordinates(connection, report->window, root, 0, 0);
    xcb_translate_coordinates_reply_t* place =
        xcb_translate_coordinates_reply(connection, cookie, nullptr);
    if (place != nullptr) {
        if (place->same_screen != 0) {
            report->x = place->dst_x;
            report->y = place->dst_y;
        }
        free(place);
    }
    // False lets the toolkit go on to handle the report, corrected or not.
    return false;
}

} // namespace duomatch
