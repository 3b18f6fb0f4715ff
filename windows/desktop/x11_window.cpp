/*
 * Talks to the X server directly for what the toolkit leaves out, over the toolkit's own
 * connection. Two native event filters see events before the toolkit does: one rewrites the
 * position in reports of a window's place, the other swallows clicks and focus changes that
 * concern a minimised group of windows. Both rest on the small lookups at the top, which map X ids
 * to toolkit windows and read the window manager's state. Off X11 the filters are not installed
 * and the other calls do nothing.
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
#include <cstddef>
#include <cstring>

namespace duomatch {

namespace {

QNativeInterface::QX11Application* x11Application() {
    // Needs the application object to exist; the result is null on a platform without this
    // interface.
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
}

xcb_connection_t* x11Connection() {
    auto* x11 = x11Application();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    // The 0 has the server create the atom if it does not exist yet. Each call waits for a reply,
    // so callers put cheaper tests first.
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (reply == nullptr) {
        return XCB_ATOM_NONE;
    }
    const xcb_atom_t atom = reply->atom;
    free(reply);
    return atom;
}

QWindow* topLevelWindow(xcb_window_t id) {
    const QWindowList windows = QGuiApplication::topLevelWindows();
    const auto found = std::find_if(windows.begin(), windows.end(), [id](const QWindow* window) {
        // The handle is tested first because winId() would create a native window for one that has
        // none yet.
        return window->handle() != nullptr && window->winId() == id;
    });
    return found != windows.end() ? *found : nullptr;
}

// The window that the focus given to this window would be passed on to, if any.
const QWindow* blockingModalWindow(const QWindow* window) {
    QWindow* modal = QGuiApplication::modalWindow();
    // A window is not blocked by itself, nor by a modal window it belongs to. Transient parents
    // count, so a dialog kept above the modal one still gets its focus.
    if (modal == nullptr || modal == window ||
        modal->isAncestorOf(window, QWindow::IncludeTransients)) {
        return nullptr;
    }
    return modal;
}

// The window that this one is kept above, and so on up: the one that minimises them all.
xcb_window_t topOwner(const QWindow* window) {
    // A window without a transient parent is its own top owner.
    while (window->transientParent() != nullptr) {
        window = window->transientParent();
    }
    return static_cast<xcb_window_t>(window->winId());
}

bool iconic(xcb_connection_t* connection, xcb_window_t window) {
    constexpr uint32_t iconicState = 3;
    const xcb_atom_t wmState = internAtom(connection, "WM_STATE");
    // Reads one 32-bit word, the state at the start of the property. Where the property is missing
    // the value has length 0, and the window counts as not iconic.
    const auto cookie = xcb_get_property(connection, 0, window, wmState, wmState, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (reply == nullptr) {
        return false;
    }
    const bool result = xcb_get_property_value_length(reply) >= 4 &&
                        *static_cast<const uint32_t*>(xcb_get_property_value(reply)) == iconicState;
    free(reply);
    return result;
}

// The window whose focus the event changes: the focus given or taken, or the window manager's
// offer of it to a window that takes the focus by itself.
xcb_window_t focusChangedWindow(xcb_connection_t* connection, const xcb_generic_event_t* event) {
    constexpr uint8_t sentByAnotherClient = 0x80;
    // Events sent by another client carry the top bit, as the window manager's messages do: 0x80 +
    // 33 becomes 33, XCB_CLIENT_MESSAGE, once it is masked off.
    switch (event->response_type & ~sentByAnotherClient) {
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT:
        // Focus-in and focus-out events share one layout, so one cast serves both.
        return reinterpret_cast<const xcb_focus_in_event_t*>(event)->event;
    case XCB_CLIENT_MESSAGE: {
        const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (message->format == 32 && message->type == internAtom(connection, "WM_PROTOCOLS") &&
            message->data.data32[0] == internAtom(connection, "WM_TAKE_FOCUS")) {
            return message->window;
        }
        return XCB_WINDOW_NONE;
    }
    default:
        return XCB_WINDOW_NONE;
    }
}

uint8_t inputExtension(xcb_connection_t* connection) {
    // Asked once and kept for the life of the program, since this runs for event after event. 0
    // means that the server lacks the extension.
    static const uint8_t opcode = [connection] {
        const char name[] = "XInputExtension";
        const auto cookie = xcb_query_extension(connection, sizeof name - 1, name);
        xcb_query_extension_reply_t* reply = xcb_query_extension_reply(connection, cookie, nullptr);
        const uint8_t major = reply != nullptr && reply->present != 0 ? reply->major_opcode : 0;
        free(reply);
        return major;
    }();
    return opcode;
}

// The window that a press or release of a mouse button is on, through the core protocol or
// through XInput 2, where the toolkit takes them from.
xcb_window_t clickedWindow(xcb_connection_t* connection, const xcb_generic_event_t* event) {
    constexpr uint8_t sentByAnotherClient = 0x80;
    switch (event->response_type & ~sentByAnotherClient) {
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
        return reinterpret_cast<const xcb_button_press_event_t*>(event)->event;
    case XCB_GE_GENERIC: {
        constexpr uint16_t buttonPress = 4;
        constexpr uint16_t buttonRelease = 5;
        // Where the XInput 2 protocol puts the window in its device events.
        constexpr std::size_t windowOffset = 24;
        const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
        // Event numbers 4 and 5 mean something only within their own extension, so its opcode must
        // match. Testing for 0 first keeps a missing extension from matching.
        if (generic->extension == 0 || generic->extension != inputExtension(connection) ||
            (generic->event_type != buttonPress && generic->event_type != buttonRelease)) {
            return XCB_WINDOW_NONE;
        }
        xcb_window_t window = XCB_WINDOW_NONE;
        // Copied as bytes because the core headers have no struct for this event. The four bytes
        // from 24 to 27 lie before byte 32, where xcb inserts its full sequence number.
        std::memcpy(&window, reinterpret_cast<const char*>(event) + windowOffset, sizeof window);
        return window;
    }
    default:
        return XCB_WINDOW_NONE;
    }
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
        // Sends what Xlib has buffered and waits until the server has handled it; False keeps the
        // events already queued.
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
    // winId() creates the native window if need be, so the property can be set before the window
    // is first mapped.
    const auto windowId = static_cast<xcb_window_t>(window->winId());
    // Replaces the whole list of states with this one entry, so any state to be kept with it has
    // to be written afterwards.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, windowId, state, XCB_ATOM_ATOM, 32, 1,
                        &skipTaskBar);
    xcb_flush(connection);
}

PlaceReportCorrector::PlaceReportCorrector() {
    // The application object must already exist, as the filter is installed on it.
    if (onX11()) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

bool PlaceReportCorrector::nativeEventFilter(const QByteArray& eventType, void* message,
                                             qintptr* /*result*/) {
    constexpr uint8_t sentByAnotherClient = 0x80;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    // Compares the whole byte, top bit included, so that only reports sent by the window manager
    // match. Those that come from the server itself pass unchanged.
    if (eventType != "xcb_generic_event_t" ||
        event->response_type != (XCB_CONFIGURE_NOTIFY | sentByAnotherClient)) {
        return false;
    }
    auto* report = reinterpret_cast<xcb_configure_notify_event_t*>(event);
    if (topLevelWindow(report->window) == nullptr) {
        return false;
    }
    xcb_connection_t* connection = x11Connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Asks where the window's own corner (0, 0) lies on the root window. If it is at (100, 120),
    // the report leaves here with x 100 and y 120, whatever it said before.
    const auto cookie = xcb_translate_coordinates(connection, report->window, root, 0, 0);
    xcb_translate_coordinates_reply_t* place =
        xcb_translate_coordinates_reply(connection, cookie, nullptr);
    if (place != nullptr) {
        // On another screen than this root the translated place means nothing, and the report
        // keeps its own.
        if (place->same_screen != 0) {
            report->x = place->dst_x;
            report->y = place->dst_y;
        }
        free(place);
    }
    // False even after a correction: the toolkit must still handle the event, now with the new
    // numbers.
    return false;
}

MinimisedOwnerGuard::MinimisedOwnerGuard() {
    if (onX11()) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

bool MinimisedOwnerGuard::nativeEventFilter(const QByteArray& eventType, void* message,
                                            qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    xcb_connection_t* connection = x11Connection();
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const xcb_window_t clicked = clickedWindow(connection, event);
    // Returning true keeps the event from the toolkit. Press and release are judged alike, by
    // whether the topmost owner is iconic; clicks on windows that are not the toolkit's top-level
    // ones pass through.
    if (clicked != XCB_WINDOW_NONE) {
        const QWindow* window = topLevelWindow(clicked);
        return window != nullptr && iconic(connection, topOwner(window));
    }
    // Without a modal window no focus is passed on, and leaving here spares the atom lookups
    // below.
    if (QGuiApplication::modalWindow() == nullptr) {
        return false;
    }
    const xcb_window_t focused = focusChangedWindow(connection, event);
    const QWindow* window = focused != XCB_WINDOW_NONE ? topLevelWindow(focused) : nullptr;
    const QWindow* modal = window != nullptr ? blockingModalWindow(window) : nullptr;
    // Swallows the focus change only if a modal window blocks the focused one and that modal
    // window's topmost owner is minimised. With the owner on screen, the toolkit passes the focus
    // on as usual.
    return modal != nullptr && iconic(connection, topOwner(modal));
}

} // namespace duomatch
