#include "windows/desktop/platform_choice.h"
#include "windows/language/messages.h"
#include "windows/program.h"

#include <QApplication>

#include <cstdio>

int main(int /*argc*/, char** argv) {
    // Desktops tie the running windows to the menu entry by this one id: the toolkit gives it to
    // every window as its X11 class and as its Wayland application id.
    QApplication::setApplicationName(QStringLiteral(DUOMATCH_APP_ID));
    QApplication::setDesktopFileName(QStringLiteral(DUOMATCH_APP_ID));
    duomatch::preferX11();
    if (!duomatch::graphicalSessionReachable()) {
        const QString noDisplay = duomatch::translated(
            "Program",
            "Duomatch needs a graphical session, and none answers here (DISPLAY is not "
            "set, or no X server runs at it): start it from a terminal of your desktop.");
        std::fprintf(stderr, "%s\n", noDisplay.toUtf8().constData());
        return 1;
    }
    // The game takes no command line, not even the toolkit's own options.
    int argumentCount = 1;
    QApplication application(argumentCount, argv);
    duomatch::Program program;
    program.start();
    return QApplication::exec();
}
