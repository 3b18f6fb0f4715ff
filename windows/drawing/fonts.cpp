#include "windows/drawing/fonts.h"

#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <QString>

namespace duomatch {

namespace {

struct Substitution {
    const char* wanted;
    const char* bundled;
};

// The windows ask for well-known desktop typefaces by name; these free faces look close
// enough and are shipped with the game so every machine draws the same text.
constexpr Substitution BundledSubstitutions[] = {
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
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    for (const char* file : FontFiles) {
        // The fonts are stored uncompressed in the program's image: the font database reads them
        // in place there. Registering them by file name would copy each one onto the heap.
        const QResource font(QString::fromLatin1(file));
        QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()), font.size()));
    }
    for (const Substitution& substitution : BundledSubstitutions) {
        const QString wanted = QString::fromLatin1(substitution.wanted);
        // Replace rather than add: Qt's own table may already send some of these names
        // elsewhere, and the first substitute listed wins.
        QFont::removeSubstitutions(wanted);
        QFont::insertSubstitution(wanted, QString::fromLatin1(substitution.bundled));
    }
}

} // namespace duomatch
