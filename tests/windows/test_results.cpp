/*
 * Checks the two windows that tell how a game ended: Done, built from a number of tries, and
 * Winner, built from two scores given as text. Most tests build one through open or make, which
 * leave it in window, and then look up its controls by name and compare text, place, font, colour
 * or pixels. The rest close it in various ways and check that it is gone, or that it blocks the
 * board while it is open. Whatever reads a control needs window to be set first, and a test that
 * closed the window can only ask whether the pointer is null.
 */
#include "windows/picture_box.h"
#include "windows/pictures.h"
#include "windows/results.h"
#include "windows/support_windows.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace duomatch;
using namespace duomatch::testing;

class ResultsTest : public SecondaryWindowTest {
    Q_OBJECT

  private slots:
    void doneTellsTheTries() {
        // The text is read without showing the window, so it has to be complete once the
        // constructor returns.
        auto* done = new Done(*pictures, 18);
        window = done;
        QCOMPARE(control<QLabel>("Stats")->text(),
                 QStringLiteral("You found all the matches in only 18 tries."));
    }

    void winnerReadsTheScores_data() {
        QTest::addColumn<QString>("score1");
        QTest::addColumn<QString>("score2");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("winnerNamed");
        QTest::newRow("player 1 ahead") << "12"
                                        << "7"
                                        << "Player 1!!!" << true;
        QTest::newRow("player 2 ahead") << "7"
                                        << "12"
                                        << "Player 2!!!" << true;
        QTest::newRow("tie") << "9"
                             << "9"
                             << "It's a TIE!" << false;
        // As text "10" sorts before "9" and player 2 would win; as numbers 10 beats 9.
        QTest::newRow("read as numbers, not as text") << "10"
                                                      << "9"
                                                      << "Player 1!!!" << true;
        // An empty score counts as 0, so two of them tie, and in the next row 3 beats an empty
        // one.
        QTest::newRow("no points at all") << ""
                                          << ""
                                          << "It's a TIE!" << false;
        QTest::newRow("an empty score is nought") << ""
                                                  << "3"
                                                  << "Player 2!!!" << true;
    }

    void winnerReadsTheScores() {
        QFETCH(QString, score1);
        QFETCH(QString, score2);
        QFETCH(QString, result);
        QFETCH(bool, winnerNamed);
        window = new Winner(*pictures, score1, score2);
        // isVisible is false for a child of a window that is not shown, so without this the rows
        // with a named winner would fail and the tie would pass without proving anything.
        window->show();
        QCOMPARE(control<QLabel>("lblWin")->text(), result);
        QCOMPARE(control<QLabel>("lblNoTie")->isVisible(), winnerNamed);
    }

    void windowsHaveTheirFrames_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QRect>("inside");
        QTest::addColumn<bool>("hasIcon");
        QTest::newRow("Done") << "Done"
                              << "You did it!" << QRect(126, 107, 446, 79) << true;
        QTest::newRow("Winner") << "Winner"
                                << "The Winner's Circle" << QRect(76, 101, 315, 80) << false;
    }

    void windowsHaveTheirFrames() {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QRect, inside);
        QFETCH(bool, hasIcon);
        QVERIFY(open(kind));
        checkFrame(window, title, inside);
        // A failed check inside a helper returns from the helper alone, so the test has to ask for
        // itself whether to go on.
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE(!window->windowIcon().isNull(), hasIcon);
        QVERIFY(window->isWindow());
        // The window stands on its own: it is a top-level window with no parent, so no other
        // widget deletes it.
        QCOMPARE(window->parentWidget(), nullptr);
        QCOMPARE(window->palette().color(QPalette::Window), QColor(255, 255, 255));
    }

    void controlsAreLaidOut_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QColor>("colour");
        // The label starts 4 pixels above the top of the window's content, so a negative y is
        // expected here.
        QTest::newRow("HOORAY!") << "Done"
                                 << "Label1" << QRect(77, -4, 284, 52) << "HOORAY!"
                                 << font("Lithograph", 48, true) << QColor(255, 0, 0);
        QTest::newRow("tries") << "Done"
                               << "Stats" << QRect(80, 55, 299, 16)
                               << "You found all the matches in only 18 tries."
                               << font("Arial", 13, true) << QColor(Qt::black);
        // The buttons get an invalid colour because the colour is compared for labels alone.
        QTest::newRow("Done's OK") << "Done"
                                   << "Command1" << QRect(377, 49, 63, 24) << "OK"
                                   << font("Comic Sans MS", 16, false) << QColor();
        QTest::newRow("winner named")
            << "Winner"
            << "lblNoTie" << QRect(80, 8, 159, 23) << "And the winner is..."
            << font("Arial Rounded MT Bold", 16, true) << QColor(Qt::black);
        QTest::newRow("result") << "Winner"
                                << "lblWin" << QRect(76, 32, 238, 42) << "Player 1!!!"
                                << font("Lithograph", 37, true) << QColor(255, 0, 0);
        QTest::newRow("Winner's OK")
            << "Winner"
            << "cmdOk" << QRect(253, 7, 53, 26) << "OK" << QApplication::font() << QColor();
    }

    void controlsAreLaidOut() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QFETCH(QFont, font);
        QFETCH(QColor, colour);
        QVERIFY(open(kind));
        auto* widget = control<QWidget>(name);
        QCOMPARE(widget->geometry(), place);
        checkFont(widget, font);
        if (QTest::currentTestFailed()) {
            return;
        }
        // The rows name either labels or push buttons. A label must also leave its background
        // unfilled, so that the window shows through behind the text; for a button the text is
        // enough.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(label->text(), text);
            QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
            QVERIFY(!label->autoFillBackground());
            QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        } else {
            QCOMPARE(qobject_cast<QPushButton*>(widget)->text(), text);
        }
    }

    // The second score is always "7" in this test, so "12" makes player 1 win and "7" makes a tie.
    // The rows for Done leave the score empty, as it is not used there.
    void textsFitTheirLabels_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("score1");
        QTest::addColumn<QString>("name");
        QTest::newRow("HOORAY!") << "Done"
                                 << ""
                                 << "Label1";
        QTest::newRow("tries") << "Done"
                               << ""
                               << "Stats";
        QTest::newRow("winner named") << "Winner"
                                      << "12"
                                      << "lblNoTie";
        QTest::newRow("player 1") << "Winner"
                                  << "12"
                                  << "lblWin";
        QTest::newRow("tie") << "Winner"
                             << "7"
                             << "lblWin";
    }

    // A title may stand out of a label lower than its one line, as HOORAY! does at the top of
    // the window, but no text may wrap onto a line the label cannot show.
    void textsFitTheirLabels() {
        QFETCH(QString, kind);
        QFETCH(QString, score1);
        QFETCH(QString, name);
        if (kind == QLatin1String("Done")) {
            // Three digits make the sentence about the tries longer than the 18 used elsewhere,
            // which puts its label to a harder test.
            window = new Done(*pictures, 999);
        } else {
            window = new Winner(*pictures, score1, QStringLiteral("7"));
        }
        auto* label = control<QLabel>(name);
        const QRect needed = wrappedText(label);
        // With no flags the text is not wrapped, and the rectangle is far larger than needed, so
        // this measures the text on a single line.
        const QRect oneLine =
            QFontMetrics(label->font()).boundingRect(QRect(0, 0, 10000, 1000), 0, label->text());
        QVERIFY2(needed.width() <= label->width(), qPrintable(label->text()));
        // The larger of the two heights is the limit. If a label is 52 high and its line needs 60,
        // then 60 passes, but text wrapped onto two lines would need about 120 and fail.
        QVERIFY2(needed.height() <= qMax(label->height(), oneLine.height()),
                 qPrintable(label->text()));
    }

    void picturesAreCopiedFromTheStore_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Card>("card");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("Done") << "Done" << Card{10} << QSize(60, 60);
        // One column less is compared for Winner, 59 of 60, because its box does not show the last
        // one.
        QTest::newRow("Winner, its last column cut off") << "Winner" << Card{6} << QSize(59, 60);
    }

    void picturesAreCopiedFromTheStore() {
        QFETCH(QString, kind);
        QFETCH(Card, card);
        QFETCH(QSize, shown);
        QVERIFY(open(kind));
        auto* box = control<PictureBox>("Picture1");
        // Both images are brought to one format without transparency, so that only the colours are
        // compared.
        const QImage drawn = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage face = pictures->CardSource(card).convertToFormat(QImage::Format_RGB32);
        // The picture starts 2 pixels in from the box's left and top edges. For Winner, columns 2
        // to 60 of the box are held against columns 0 to 58 of the card's face.
        QCOMPARE(drawn.copy(QRect(QPoint(2, 2), shown)), face.copy(QRect(QPoint(), shown)));
    }

    void focusStartsOnThePicture_data() { kinds(); }

    void focusStartsOnThePicture() {
        QFETCH(QString, kind);
        QVERIFY(open(kind));
        // The application has no focus widget until one of its windows is active, so asking sooner
        // could give null.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), control<QWidget>("Picture1"));
    }

    void onlyItsButtonClosesIt_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("way");
        // Both windows go through the same seven ways, which gives 14 rows, each named after its
        // window and way.
        for (const char* kind : {"Done", "Winner"}) {
            for (const char* way :
                 {"Escape", "Enter on the picture", "Enter on the button", "Return on the button",
                  "close box", "close()", "close event"}) {
                QTest::addRow("%s, %s", kind, way) << kind << way;
            }
        }
    }

    void onlyItsButtonClosesIt() {
        QFETCH(QString, kind);
        QFETCH(QString, way);
        QVERIFY(open(kind));
        QVERIFY(QTest::qWaitForWindowActive(window));
        checkOnlyItsButtonClosesIt(window, way);
    }

    void okUnloadsTheWindow_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("modal");
        QTest::newRow("Done") << "Done" << true;
        QTest::newRow("Winner, modal") << "Winner" << true;
        QTest::newRow("Winner, modeless") << "Winner" << false;
    }

    void okUnloadsTheWindow() {
        QFETCH(QString, kind);
        QFETCH(bool, modal);
        if (modal) {
            // A modal opening returns only after OK was clicked, so the window should be gone by
            // the time the pointer is checked below.
            QVERIFY(open(kind, Opening::Modal));
        } else {
            QVERIFY(open(kind));
            click(window->findChild<QPushButton*>());
            // The click only schedules the deletion. No event loop runs here to carry it out, so
            // the pending deletions are sent by hand; without this the pointer would still be set.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(window.isNull());
    }

    // Each opening works its text out afresh, from what it is given then.
    void reopeningRunsTheLoadStepAgain() {
        window = new Winner(*pictures, QStringLiteral("12"), QStringLiteral("7"));
        QVERIFY(openModally());
        // The first window must be gone before the next is made, so nothing of the 12 to 7 result
        // can be carried over in the object itself.
        QVERIFY(window.isNull());
        window = new Winner(*pictures, QStringLiteral("9"), QStringLiteral("9"));
        window->show();
        QCOMPARE(control<QLabel>("lblWin")->text(), QStringLiteral("It's a TIE!"));
        // The first game named a winner, so this label would be shown if any of that result had
        // lingered. isHidden tells whether the label itself was hidden, whatever its window's
        // state.
        QVERIFY(control<QLabel>("lblNoTie")->isHidden());
    }

    void modalWindowBlocksTheOthers_data() { kinds(); }

    void modalWindowBlocksTheOthers() {
        QFETCH(QString, kind);
        StandIn board(Qt::Key_D);
        QVERIFY(QTest::qWaitForWindowExposed(&board.window));
        // The window is only built here, not shown, because the check needs to see the board both
        // blocked and with the window open. It gets the button too, to close the window with.
        make(kind);
        checkBoardBlockedWhileOpen(board, window, window->findChild<QPushButton*>());
        if (QTest::currentTestFailed()) {
            return;
        }
        // Once the window has closed, the board has to react again; otherwise a board that never
        // takes input would pass as blocked.
        checkBoardTakesInput(board);
    }

  private:
    // Rows shared by the tests that need nothing but the kind of window. It is not a slot, so Qt
    // Test does not run it as a test.
    static void kinds() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("Done") << "Done";
        QTest::newRow("Winner") << "Winner";
    }

    // Looks the control up in the current window. The full name is needed because this member
    // hides the free function, and the plain name would call itself.
    template <typename Control> Control* control(const QString& name) const {
        return duomatch::testing::control<Control>(window, name);
    }

    // Makes the window as the game does after a one-player game of 18 tries, or a two-player
    // game won 12 to 7.
    void make(const QString& kind) {
        // Any kind other than "Done" gives a Winner, so a misspelt row would quietly test that
        // window.
        if (kind == QLatin1String("Done")) {
            window = new Done(*pictures, 18);
        } else {
            window = new Winner(*pictures, QStringLiteral("12"), QStringLiteral("7"));
        }
    }

    // A modal opening clicks OK and tells whether that closed the window.
    bool open(const QString& kind, Opening opening = Opening::Modeless) {
        make(kind);
        if (opening == Opening::Modal) {
            return openModally();
        }
        window->show();
        // False means the window did not appear in time. Callers wrap the result in QVERIFY, so
        // the row then stops before it touches any control.
        return QTest::qWaitForWindowExposed(window);
    }

    // The button is looked up before the window runs, since running it modally does not return
    // until it closes. With no name given, findChild takes the first push button it finds.
    bool openModally() { return execThenClickToClose(window, window->findChild<QPushButton*>()); }
};

// As the class is declared in this source file, its moc output is included right after the main
// function.
QTEST_MAIN(ResultsTest)
#include "test_results.moc"
