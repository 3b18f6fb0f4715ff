#include "windows/drawing/fonts.h"

#include "windows/language/messages.h"

#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>
#include <QString>

#include <algorithm>
#include <iterator>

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

// For the letters the bundled faces lack: Cyrillic in Comic Neue, Quicksand and Quattrocento,
// Polish letters in Quattrocento, and Chinese and Japanese in them all. Liberation Sans is
// bundled; Liberation Serif comes with fonts-liberation2.
constexpr const char* SerifFamilies[] = {"Lithograph", "Quattrocento"};
constexpr const char* SerifFallback = "Liberation Serif";
constexpr const char* SansFallback = "Liberation Sans";

struct HanFaces {
    const char* languagePrefix;
    const char* sans;
    const char* serif;
};

// Chinese and Japanese share most characters and draw many of them differently, so each has
// faces of its own. The sans faces, which every window shows, are TrueType: FreeType opens such
// a face in place, where an OpenType CJK face with CFF outlines, such as Noto Sans CJK, costs a
// megabyte of heap for its glyph tables before it draws a letter. IPA P Gothic and Mincho come
// with fonts-ipafont-gothic and fonts-ipafont-mincho, WenQuanYi Micro Hei with
// fonts-wqy-microhei, Noto Serif CJK SC with fonts-noto-cjk.
constexpr HanFaces HanFacesByLanguage[] = {
    {"ja", "IPAPGothic", "IPAPMincho"},
    {"zh", "WenQuanYi Micro Hei", "Noto Serif CJK SC"},
};

// None for the other languages, whose letters the bundled faces and Liberation Serif have, so
// that they load no more faces than English does.
QString chineseOrJapaneseFace(bool serif) {
    const QString language = currentLanguage();
    for (const HanFaces& faces : HanFacesByLanguage) {
        if (language.startsWith(QLatin1String(faces.languagePrefix))) {
            return QString::fromUtf8(serif ? faces.serif : faces.sans);
        }
    }
    return {};
}

} // namespace

QStringList familiesFor(const QString& family) {
    if (currentLanguage().isEmpty()) {
        return {family};
    }
    const bool serif = std::any_of(std::begin(SerifFamilies), std::end(SerifFamilies),
                                   [&family](const char* name) { return family == name; });
    QStringList families{family, QString::fromLatin1(serif ? SerifFallback : SansFallback)};
    const QString chineseOrJapanese = chineseOrJapaneseFace(serif);
    if (!chineseOrJapanese.isEmpty()) {
        families.append(chineseOrJapanese);
    }
    return families;
}

void addFallbackToDefaultFace() {
    const QString chineseOrJapanese = chineseOrJapaneseFace(false);
    if (chineseOrJapanese.isEmpty()) {
        return;
    }
    QFont face = QGuiApplication::font();
    face.setFamilies({face.family(), chineseOrJapanese});
    QGuiApplication::setFont(face);
}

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
