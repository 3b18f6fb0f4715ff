#include "windows/desktop/platform_choice.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>

namespace duomatch {

namespace {

bool x11DisplayAnswers() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reached;
}

// Where a Wayland client looks for its compositor, as the Wayland library finds it: the socket
// WAYLAND_DISPLAY names (wayland-0 unless set), in XDG_RUNTIME_DIR unless it is a path.
QByteArray waylandSocketPath() {
    QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty()) {
        name = QByteArrayLiteral("wayland-0");
    }
    if (name.startsWith('/')) {
        return name;
    }
    const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    return folder.isEmpty() ? QByteArray() : folder + '/' + name;
}

// Whether the variable asks for a scale below 1: a factor, or a list of them, each perhaps after
// a screen's name and "=".
bool asksForScaleBelowOne(const char* variable) {
    const QByteArrayList factors = qgetenv(variable).split(';');
    return std::any_of(factors.begin(), factors.end(), [](const QByteArray& entry) {
        bool isNumber = false;
        const double factor = entry.mid(entry.indexOf('=') + 1).trimmed().toDouble(&isNumber);
        return isNumber && factor < 1;
    });
}

bool waylandCompositorAnswers() {
    // A socket handed over by whoever started the game is the compositor's already.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) {
        return true;
    }
    const QByteArray path = waylandSocketPath();
    sockaddr_un address{};
    if (path.isEmpty() || static_cast<size_t>(path.size()) >= sizeof(address.sun_path)) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    const int endpoint = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (endpoint < 0) {
        return false;
    }
    // A compositor that has ended can leave its socket behind: only one that listens answers.
    const bool answered =
        connect(endpoint, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(endpoint);
    return answered;
}

} // namespace

void preferX11() {
    // The toolkit tries the platforms of the list in turn, and takes the first that starts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
    }
}

bool graphicalSessionReachable() {
    const QByteArrayList platforms = qgetenv("QT_QPA_PLATFORM").split(';');
    return std::any_of(platforms.begin(), platforms.end(), [](const QByteArray& platform) {
        // A platform's name may carry options after a colon.
        const QByteArray name = platform.split(':').constFirst().trimmed();
        return name == "xcb" ? x11DisplayAnswers()
                             : !name.startsWith("wayland") || waylandCompositorAnswers();
    });
}

bool dropScalesBelowOne() {
    bool dropped = false;
    for (const char* variable : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
        if (asksForScaleBelowOne(variable)) {
            qunsetenv(variable);
            dropped = true;
        }
    }
    return dropped;
}

bool screenColoursPaintable() {
    constexpr int FewestBitsPainted = 15;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr || screen->depth() >= FewestBitsPainted;
}

} // namespace duomatch
