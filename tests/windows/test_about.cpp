#include "windows/about.h"
#include "windows/picture_box.h"
#include "windows/pictures.h"
#include "windows/support_windows.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace duomatch;
using namespace duomatch::testing;

namespace {

// Label6 has to match this text character for character, including the double spaces between
// sentences. The pieces are joined without a separator, so each one carries its own trailing
// space.
const QString rules = QStringLiteral(
    "Select one or two players, then click \"Deal!\" on the file menu.  Flip over pairs of cards "
    "and to find matches!  Wild cards flip over a pair for free.  In one-player mode, try to find "
    "all the matches as fast as you can.  In two-player mode, the player with the most matches "
    "wins!  (Matching Wilds = 5pts!)");

} // namespace

class AboutTest : public SecondaryWindowTest {
    Q_OBJECT

  private slots:
    void windowsHaveTheirFrames_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QRect>("inside");
        QTest::addColumn<QColor>("background");
        QTest::newRow("About") << "About"
                               << "About VORN Duomatch : Velmora" << QRect(169, 55, 446, 387)
                               << QColor(0, 192, 192);
        QTest::newRow("Disclaimer")
            << "Disclaimer"
            << "Disclaimer" << QRect(115, 126, 446, 91) << QColor(255, 255, 255);
    }

    // The frame check lives in a helper, and a failing check there returns from the helper alone.
    // currentTestFailed() is what stops this test from going on with a window that is already
    // wrong.
    void windowsHaveTheirFrames() {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QRect, inside);
        QFETCH(QColor, background);
        QVERIFY(show(kind));
        checkFrame(window, title, inside);
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY(!window->windowIcon().isNull());
        QCOMPARE(window->parentWidget(), nullptr);
        // The sampled point lies in the strip below the controls, so it shows bare background. In
        // About it is (223, 385), under buttons that end at row 383 and pictures that end at row
        // 384; in Disclaimer it is (223, 89), under a button that ends at row 85.
        QCOMPARE(window->grab().toImage().pixelColor(inside.width() / 2, inside.height() - 2),
                 background);
    }

    // Rows may stop early: the pictures and the panel end after place, and the buttons after font.
    // The test must therefore return before it fetches a column that such a row leaves out, so a
    // new kind of row needs a matching early return there.
    void controlsAreLaidOut_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("alignment");
        const QFont defaultFont = QApplication::font();
        const QColor black(0, 0, 0);
        const int left = Qt::AlignLeft | Qt::AlignTop;
        const int centred = Qt::AlignHCenter | Qt::AlignTop;
        QTest::newRow("top left picture") << "About"
                                          << "Picture1(0)" << QRect(2, 3, 62, 62);
        QTest::newRow("bottom left picture") << "About"
                                             << "Picture1(5)" << QRect(2, 323, 62, 62);
        QTest::newRow("top right picture") << "About"
                                           << "Picture1(6)" << QRect(382, 3, 62, 62);
        QTest::newRow("bottom right picture") << "About"
                                              << "Picture1(11)" << QRect(382, 323, 62, 62);
        QTest::newRow("panel") << "About"
                               << "Shape1" << QRect(71, 80, 304, 297);
        QTest::newRow("credit") << "About"
                                << "Label1" << QRect(72, 3, 301, 22) << QString()
                                << font("Arial", 16, true, true) << QColor(255, 255, 255)
                                << centred;
        QTest::newRow("series") << "About"
                                << "Label2" << QRect(66, 20, 312, 75) << "Velmora"
                                << font("Lithograph", 48, true) << QColor(0, 0, 255) << centred;
        QTest::newRow("club") << "About"
                              << "Label3" << QRect(80, 85, 286, 56) << QString()
                              << font("Arial", 10, false) << black << left;
        QTest::newRow("rules") << "About"
                               << "Label6" << QRect(80, 287, 286, 71) << rules
                               << font("Arial", 10, false) << black << left;
        QTest::newRow("Disclaimer button")
            << "About"
            << "Command1" << QRect(84, 358, 113, 26) << "Disclaimer" << defaultFont;
        QTest::newRow("Okay!") << "About"
                               << "Command2" << QRect(248, 358, 113, 26) << "Okay!" << defaultFont;
        QTest::newRow("disclaimer")
            << "Disclaimer"
            << "Label1" << QRect(6, 4, 433, 73) << QString() << defaultFont << black << left;
        QTest::newRow("Disclaimer's OK")
            << "Disclaimer"
            << "Command1" << QRect(361, 61, 72, 25) << "OK" << defaultFont;
    }

    // An empty text stands for one of the game's own wording, checked for fit below.
    void controlsAreLaidOut() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QVERIFY(show(kind));
        auto* widget = control<QWidget>(window, name);
        QCOMPARE(widget->geometry(), place);
        // The tag is compared as a QByteArray because currentDataTag() returns a plain char
        // pointer, and comparing two of those would compare addresses instead of text.
        if (QTest::currentDataTag() == QByteArray("panel") ||
            name.startsWith(QLatin1String("Picture1"))) {
            return;
        }
        QFETCH(QString, text);
        QFETCH(QFont, font);
        checkFont(widget, font);
        if (QTest::currentTestFailed()) {
            return;
        }
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QCOMPARE(button->text(), text);
            return;
        }
        QFETCH(QColor, colour);
        QFETCH(int, alignment);
        auto* label = qobject_cast<QLabel*>(widget);
        QVERIFY(!text.isEmpty() ? label->text() == text : !label->text().isEmpty());
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        QCOMPARE(int(label->alignment()), alignment);
        // The labels must let what lies behind them show through. Label2, for one, spans columns
        // 66 to 377 and rows 20 to 94, and so covers the top left corner of the panel at (71, 80).
        QVERIFY(!label->autoFillBackground());
    }

    // The panel is drawn behind the paragraphs, in the window colour with a thin border.
    void panelIsBehindTheParagraphs() {
        QVERIFY(show(QStringLiteral("About")));
        const QImage shot = window->grab().toImage();
        const QRect panel = control<QWidget>(window, QStringLiteral("Shape1"))->geometry();
        // QRect's bottomRight() is the last pixel inside the rectangle, here (374, 376) for a
        // panel of 304 by 297 at (71, 80). Both corners therefore fall on the border itself and
        // not beside it.
        QCOMPARE(shot.pixelColor(panel.topLeft()), window->palette().color(QPalette::Text));
        QCOMPARE(shot.pixelColor(panel.bottomRight()), window->palette().color(QPalette::Text));
        // Below the last paragraph, between the buttons.
        QCOMPARE(shot.pixelColor(222, 370), window->palette().color(QPalette::Base));
        // Qt paints sibling widgets in the order of children(), later ones over earlier ones. A
        // lower index for Shape1 thus means that it is painted before the paragraphs and cannot
        // hide them.
        const QObjectList& order = window->children();
        const auto indexOf = [&order, this](const char* name) {
            return order.indexOf(control<QWidget>(window, QString::fromLatin1(name)));
        };
        for (const char* label : {"Label3", "Label4", "Label5", "Label6"}) {
            QVERIFY2(indexOf("Shape1") < indexOf(label), label);
        }
    }

    // Boxes 0 to 5 show card 0 and boxes 6 to 11 show card 10. Each box is 62 pixels square: a
    // border one pixel wide around a picture of 60 by 60, hence the copy from (1, 1) and the
    // border samples at 0 and 61. Both images are converted to one format first, so that only
    // their colours decide the comparison.
    void picturesFrameTheWindow() {
        QVERIFY(show(QStringLiteral("About")));
        for (int index = 0; index < 12; ++index) {
            auto* box = control<PictureBox>(window, QStringLiteral("Picture1(%1)").arg(index));
            const QImage drawn = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const Card card = index < 6 ? 0 : 10;
            QCOMPARE(drawn.copy(1, 1, 60, 60),
                     pictures->CardSource(card).convertToFormat(QImage::Format_RGB32));
            QCOMPARE(drawn.pixelColor(0, 0), box->palette().color(QPalette::Text));
            QCOMPARE(drawn.pixelColor(61, 61), box->palette().color(QPalette::Text));
        }
    }

    // The room is the height that the text may use, which is not always the label's own. For the
    // disclaimer it runs from the label's top at 4 to the button's top at 61, giving 57 rows of
    // the label's 73.
    void textsFitTheirLabels_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("room");
        QTest::newRow("credit") << "About"
                                << "Label1" << 22;
        QTest::newRow("series") << "About"
                                << "Label2" << 75;
        QTest::newRow("club") << "About"
                              << "Label3" << 56;
        QTest::newRow("author") << "About"
                                << "Label4" << 68;
        QTest::newRow("pictures") << "About"
                                  << "Label5" << 70;
        QTest::newRow("rules") << "About"
                               << "Label6" << 71;
        // The OK button covers the label's bottom right corner.
        QTest::newRow("disclaimer") << "Disclaimer"
                                    << "Label1" << 61 - 4;
    }

    void textsFitTheirLabels() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(int, room);
        QVERIFY(show(kind));
        auto* label = control<QLabel>(window, name);
        const QRect needed = wrappedText(label);
        QVERIFY2(needed.width() <= label->width(), qPrintable(label->text()));
        QVERIFY2(needed.height() <= room, qPrintable(label->text()));
    }

    void focusStartsOnItsFirstControl_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("About") << "About"
                               << "Picture1(0)";
        QTest::newRow("Disclaimer") << "Disclaimer"
                                    << "Command1";
    }

    void focusStartsOnItsFirstControl() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QVERIFY(show(kind));
        // QApplication::focusWidget() is null as long as no window of the program is active, so
        // the focus can be compared only after this wait.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(window, name));
    }

    // Crosses both windows with seven ways of trying to close them, which makes 14 rows. A way is
    // passed on as plain text, so its spelling has to agree with what checkOnlyItsButtonClosesIt()
    // expects.
    void onlyItsButtonClosesIt_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("way");
        for (const char* kind : {"About", "Disclaimer"}) {
            for (const char* way : {"Escape", "Enter on the first control", "Enter on a button",
                                    "Return on a button", "close box", "close()", "close event"}) {
                QTest::addRow("%s, %s", kind, way) << kind << way;
            }
        }
    }

    void onlyItsButtonClosesIt() {
        QFETCH(QString, kind);
        QFETCH(QString, way);
        QVERIFY(show(kind));
        QVERIFY(QTest::qWaitForWindowActive(window));
        checkOnlyItsButtonClosesIt(window, way);
    }

    void aboutBlocksTheBoard() {
        StandIn board(Qt::Key_A);
        QVERIFY(QTest::qWaitForWindowExposed(&board.window));
        auto* about = new About(*pictures);
        window = about;
        checkBoardBlockedWhileOpen(board, about,
                                   control<QWidget>(about, QStringLiteral("Command2")));
        if (QTest::currentTestFailed()) {
            return;
        }
        // The dialog is not deleted by this test; a null window here shows that closing it also
        // destroyed it.
        QVERIFY(window.isNull());
        checkBoardTakesInput(board);
    }

    // The checks inside the nested dialogs are stored in locals and verified at the end, because a
    // failing QVERIFY in a lambda would leave just that lambda, with the dialogs still open. The
    // locals start with values that fail: boardClicks is -1, so the 0 expected below also proves
    // that the board was really tried.
    void disclaimerBlocksAboutAndReturnsToIt() {
        StandIn board(Qt::Key_A);
        QVERIFY(QTest::qWaitForWindowExposed(&board.window));
        auto* about = new About(*pictures);
        window = about;
        QPointer<QWidget> disclaimer;
        bool disclaimerModal = false;
        bool aboutOpenDuringDisclaimer = false;
        int boardClicks = -1;
        bool disclaimerClosedByOk = false;
        bool aboutModalAgain = false;
        const auto openDisclaimer = [&] {
            // The callback is queued before the click that opens the Disclaimer, so that it can
            // run while that window is open. The line after the click then sees the state that
            // follows once the Disclaimer has gone.
            QTimer::singleShot(0, about, [&] {
                for (QWidget* shown : QApplication::topLevelWidgets()) {
                    if (qobject_cast<Disclaimer*>(shown) != nullptr && shown->isVisible()) {
                        disclaimer = shown;
                    }
                }
                if (disclaimer.isNull()) {
                    return;
                }
                disclaimerModal = QApplication::activeModalWidget() == disclaimer;
                // This clicks the button that would normally close About. With the Disclaimer open
                // above it, the click must have no effect, which the next line records.
                click(control<QWidget>(about, QStringLiteral("Command2")));
                aboutOpenDuringDisclaimer = about->isVisible();
                board.tryInput();
                boardClicks = board.clicks + board.shortcuts;
                auto* dialog = qobject_cast<QDialog*>(disclaimer.data());
                disclaimerClosedByOk =
                    clickToClose(dialog, control<QWidget>(dialog, QStringLiteral("Command1")));
            });
            click(control<QWidget>(about, QStringLiteral("Command1")));
            aboutModalAgain = about->isVisible() && QApplication::activeModalWidget() == about;
        };
        const bool closedByOkay = execThenClickToClose(
            about, control<QWidget>(about, QStringLiteral("Command2")), openDisclaimer);
        QVERIFY(aboutOpenDuringDisclaimer);
        QCOMPARE(boardClicks, 0);
        QVERIFY(disclaimerModal);
        QVERIFY(disclaimerClosedByOk);
        QVERIFY(disclaimer.isNull());
        QVERIFY(aboutModalAgain);
        QVERIFY(closedByOkay);
        QVERIFY(window.isNull());
    }

  private:
    // Shows the window without running it as a modal dialog, so the calling test keeps control. A
    // kind other than "About" gives the Disclaimer. The result has to be checked, since false
    // means that the window never came up on screen.
    bool show(const QString& kind) {
        if (kind == QLatin1String("About")) {
            window = new About(*pictures);
        } else {
            window = new Disclaimer(*pictures);
        }
        window->show();
        return QTest::qWaitForWindowExposed(window);
    }
};

QTEST_MAIN(AboutTest)
#include "test_about.moc"
