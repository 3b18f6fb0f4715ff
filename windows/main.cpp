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
    if (duomatch::dropScalesBelowOne()) {
        std::fputs("Duomatch draws at screen scales of 1 and above; it plays at a scale of 1 "
                   "rather than the smaller one asked for.\n",
                   stderr);
    }
    // The game takes no command line, not even the toolkit's own options.
    int argumentCount = 1;
    QApplication application(argumentCount, argv);
    if (!duomatch::screenColoursPaintable()) {
        std::fputs("Duomatch needs a screen of at least 15 bits a pixel (thousands of colours), "
                   "and this one has fewer: nothing could be drawn on it.\n",
                   stderr);
        return 1;
    }
    duomatch::Program program;
    program.start();
    return QApplication::exec();
}
