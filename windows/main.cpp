#include "windows/desktop/platform_choice.h"
#include "windows/language/messages.h"
#include "windows/program.h"

#include <QApplication>

#include <cstdio>

namespace {

// A message of the game's to the terminal it was started from, in the player's language.
void tell(const char* message) {
    std::fprintf(stderr, "%s\n", duomatch::translated("Program", message).toUtf8().constData());
}

} // namespace

int main(int /*argc*/, char** argv) {
    // Desktops tie the running windows to the menu entry by this one id: the toolkit gives it to
    // every window as its X11 class and as its Wayland application id.
    QApplication::setApplicationName(QStringLiteral(DUOMATCH_APP_ID));
    QApplication::setDesktopFileName(QStringLiteral(DUOMATCH_APP_ID));
    duomatch::preferX11();
    if (!duomatch::graphicalSessionReachable()) {
        tell(QT_TRANSLATE_NOOP("Program",
                               "Duomatch needs a graphical session, and none answers here (DISPLAY "
                               "is not set, or no X server runs at it): start it from a terminal "
                               "of your desktop."));
        return 1;
    }
    if (duomatch::dropScalesBelowOne()) {
        tell(QT_TRANSLATE_NOOP("Program",
                               "Duomatch draws at screen scales of 1 and above; it plays at a "
                               "scale of 1 rather than the smaller one asked for."));
    }
    // The game takes no command line, not even the toolkit's own options.
    int argumentCount = 1;
    QApplication application(argumentCount, argv);
    if (!duomatch::screenColoursPaintable()) {
        tell(QT_TRANSLATE_NOOP("Program",
                               "Duomatch needs a screen of at least 15 bits a pixel (thousands of "
                               "colours), and this one has fewer: nothing could be drawn on it."));
        return 1;
    }
    duomatch::Program program;
    program.start();
    return QApplication::exec();
}
