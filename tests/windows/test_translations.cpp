/*
 * Checks the translations from two sides: the catalogue files are read as text for unfinished
 * entries, and the windows are built and shown in English and in each available language to see
 * that their texts fit and have glyphs. A row sets the language, prepares the faces, makes the
 * window and then gathers its faults in one list, so a failure reports them together. The language
 * and the application font belong to the whole process, so cleanup puts both back between rows.
 */
#include "support_windows.h"
#include "windows/drawing/fonts.h"
#include "windows/drawing/layout.h"
#include "windows/language/messages.h"
#include "windows/views/board.h"
#include "windows/views/score.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QMenu>
#include <QMenuBar>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QTextLayout>
#include <QtTest>

#include <memory>

using namespace duomatch;
using namespace duomatch::testing;

namespace {

const char* const Windows[] = {"Board", "Score",  "About",           "Disclaimer",
                               "Done",  "Winner", "Done, 999 tries", "Winner, a tie"};

// The faces that fail the text: those the toolkit tried for a character none of them draws, and
// those it found for a Chinese or Japanese character outside the font's own families, which would
// load a face the language does not ask for.
QStringList failingFaces(const QString& text, const QFont& font) {
    // The text is laid out on its own, apart from the control, and the layout has glyph runs to
    // return only once its lines are created.
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    QStringList failing;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        // Glyph index 0 is a font's missing-glyph box, so a run that contains it has a character
        // its face could not draw.
        if (run.glyphIndexes().contains(0)) {
            failing.append(run.rawFont().familyName());
        }
    }
    // Counts in UTF-16 units, as glyphRuns expects, while the loop goes by whole characters: one
    // beyond U+FFFF, such as U+20000, moves the position on by two.
    int position = 0;
    for (const uint character : text.toUcs4()) {
        const QChar::Script script = QChar::script(character);
        if (script == QChar::Script_Han || script == QChar::Script_Hiragana ||
            script == QChar::Script_Katakana) {
            // Other scripts may come from a face outside the font's families; for them the glyph
            // check above is enough.
            for (const QGlyphRun& run : layout.glyphRuns(position, 1)) {
                if (!font.families().contains(run.rawFont().familyName())) {
                    failing.append(run.rawFont().familyName());
                }
            }
        }
        position += QChar::requiresSurrogates(character) ? 2 : 1;
    }
    return failing;
}

// A catalogue's entries that are fuzzy or lack a translation, by their first line.
QStringList unfinishedEntries(const QString& catalogue) {
    QStringList unfinished;
    // Blank lines part the entries. The first block is the catalogue's header and not a message,
    // so the loop below starts at the second.
    const QStringList entries = catalogue.split(QRegularExpression(QStringLiteral("\n\n+")));
    const QRegularExpression emptyTranslation(QStringLiteral("^msgstr(\\[\\d\\])? \"\"$"),
                                              QRegularExpression::MultilineOption);
    for (const QString& entry : entries.mid(1)) {
        // A long translation also begins with an empty msgstr line and goes on in quoted lines
        // below it. So an empty string followed by a line that starts with a quote counts as
        // translated, and one followed by anything else, or by the end of the entry, does not.
        const QRegularExpressionMatch empty = emptyTranslation.match(entry);
        const bool continued =
            empty.hasMatch() && entry.mid(empty.capturedEnd()).startsWith(QLatin1String("\n\""));
        const bool fuzzy = entry.contains(
            QRegularExpression(QStringLiteral("^#,.*fuzzy"), QRegularExpression::MultilineOption));
        if (fuzzy || (empty.hasMatch() && !continued)) {
            // Keeps the entry's first three lines, which may be its comments, to find it by in the
            // failure message.
            unfinished.append(entry.section(QLatin1Char('\n'), 0, 2));
        }
    }
    return unfinished;
}

} // namespace

// Every window in every language: each text whole in its place, each character drawn, and each
// catalogue finished. English is the row without a language.
class TranslationsTest : public QObject {
    Q_OBJECT

  private slots:
    // The font is remembered before a row can replace it, and the pictures are loaded once for all
    // the windows.
    void initTestCase() {
        pictures_ = std::make_unique<Pictures>();
        defaultFace_ = QApplication::font();
    }

    // Qt Test runs this after each data row, even a failed one, so no row starts with the language
    // or font of the one before.
    void cleanup() {
        useLanguage(QString());
        QApplication::setFont(defaultFace_);
    }

    void cataloguesAreFinished_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : availableLanguages()) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }

    void cataloguesAreFinished() {
        QFETCH(QString, language);
        QFile catalogue(QStringLiteral(DUOMATCH_PO_DIR "/%1.po").arg(language));
        QVERIFY(catalogue.open(QIODevice::ReadOnly));
        const QStringList unfinished = unfinishedEntries(QString::fromUtf8(catalogue.readAll()));
        QVERIFY2(unfinished.isEmpty(), qPrintable(unfinished.join(QLatin1String("\n\n"))));
    }

    // A message the catalogue lacks stays English, its number in the English form.
    void aMessageMissingFromTheCatalogueStaysEnglish() {
        useLanguage(QStringLiteral("pl"));
        // Quit is translated, which shows that the Polish catalogue is in use when Shuffle below
        // comes back in English.
        QCOMPARE(translated("Board", "Quit"), QStringLiteral("Zakończ"));
        QCOMPARE(translated("Board", "Shuffle"), QStringLiteral("Shuffle"));
        QCOMPARE(translatedPlural("Done", "%n card left", "%n cards left", 1),
                 QStringLiteral("1 card left"));
        QCOMPARE(translatedPlural("Done", "%n card left", "%n cards left", 5),
                 QStringLiteral("5 cards left"));
        // The contrast to the two above: this message is in the catalogue, so Polish plural rules
        // apply, by which 22 takes the same form as 2, punkty.
        QCOMPARE(translatedPlural("Score", "Player %1: %n point", "Player %1: %n points", 22),
                 QStringLiteral("Gracz %1: 22 punkty"));
    }

    void everyTextShowsWhole_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        QStringList languages = availableLanguages();
        // Adding or removing a catalogue means changing this number. With English put in front
        // there are 11 languages and 8 windows, so 88 rows.
        QCOMPARE(languages.size(), 10);
        languages.prepend(QString());
        for (const QString& language : languages) {
            for (const char* window : Windows) {
                QTest::addRow("%s %s", language.isEmpty() ? "en" : qPrintable(language), window)
                    << language << QString::fromLatin1(window);
            }
        }
    }

    void everyTextShowsWhole() {
        QFETCH(QString, language);
        QFETCH(QString, window);
        useLanguage(language);
        // The caches are emptied and the fallback faces added before the window is made, so that
        // its controls meet them from the start.
        forgetFontEngines();
        addFallbackToDefaultFace();
        const std::unique_ptr<QWidget> shown = make(window);
        const QList<QWidget*> controls = shown->findChildren<QWidget*>();
        // The fonts are noted before the window is shown, in the order of controls, so that the
        // same index finds a control's font from before and after.
        QList<QFont> madeWith;
        for (const QWidget* control : controls) {
            madeWith.append(control->font());
        }
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        QStringList faults;
        // isHidden is true for a control hidden on its own account, so those the window does not
        // show in this state are passed over, as are empty texts.
        const auto check = [&faults](const QWidget* control, const QString& text) {
            if (text.isEmpty() || control->isHidden()) {
                return;
            }
            if (!textFits(control)) {
                faults.append(QStringLiteral("cut off: ") + text);
            }
            for (const QString& face : failingFaces(text, control->font())) {
                faults.append(QStringLiteral("not drawn by its faces, %1: %2").arg(face, text));
            }
        };
        for (const QLabel* label : shown->findChildren<QLabel*>()) {
            check(label, label->text());
        }
        for (const QPushButton* button : shown->findChildren<QPushButton*>()) {
            check(button, button->text());
        }
        if (auto* board = qobject_cast<Board*>(shown.get())) {
            checkMenus(board, faults);
        }
        // English fits its layouts as they were made: no type of it is stepped down.
        for (qsizetype index = 0; language.isEmpty() && index < controls.size(); ++index) {
            if (controls.at(index)->font() != madeWith.at(index)) {
                faults.append(QStringLiteral("type changed: ") + controls.at(index)->objectName());
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

  private:
    // The toolkit keeps the faces it chose for a family across languages, where the game runs
    // in one language; removing a face empties those caches, so each row chooses afresh.
    static void forgetFontEngines() {
        // The face is added only to get an id that can be removed at once; the removal is what
        // empties the caches.
        QFontDatabase::removeApplicationFont(
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/ComicNeue-Regular.otf")));
    }

    std::unique_ptr<QWidget> make(const QString& window) const {
        if (window == QLatin1String("Board")) {
            return std::make_unique<Board>(*pictures_);
        }
        if (window == QLatin1String("Score")) {
            auto score = std::make_unique<Score>();
            score->PlayerScore(1)->setText(QStringLiteral("12"));
            score->PlayerScore(2)->setText(QStringLiteral("7"));
            return score;
        }
        // makeWindow gives a plain pointer, which the caller owns from here on.
        return std::unique_ptr<QWidget>(makeWindow(window, *pictures_));
    }

    // The menu bar holds every title, each with a mnemonic of its own; the entries keep their
    // shortcuts.
    static void checkMenus(Board* board, QStringList& faults) {
        if (board->menuBar()->sizeHint().width() > board->width()) {
            faults.append(QStringLiteral("menu bar wider than the board"));
        }
        QSet<QChar> mnemonics;
        for (const QAction* title : board->menuBar()->actions()) {
            const QString text = title->text();
            // A title needs exactly one ampersand, and letters are compared in lower case: "&File"
            // takes f, so a later "Pro&fil" would be a fault.
            const int mark = text.indexOf(QLatin1Char('&'));
            if (mark < 0 || text.indexOf(QLatin1Char('&'), mark + 1) >= 0 ||
                mnemonics.contains(text.at(mark + 1).toLower())) {
                faults.append(QStringLiteral("mnemonic: ") + text);
            } else {
                mnemonics.insert(text.at(mark + 1).toLower());
            }
            // The title loses its ampersand before its glyphs are checked, since the menu bar
            // shows the letter underlined instead. The entries are checked with their text as it
            // stands.
            QStringList texts{QString(text).remove(QLatin1Char('&'))};
            for (const QAction* entry : title->menu()->actions()) {
                texts.append(entry->text());
            }
            for (const QString& shown : texts) {
                for (const QString& face : failingFaces(shown, board->menuBar()->font())) {
                    faults.append(
                        QStringLiteral("not drawn by its faces, %1: %2").arg(face, shown));
                }
            }
        }
        // These are compared with the same keys in every language, so a translation that altered
        // one would show up here.
        const QKeySequence shortcuts[] = {board->filDeal->shortcut(), board->filQuit->shortcut(),
                                          board->hlpAbout->shortcut()};
        if (shortcuts[0] != QKeySequence(QStringLiteral("Ctrl+D")) ||
            shortcuts[1] != QKeySequence(QStringLiteral("Ctrl+Q")) ||
            shortcuts[2] != QKeySequence(QStringLiteral("Ctrl+A"))) {
            faults.append(QStringLiteral("shortcuts changed"));
        }
    }

    // The windows are given these by reference, so they have to outlive each window; a row's
    // window is local to it and goes first.
    std::unique_ptr<Pictures> pictures_;
    QFont defaultFace_;
};

QTEST_MAIN(TranslationsTest)
#include "test_translations.moc"
