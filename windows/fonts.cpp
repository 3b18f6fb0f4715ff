#include "windows/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>

namespace duomatch {

namespace {

struct StandIn {
    const char* wanted;
    const char* bundled;
};

// The windows ask for well-known desktop typefaces by name; these free faces look close
// enough and are shipped with the game so every machine draws the same text.
constexpr StandIn StandIns[] = {
    {"Arial", "Liberation Sans"},
    {"Comic Sans MS", "Comic Neue"},
    {"Arial Rounded MT Bold", "Quicksand"},
    {"Lithograph", "Quattrocento"},
};

constexpr const char* FontFiles[] = {
    ":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf",
    ":/fonts/LiberationSans-Italic.ttf",  ":/fonts/LiberationSans-BoldItalic.ttf",
    ":/fonts/ComicNeue-Regular.otf",      ":/fonts/ComicNeue-Bold.otf",
    ":/fonts/Quicksand-Bold.ttf",         ":/fonts/Quattrocento-Regular.otf",
};

} // namespace

void registerBundledFonts() {
    for (const char* file : FontFiles) {
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
    for (const StandIn& standIn : StandIns) {
        const QString wanted = QString::fromLatin1(standIn.wanted);
        // Replace rather than add: Qt's own table may already send some of these names
        // elsewhere, and the first substitute listed wins.
        QFont::removeSubstitutions(wanted);
        QFont::insertSubstitution(wanted, QString::fromLatin1(standIn.bundled));
    }
}

} // namespace duomatch
