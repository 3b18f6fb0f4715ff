#pragma once

#include <QString>
#include <QStringList>

namespace duomatch {

// What chooses the language of the messages, as gettext reads it from the environment.
struct LocaleSettings {
    QString all;      // LC_ALL
    QString messages; // LC_MESSAGES
    QString lang;     // LANG
    QString language; // LANGUAGE, a list of languages by preference, separated by colons
};

// The first of the available catalogues that the settings ask for, or an empty text for the
// program's own English. The locale is the first of LC_ALL, LC_MESSAGES and LANG that is set;
// under the C or POSIX locale the messages stay English whatever LANGUAGE says. Each language
// asked for is tried with its country ("pt_BR") and then without it ("pt").
QString chosenLanguage(const LocaleSettings& settings, const QStringList& available);

// The languages the program has a catalogue for, as the catalogues are named ("de", "pt_BR").
QStringList availableLanguages();

// The messages from now on come from the language's catalogue ("" for English). Until then,
// the first message chooses the language from the environment.
void useLanguage(const QString& language);
QString currentLanguage();

// A message in the chosen language: the catalogue's translation of the text written for the
// context (a window, say), or the text itself where the catalogue lacks it.
QString translated(const char* context, const char* text);

// A message with a number, %n, in the form the number takes in the chosen language.
QString translatedPlural(const char* context, const char* singular, const char* plural, int n);

} // namespace duomatch
