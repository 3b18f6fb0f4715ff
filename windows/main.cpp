#include "windows/program.h"

#include <QApplication>

int main(int /*argc*/, char** argv) {
    // The game takes no command line, not even the toolkit's own options.
    int argumentCount = 1;
    QApplication application(argumentCount, argv);
    duomatch::Program program;
    program.start();
    return QApplication::exec();
}
