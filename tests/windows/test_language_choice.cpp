/*
 * Checks which catalogue the locale variables select, first by calling chosenLanguage directly and
 * then by running the game as a child process and reading its standard error. The table rows pass
 * the variables as plain strings, so this process's own environment has no part in them; an empty
 * string stands for a variable that is not set and, as the result, for no catalogue. The child
 * gets a copy of the environment without the display and locale variables, to which the row's
 * settings are added.
 */
#include "windows/language/messages.h"

#include <QProcess>
#include <QtTest>

using namespace duomatch;

// The language of the messages, chosen from the environment as gettext chooses it.
class LanguageChoiceTest : public QObject {
    Q_OBJECT

  private slots:
    void chosenAsGettextChooses_data() {
        QTest::addColumn<QString>("all");
        QTest::addColumn<QString>("messages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("chosen");
        // clang-format off
        QTest::newRow("nothing set") << "" << "" << "" << "" << "";
        QTest::newRow("LANG") << "" << "" << "de_DE.UTF-8" << "" << "de";
        QTest::newRow("LANG with a modifier") << "" << "" << "de_DE.UTF-8@euro" << "" << "de";
        QTest::newRow("LANG with its country") << "" << "" << "pt_BR.UTF-8" << "" << "pt_BR";
        // There is a pt_BR catalogue, but another country's variant is not taken for pt_PT, and no
        // plain pt is there to fall back on as de is for de_DE.
        QTest::newRow("a country without a catalogue") << "" << "" << "pt_PT.UTF-8" << "" << "";
        QTest::newRow("LC_MESSAGES over LANG") << "" << "ru_RU.UTF-8" << "de_DE.UTF-8" << "" << "ru";
        QTest::newRow("LC_ALL over both") << "ja_JP.UTF-8" << "ru_RU.UTF-8" << "de_DE.UTF-8" << "" << "ja";
        QTest::newRow("LC_ALL=C over LANG") << "C" << "" << "de_DE.UTF-8" << "" << "";
        QTest::newRow("LANGUAGE over the locale") << "" << "" << "fr_FR.UTF-8" << "nl" << "nl";
        // The list is tried from the left: eo has no catalogue, zh_CN has one and is taken, so de
        // is not reached.
        QTest::newRow("LANGUAGE's first with a catalogue") << "" << "" << "en_US.UTF-8" << "eo:zh_CN:de" << "zh_CN";
        // A LANGUAGE list that matches nothing ends without a catalogue; the de of LANG is not
        // tried after it.
        QTest::newRow("LANGUAGE without a catalogue") << "" << "" << "de_DE.UTF-8" << "en_GB:en" << "";
        QTest::newRow("LANGUAGE under LC_ALL=C") << "C" << "" << "" << "de" << "";
        QTest::newRow("LANGUAGE under LC_ALL=C.UTF-8") << "C.UTF-8" << "" << "" << "de" << "";
        QTest::newRow("LANGUAGE under LANG=POSIX") << "" << "" << "POSIX" << "de" << "";
        QTest::newRow("LANGUAGE with no locale") << "" << "" << "" << "de" << "";
        // clang-format on
    }

    void chosenAsGettextChooses() {
        QFETCH(QString, all);
        QFETCH(QString, messages);
        QFETCH(QString, lang);
        QFETCH(QString, language);
        QFETCH(QString, chosen);
        // The braces fill the variables by position and all four are strings, so a swapped pair
        // would still compile.
        QCOMPARE(chosenLanguage({all, messages, lang, language}, availableLanguages()), chosen);
    }

    // The game itself, where no display answers, says so in the language chosen.
    void theGameSpeaksTheLanguageChosen_data() {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("words");
        const QString english = QStringLiteral("needs a graphical session");
        const QString german = QStringLiteral("braucht eine grafische Sitzung");
        QTest::newRow("LC_ALL=C LANGUAGE=de") << QStringList{"LC_ALL=C", "LANGUAGE=de"} << english;
        QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << german;
        QTest::newRow("LANG=en_US.UTF-8 LANGUAGE=de")
            << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=de"} << german;
    }

    void theGameSpeaksTheLanguageChosen() {
        QFETCH(QStringList, settings);
        QFETCH(QString, words);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // An inherited QT_QPA_PLATFORM such as offscreen would let the game start without a
        // display, and the message looked for would not appear.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL",
                                 "LC_MESSAGES", "LANG", "LANGUAGE"}) {
            environment.remove(QString::fromLatin1(name));
        }
        for (const QString& setting : settings) {
            // Splits at the first equals sign: the name is section 0, the value everything from
            // section 1 on.
            environment.insert(setting.section(QLatin1Char('='), 0, 0),
                               setting.section(QLatin1Char('='), 1));
        }
        QProcess game;
        game.setProcessEnvironment(environment);
        game.start(QStringLiteral(DUOMATCH_GAME), {});
        QVERIFY(game.waitForFinished(30000));
        const QString said = QString::fromUtf8(game.readAllStandardError());
        QVERIFY2(said.contains(words), qPrintable(said));
    }
};

QTEST_MAIN(LanguageChoiceTest)
#include "test_language_choice.moc"
