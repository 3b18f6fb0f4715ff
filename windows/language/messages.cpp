/*
 * Picks a message catalogue from locale settings and looks texts up in it, falling back to the
 * English text in the call. One catalogue record, kept for the whole run, is shared by the lookups
 * and the language switch. The environment is read when that record is first used, and the
 * translator is loaded on the first use after a language is set. A lookup that finds nothing gives
 * an empty text, which the public functions turn into the English one.
 */
#include "windows/language/messages.h"

#include <QDir>
#include <QTranslator>

#include <memory>

namespace duomatch {

namespace {

// Where the build puts the compiled catalogues among the program's resources.
const QString CatalogueFolder = QStringLiteral(":/messages");

// "de_DE.UTF-8@euro" is "de_DE": neither the codeset nor the modifier picks a catalogue.
QString withoutCodesetAndModifier(const QString& locale) {
    return locale.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
}

// An empty name counts too, so with no locale variable set the messages stay English; "C.UTF-8" is
// cut to "C" first.
bool isCLocale(const QString& locale) {
    const QString name = withoutCodesetAndModifier(locale);
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX");
}

struct Catalogue {
    QString language;
    std::unique_ptr<QTranslator> translator;
};

Catalogue& catalogue() {
    static Catalogue chosen = [] {
        Catalogue first;
        const LocaleSettings settings{
            qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
            qEnvironmentVariable("LANG"), qEnvironmentVariable("LANGUAGE")};
        first.language = chosenLanguage(settings, availableLanguages());
        return first;
    }();
    if (!chosen.language.isEmpty() && !chosen.translator) {
        chosen.translator = std::make_unique<QTranslator>();
        // The catalogue is stored uncompressed, so the translator reads it in place.
        if (!chosen.translator->load(chosen.language, CatalogueFolder)) {
            // With the language cleared, currentLanguage() reports English, which is what the
            // player then reads: a translator that loaded nothing finds no text.
            chosen.language.clear();
        }
    }
    return chosen;
}

// The translation, or an empty text where the catalogue has none.
QString lookUp(const char* context, const char* text, int n = -1) {
    const Catalogue& messages = catalogue();
    if (!messages.translator) {
        return {};
    }
    // The catalogues keep each message's context as its disambiguation, which the translator
    // tries first and then goes without.
    return messages.translator->translate("", text, context, n);
}

} // namespace

QString chosenLanguage(const LocaleSettings& settings, const QStringList& available) {
    // A variable that is set but empty counts as unset here.
    const QString locale = !settings.all.isEmpty()        ? settings.all
                           : !settings.messages.isEmpty() ? settings.messages
                                                          : settings.lang;
    if (isCLocale(locale)) {
        return {};
    }
    const QStringList wanted = settings.language.isEmpty()
                                   ? QStringList{locale}
                                   : settings.language.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // With "pt_BR:de" wanted and "de" and "pt" available, "pt" wins: both forms of an entry are
    // tried before the next entry.
    for (const QString& entry : wanted) {
        const QString withCountry = withoutCodesetAndModifier(entry);
        // Without an underscore indexOf gives -1, and left(-1) keeps the whole name.
        const QString alone = withCountry.left(withCountry.indexOf(QLatin1Char('_')));
        for (const QString& candidate : {withCountry, alone}) {
            if (available.contains(candidate)) {
                return candidate;
            }
        }
    }
    return {};
}

QStringList availableLanguages() {
    QStringList languages;
    for (const QString& file : QDir(CatalogueFolder).entryList({QStringLiteral("*.qm")})) {
        languages.append(file.chopped(3));
    }
    return languages;
}

void useLanguage(const QString& language) {
    Catalogue& messages = catalogue();
    // catalogue() loads only while there is no translator, so the old one must go or it would keep
    // answering.
    messages.translator.reset();
    messages.language = language;
}

QString currentLanguage() {
    return catalogue().language;
}

QString translated(const char* context, const char* text) {
    const QString translation = lookUp(context, text);
    return translation.isEmpty() ? QString::fromUtf8(text) : translation;
}

QString translatedPlural(const char* context, const char* singular, const char* plural, int n) {
    // The singular text is the key for every n; the number only selects the form.
    QString message = lookUp(context, singular, n);
    if (message.isEmpty()) {
        message = QString::fromUtf8(n == 1 ? singular : plural);
    }
    // The translator leaves %n in place, so it is filled in here for translations and English
    // alike.
    return message.replace(QLatin1String("%n"), QString::number(n));
}

} // namespace duomatch
