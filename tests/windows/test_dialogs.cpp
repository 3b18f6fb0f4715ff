/*
 * Opens the About, Disclaimer, Done and Winner windows and checks their frames, layout, texts,
 * pictures, focus and the ways they close, alone and over a board that must get no input. Most
 * tests are table driven: a slot ending in _data gives the rows, and the slot it is named after
 * fetches one row, opens the window through show() and compares what it finds. The open window is
 * held in the shared member window, which has to be set before its controls are looked up and
 * turns null once the window is deleted. The modal tests make their window without showing it,
 * since it has to be opened and closed within one nested event loop.
 */
#include "support_windows.h"
#include "windows/drawing/picture_box.h"
#include "windows/drawing/slot_geometry.h"
#include "windows/views/about.h"
#include "windows/views/pictures.h"
#include "windows/views/results.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <utility>

using namespace duomatch;
using namespace duomatch::testing;

namespace {

// The names makeWindow() takes. Only the Tab and the closing tests run over this list; the other
// tables spell out their own rows, so a window added here still needs rows there.
const char* const Kinds[] = {"About", "Disclaimer", "Done", "Winner"};

// The pieces join into one string without line breaks. controlsAreLaidOut compares it whole with
// the label's text, so even the double spaces between sentences count.
const QString Rules = QStringLiteral(
    "Select one or two players, then click \"Deal!\" on the file menu.  Flip over pairs of cards "
    "and to find matches!  Wild cards flip over a pair for free.  In one-player mode, try to find "
    "all the matches as fast as you can.  In two-player mode, the player with the most matches "
    "wins!  (Matching Wilds = 5pts!)");

} // namespace

// The About, Disclaimer, "You did it!" and "The Winner's Circle" windows, each made as the game
// makes it.
class DialogsTest : public SecondaryWindowTest {
    Q_OBJECT

  private slots:
    // Each row is named after its window.
    void windowsHaveTheirFrames_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QRect>("inside");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("hasIcon");
        // clang-format off
        QTest::newRow("About") << "About VORN Duomatch : Velmora" << QRect(169, 55, 446, 387) << QColor(0, 192, 192) << true;
        QTest::newRow("Disclaimer") << "Disclaimer" << QRect(115, 126, 446, 91) << QColor(255, 255, 255) << true;
        QTest::newRow("Done") << "You did it!" << QRect(126, 107, 446, 79) << QColor(255, 255, 255) << true;
        QTest::newRow("Winner") << "The Winner's Circle" << QRect(76, 101, 315, 80) << QColor(255, 255, 255) << false;
        // clang-format on
    }

    // The row's name is also the kind of window to open, so renaming a row changes what
    // makeWindow() is asked for.
    void windowsHaveTheirFrames() {
        QFETCH(QString, title);
        QFETCH(QRect, inside);
        QFETCH(QColor, background);
        QFETCH(bool, hasIcon);
        QVERIFY(show(QString::fromLatin1(QTest::currentDataTag())));
        checkFrame(window, title, inside);
        // A failed check inside checkFrame() returns only from that helper, so the test has to
        // look for the failure itself and stop.
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE(!window->windowIcon().isNull(), hasIcon);
        QVERIFY(window->isWindow());
        QCOMPARE(window->parentWidget(), nullptr);
        QCOMPARE(window->palette().color(QPalette::Window), background);
        // The palette alone does not prove what is painted, so one pixel is read as well: halfway
        // across and in the last row but one, below every control in the middle. In About that is
        // (223, 385), while its buttons end at row 358 + 26 - 1 = 383.
        QCOMPARE(window->grab().toImage().pixelColor(inside.width() / 2, inside.height() - 2),
                 background);
    }

    void focusStartsOnItsFirstControl_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        // clang-format off
        QTest::newRow("About") << "About" << "Picture1(0)";
        QTest::newRow("Disclaimer") << "Disclaimer" << "Command1";
        QTest::newRow("Done") << "Done" << "Picture1";
        QTest::newRow("Winner") << "Winner" << "Picture1";
        // clang-format on
    }

    void focusStartsOnItsFirstControl() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QVERIFY(show(kind));
        // Qt reports a focus widget only for the active window, so asking before the window is
        // active could give null.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(window, name));
    }

    // Tab passes the pictures by: every button is two Tabs away at most from where the focus
    // starts.
    void buttonsAreTwoTabsAwayAtMost_data() {
        QTest::addColumn<QString>("kind");
        for (const char* kind : Kinds) {
            QTest::newRow(kind) << kind;
        }
    }

    void buttonsAreTwoTabsAwayAtMost() {
        QFETCH(QString, kind);
        QVERIFY(show(kind));
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Starts with every button and strikes out the one that has the focus, at the opening and
        // after each of two Tabs. Where a picture has the focus the cast gives null, which strikes
        // out nothing: About starts on a picture and has two buttons, so both Tabs must land on a
        // button.
        QList<QPushButton*> unreached = window->findChildren<QPushButton*>();
        for (int tab = 0; tab <= 2; ++tab) {
            unreached.removeAll(qobject_cast<QPushButton*>(QApplication::focusWidget()));
            press(window, Qt::Key_Tab);
        }
        QVERIFY(unreached.isEmpty());
        // Three Tabs have been pressed by now, so a picture that had the focus at the opening has
        // been left. Twenty more go round the window several times, and none may come back to a
        // picture.
        for (int tab = 0; tab < 20; ++tab) {
            QVERIFY(dynamic_cast<PictureBox*>(QApplication::focusWidget()) == nullptr);
            press(window, Qt::Key_Tab);
        }
    }

    void onlyItsButtonClosesIt_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("way");
        for (const char* kind : Kinds) {
            for (const char* way : {"Escape", "Enter where the focus starts", "Enter on a button",
                                    "Return on a button", "close box", "close()", "close event"}) {
                // Four windows by seven ways make 28 rows, and a failure names both. The way is
                // plain text that checkOnlyItsButtonClosesIt() acts on, so the wording has to
                // match on both sides.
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

    // Opened modally, the window takes no input meant for the board, with the board's
    // shortcut that opens it among that input; its button closes and unloads it, and the
    // board takes input again.
    void modalWindowBlocksTheBoard_data() {
        QTest::addColumn<QString>("kind");
        // The key is carried as an int, and the test casts it back to Qt::Key for the board.
        QTest::addColumn<int>("boardKey");
        QTest::addColumn<QString>("button");
        // clang-format off
        QTest::newRow("About") << "About" << int(Qt::Key_A) << "Command2";
        QTest::newRow("Disclaimer") << "Disclaimer" << int(Qt::Key_A) << "Command1";
        QTest::newRow("Done") << "Done" << int(Qt::Key_D) << "Command1";
        QTest::newRow("Winner") << "Winner" << int(Qt::Key_D) << "cmdOk";
        // clang-format on
    }

    void modalWindowBlocksTheBoard() {
        QFETCH(QString, kind);
        QFETCH(int, boardKey);
        QFETCH(QString, button);
        InputCountingWindow board(static_cast<Qt::Key>(boardKey));
        QVERIFY(QTest::qWaitForWindowExposed(&board.window));
        // Made but not shown with show(), which would open it modeless and leave the board free to
        // take input.
        window = makeWindow(kind, *pictures);
        checkBoardBlockedWhileOpen(board, window, control<QWidget>(window, button));
        if (QTest::currentTestFailed()) {
            return;
        }
        // Closing must delete the window, not merely hide it: the pointer turns null only on
        // deletion.
        QVERIFY(window.isNull());
        checkBoardTakesInput(board);
    }

    void aModelessWinnerGoesWithItsButton() {
        QVERIFY(show(QStringLiteral("Winner")));
        click(control<QPushButton>(window, QStringLiteral("cmdOk")));
        // A deletion put off with deleteLater() waits for the event loop, and this test does not
        // go back to one before its check. The pending deletions are therefore carried out here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
    }

    // Runs two modal loops, one inside the other: About is opened modally, its Command1 opens the
    // Disclaimer over it, and the probing happens while both are open. The findings are kept in
    // locals and checked at the end, because a QVERIFY inside a lambda would return from the
    // lambda only and let the test run on. The lambdas may capture these locals by reference since
    // the test function does not return before both loops have ended.
    void disclaimerBlocksAboutAndReturnsToIt() {
        InputCountingWindow board(Qt::Key_A);
        QVERIFY(QTest::qWaitForWindowExposed(&board.window));
        auto* about = new About(*pictures);
        window = about;
        QPointer<QWidget> disclaimer;
        bool disclaimerModal = false;
        bool aboutOpenDuringDisclaimer = false;
        // Starts at a value that fails the check below, as the flags around it do, so a probe that
        // never ran cannot pass for a board that got no input.
        int boardClicks = -1;
        bool disclaimerClosedByOk = false;
        bool aboutModalAgain = false;
        const auto openDisclaimer = [&] {
            // Queued before the click on Command1, because that click does not return until the
            // Disclaimer has closed. The timer then fires inside the Disclaimer's own event loop.
            // With about as its context, it is dropped if About is deleted first.
            QTimer::singleShot(0, about, [&] {
                // About makes the Disclaimer itself and hands out no pointer to it, so it is
                // looked for among the visible top-level windows.
                for (QWidget* shown : QApplication::topLevelWidgets()) {
                    if (qobject_cast<Disclaimer*>(shown) != nullptr && shown->isVisible()) {
                        disclaimer = shown;
                    }
                }
                if (disclaimer.isNull()) {
                    return;
                }
                disclaimerModal = QApplication::activeModalWidget() == disclaimer;
                // This button closes About when About has the input. Here the Disclaimer blocks
                // it, so the click must leave About open.
                click(control<QWidget>(about, QStringLiteral("Command2")));
                aboutOpenDuringDisclaimer = about->isVisible();
                board.tryInput();
                // Clicks and shortcuts are added up so that either kind reaching the board makes
                // the sum differ from 0.
                boardClicks = board.clicks + board.shortcuts;
                auto* dialog = qobject_cast<QDialog*>(disclaimer.data());
                disclaimerClosedByOk =
                    clickToClose(dialog, control<QWidget>(dialog, QStringLiteral("Command1")));
            });
            click(control<QWidget>(about, QStringLiteral("Command1")));
            // Reached once the Disclaimer is gone: About must be the active modal window again, or
            // the board would take input while About is still open.
            aboutModalAgain = about->isVisible() && QApplication::activeModalWidget() == about;
        };
        const bool closedByOkay = execThenClickToClose(
            about, control<QWidget>(about, QStringLiteral("Command2")), openDisclaimer);
        QVERIFY(aboutOpenDuringDisclaimer);
        QCOMPARE(boardClicks, 0);
        QVERIFY(disclaimerModal);
        QVERIFY(disclaimerClosedByOk);
        // As with About below, null means the Disclaimer was deleted on closing.
        QVERIFY(disclaimer.isNull());
        QVERIFY(aboutModalAgain);
        QVERIFY(closedByOkay);
        QVERIFY(window.isNull());
    }

    void controlsAreLaidOut_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QColor>("colour");
        // Rows may stop short of the last columns: pictures and shapes fill only the place, and
        // buttons end with the font. The test must return before it fetches a column that its row
        // has left out.
        QTest::addColumn<int>("alignment");
        const QFont defaultFont = QApplication::font();
        const QColor black(0, 0, 0);
        const QColor red(255, 0, 0);
        // Kept as an int, the type of the column; the test converts the label's alignment the same
        // way before comparing.
        const int left = Qt::AlignLeft | Qt::AlignTop;
        const int centred = Qt::AlignHCenter | Qt::AlignTop;
        // clang-format off
        QTest::newRow("top left picture") << "About" << "Picture1(0)" << QRect(2, 3, 62, 62);
        QTest::newRow("bottom left picture") << "About" << "Picture1(5)" << QRect(2, 323, 62, 62);
        QTest::newRow("top right picture") << "About" << "Picture1(6)" << QRect(382, 3, 62, 62);
        QTest::newRow("bottom right picture") << "About" << "Picture1(11)" << QRect(382, 323, 62, 62);
        QTest::newRow("panel") << "About" << "Shape1" << QRect(71, 80, 304, 297);
        QTest::newRow("credit") << "About" << "Label1" << QRect(72, 3, 301, 22) << QString() << font("Arial", 16, true, true) << QColor(255, 255, 255) << centred;
        QTest::newRow("series") << "About" << "Label2" << QRect(66, 20, 312, 75) << "Velmora" << font("Lithograph", 48, true) << QColor(0, 0, 255) << centred;
        QTest::newRow("club") << "About" << "Label3" << QRect(80, 85, 286, 56) << QString() << font("Arial", 10, false) << black << left;
        QTest::newRow("rules") << "About" << "Label6" << QRect(80, 287, 286, 71) << Rules << font("Arial", 10, false) << black << left;
        QTest::newRow("Disclaimer button") << "About" << "Command1" << QRect(84, 358, 113, 26) << "Disclaimer" << defaultFont;
        QTest::newRow("Okay!") << "About" << "Command2" << QRect(248, 358, 113, 26) << "Okay!" << defaultFont;
        QTest::newRow("disclaimer") << "Disclaimer" << "Label1" << QRect(6, 4, 433, 73) << QString() << defaultFont << black << left;
        QTest::newRow("Disclaimer's OK") << "Disclaimer" << "Command1" << QRect(361, 61, 72, 25) << "OK" << defaultFont;
        // The label starts 4 pixels above the inside of the window, so its top is cut off there.
        QTest::newRow("HOORAY!") << "Done" << "Label1" << QRect(77, -4, 284, 52) << "HOORAY!" << font("Lithograph", 48, true) << red << left;
        // The row relies on makeWindow() giving "Done" 18 tries, just as the result row below
        // relies on scores that put player 1 ahead.
        QTest::newRow("tries") << "Done" << "Stats" << QRect(80, 55, 299, 16) << "You found all the matches in only 18 tries." << font("Arial", 13, true) << black << left;
        QTest::newRow("Done's OK") << "Done" << "Command1" << QRect(377, 49, 63, 24) << "OK" << font("Comic Sans MS", 16, false);
        QTest::newRow("winner named") << "Winner" << "lblNoTie" << QRect(80, 8, 159, 23) << "And the winner is..." << font("Arial Rounded MT Bold", 16, true) << black << left;
        QTest::newRow("result") << "Winner" << "lblWin" << QRect(76, 32, 238, 42) << "Player 1!!!" << font("Lithograph", 37, true) << red << left;
        QTest::newRow("Winner's OK") << "Winner" << "cmdOk" << QRect(253, 7, 53, 26) << "OK" << defaultFont;
        // clang-format on
    }

    // Pictures and shapes have only their place. An empty text stands for one of the game's
    // own wording, checked for fit below.
    void controlsAreLaidOut() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QVERIFY(show(kind));
        auto* widget = control<QWidget>(window, name);
        QCOMPARE(widget->geometry(), place);
        auto* label = qobject_cast<QLabel*>(widget);
        auto* button = qobject_cast<QPushButton*>(widget);
        // Neither a label nor a button: the row holds no text or font, so nothing further may be
        // fetched.
        if (label == nullptr && button == nullptr) {
            return;
        }
        QFETCH(QString, text);
        QFETCH(QFont, font);
        checkFont(widget, font);
        if (QTest::currentTestFailed()) {
            return;
        }
        // A button's row has no colour or alignment, so its checks end here.
        if (button != nullptr) {
            QCOMPARE(button->text(), text);
            return;
        }
        QFETCH(QColor, colour);
        QFETCH(int, alignment);
        // An expected text must match exactly; an empty one in the row only asks that the label is
        // not empty.
        QVERIFY(!text.isEmpty() ? label->text() == text : !label->text().isEmpty());
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        QCOMPARE(int(label->alignment()), alignment);
        // A label that filled its own background would cover the panel or the window colour behind
        // it.
        QVERIFY(!label->autoFillBackground());
    }

    void textsFitTheirLabels_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        // The height in pixels the text may take. It is the label's own height except in the
        // Disclaimer, whose label is 73 high: the label starts at 4 and the button at 61, which
        // leaves 57.
        QTest::addColumn<int>("room");
        // A title may stand out of its label below, as HOORAY! does at the top of its window,
        // as long as it does not wrap onto a line the label cannot show.
        QTest::addColumn<bool>("titleMayStandOut");
        // clang-format off
        QTest::newRow("credit") << "About" << "Label1" << 22 << false;
        QTest::newRow("series") << "About" << "Label2" << 75 << false;
        QTest::newRow("club") << "About" << "Label3" << 56 << false;
        QTest::newRow("author") << "About" << "Label4" << 68 << false;
        QTest::newRow("pictures") << "About" << "Label5" << 70 << false;
        QTest::newRow("rules") << "About" << "Label6" << 71 << false;
        // The OK button covers the label's bottom right corner.
        QTest::newRow("disclaimer") << "Disclaimer" << "Label1" << 61 - 4 << false;
        // A kind of its own for makeWindow(): three digits give a longer line than the 18 tries
        // used elsewhere.
        QTest::newRow("HOORAY!") << "Done, 999 tries" << "Label1" << 52 << true;
        QTest::newRow("tries") << "Done, 999 tries" << "Stats" << 16 << true;
        QTest::newRow("winner named") << "Winner" << "lblNoTie" << 23 << true;
        QTest::newRow("player 1") << "Winner" << "lblWin" << 42 << true;
        QTest::newRow("tie") << "Winner, a tie" << "lblWin" << 42 << true;
        // clang-format on
    }

    void textsFitTheirLabels() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(int, room);
        QFETCH(bool, titleMayStandOut);
        QVERIFY(show(kind));
        auto* label = control<QLabel>(window, name);
        // The space the text needs as the label wraps it, compared below with the height as one
        // line. The rectangle for that second measure is 10000 wide and no wrapping flag is given,
        // so the text stays on one line.
        const QRect needed = wrappedText(label);
        const QRect oneLine =
            QFontMetrics(label->font()).boundingRect(QRect(0, 0, 10000, 1000), 0, label->text());
        // Wrapping cannot break a word that is too long, which would then stick out sideways.
        QVERIFY2(needed.width() <= label->width(), qPrintable(label->text()));
        // A title gets the room or the height of one line, whichever is greater. If a line of the
        // tries text were 20 high in its label of 16, 20 would pass, but two lines of 40 would
        // not.
        QVERIFY2(needed.height() <= (titleMayStandOut ? qMax(room, oneLine.height()) : room),
                 qPrintable(label->text()));
    }

    // The Disclaimer's text is in the desktop's font, which may be larger than the default one:
    // it still reads in full above the OK button, and in that font where it fits.
    void disclaimerReadsInTheDesktopsFont_data() {
        QTest::addColumn<int>("pixels");
        // Whether the label can keep the desktop's pixel size; where it cannot, the text must be
        // shown at another size.
        QTest::addColumn<bool>("fits");
        QTest::newRow("12 pixels") << 12 << true;
        QTest::newRow("16 pixels") << 16 << false;
        QTest::newRow("24 pixels") << 24 << false;
    }

    void disclaimerReadsInTheDesktopsFont() {
        QFETCH(int, pixels);
        QFETCH(bool, fits);
        const QFont defaultFont = QApplication::font();
        // The font belongs to the whole application, so it would carry over into the tests that
        // follow. The guard puts it back even when a failed check returns early.
        const auto restore = qScopeGuard([&defaultFont] { QApplication::setFont(defaultFont); });
        QFont desktopFont = defaultFont;
        desktopFont.setPixelSize(pixels);
        // Has to come before show(), so that the window is made under the new font.
        QApplication::setFont(desktopFont);
        QVERIFY(show(QStringLiteral("Disclaimer")));
        auto* label = control<QLabel>(window, QStringLiteral("Label1"));
        const auto* ok = control<QPushButton>(window, QStringLiteral("Command1"));
        // The room is measured down to the top of the button, not to the label's bottom edge,
        // which lies beneath the button.
        QVERIFY(wrappedText(label).height() <= ok->y() - label->y());
        QCOMPARE(label->font().family(), desktopFont.family());
        // QFontInfo gives the size really used. The comparison must come out as the row says:
        // equal at 12, and different at 16 and 24, where keeping the size would be a failure too.
        QCOMPARE(QFontInfo(label->font()).pixelSize() == pixels, fits);
    }

    // The panel is drawn behind the paragraphs, in the window colour with a thin border.
    void panelIsBehindTheParagraphs() {
        QVERIFY(show(QStringLiteral("About")));
        const QImage shot = window->grab().toImage();
        const QRect panel = control<QWidget>(window, QStringLiteral("Shape1"))->geometry();
        // The corners are part of the border. QRect's bottomRight() is the last pixel inside, here
        // (71 + 304 - 1, 80 + 297 - 1) = (374, 376).
        QCOMPARE(shot.pixelColor(panel.topLeft()), window->palette().color(QPalette::Text));
        QCOMPARE(shot.pixelColor(panel.bottomRight()), window->palette().color(QPalette::Text));
        // Below the last paragraph, between the buttons.
        QCOMPARE(shot.pixelColor(222, 370), window->palette().color(QPalette::Base));
        // Qt paints sibling widgets in the order of this list, later ones on top, so the panel
        // must come before each paragraph or it would hide the text.
        const QObjectList& order = window->children();
        const auto indexOf = [&order, this](const char* name) {
            return order.indexOf(control<QWidget>(window, QString::fromLatin1(name)));
        };
        for (const char* label : {"Label3", "Label4", "Label5", "Label6"}) {
            QVERIFY2(indexOf("Shape1") < indexOf(label), label);
        }
    }

    void aboutsPicturesFrameTheWindow() {
        QVERIFY(show(QStringLiteral("About")));
        for (int index = 0; index < 12; ++index) {
            auto* box = control<PictureBox>(window, QStringLiteral("Picture1(%1)").arg(index));
            const QImage drawn = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // Pictures 0 to 5 stand in the left column and 6 to 11 in the right one, and each
            // column repeats a single card.
            const Card card = index < 6 ? 0 : 10;
            // The border is one pixel wide, so the picture starts at (1, 1) and the border's far
            // corner lies at CardPictureSize + 1. Both images are converted to RGB32 because
            // QImage counts images of different formats as unequal.
            QCOMPARE(drawn.copy(1, 1, CardPictureSize, CardPictureSize),
                     pictures->CardSource(card).convertToFormat(QImage::Format_RGB32));
            QCOMPARE(drawn.pixelColor(0, 0), box->palette().color(QPalette::Text));
            QCOMPARE(drawn.pixelColor(CardPictureSize + 1, CardPictureSize + 1),
                     box->palette().color(QPalette::Text));
        }
    }

    void resultPicturesAreCopiedFromTheStore_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Card>("card");
        QTest::addColumn<QSize>("shown");
        // clang-format off
        QTest::newRow("Done") << "Done" << Card{10} << QSize(60, 60);
        // One column fewer is compared here, 59 of the 60, as the box leaves no room for the last.
        QTest::newRow("Winner, its last column cut off") << "Winner" << Card{6} << QSize(59, 60);
        // clang-format on
    }

    void resultPicturesAreCopiedFromTheStore() {
        QFETCH(QString, kind);
        QFETCH(Card, card);
        QFETCH(QSize, shown);
        QVERIFY(show(kind));
        auto* box = control<PictureBox>(window, QStringLiteral("Picture1"));
        const QImage drawn = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage face = pictures->CardSource(card).convertToFormat(QImage::Format_RGB32);
        // The frame is two pixels wide here, against one in About, so the picture starts at (2,
        // 2). The face is cut to the same size from its top left corner, which shows that the
        // picture is neither scaled nor shifted.
        QCOMPARE(drawn.copy(QRect(QPoint(2, 2), shown)), face.copy(QRect(QPoint(), shown)));
    }

    void doneTellsTheTries() {
        // Never shown: the text has to be ready once the window is constructed.
        window = new Done(*pictures, 18);
        QCOMPARE(control<QLabel>(window, QStringLiteral("Stats"))->text(),
                 QStringLiteral("You found all the matches in only 18 tries."));
    }

    void winnerReadsTheScores_data() {
        QTest::addColumn<QString>("score1");
        QTest::addColumn<QString>("score2");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("winnerNamed");
        // clang-format off
        QTest::newRow("player 1 ahead") << "12" << "7" << "Player 1!!!" << true;
        QTest::newRow("player 2 ahead") << "7" << "12" << "Player 2!!!" << true;
        QTest::newRow("tie") << "9" << "9" << "It's a TIE!" << false;
        // Compared as text, "10" would come before "9" and player 2 would win.
        QTest::newRow("read as numbers, not as text") << "10" << "9" << "Player 1!!!" << true;
        // Both empty scores count as 0, and 0 against 0 is a tie.
        QTest::newRow("no points at all") << "" << "" << "It's a TIE!" << false;
        QTest::newRow("an empty score is nought") << "" << "3" << "Player 2!!!" << true;
        // clang-format on
    }

    void winnerReadsTheScores() {
        QFETCH(QString, score1);
        QFETCH(QString, score2);
        QFETCH(QString, result);
        QFETCH(bool, winnerNamed);
        window = new Winner(*pictures, score1, score2);
        // Needed for the isVisible() check below, which is false for any child of a window that is
        // not shown.
        window->show();
        QCOMPARE(control<QLabel>(window, QStringLiteral("lblWin"))->text(), result);
        QCOMPARE(control<QLabel>(window, QStringLiteral("lblNoTie"))->isVisible(), winnerNamed);
    }

    // Each opening works its text out afresh, from what it is given then.
    void reopeningRunsTheLoadStepAgain() {
        window = new Winner(*pictures, QStringLiteral("12"), QStringLiteral("7"));
        QVERIFY(execThenClickToClose(window, control<QWidget>(window, QStringLiteral("cmdOk"))));
        QVERIFY(window.isNull());
        // A new window, as the first was deleted on closing. A tie follows a win so that a result
        // or a visible lblNoTie kept from the first opening would show up.
        window = new Winner(*pictures, QStringLiteral("9"), QStringLiteral("9"));
        window->show();
        QCOMPARE(control<QLabel>(window, QStringLiteral("lblWin"))->text(),
                 QStringLiteral("It's a TIE!"));
        QVERIFY(control<QLabel>(window, QStringLiteral("lblNoTie"))->isHidden());
    }

  private:
    // Opens the window modeless and keeps it in the shared member. It returns false if the window
    // is not exposed in time, and callers wrap it in QVERIFY because a check in here would not end
    // their test. Call it once per test: a second call would replace the only pointer to the first
    // window.
    bool show(const QString& kind) {
        window = makeWindow(kind, *pictures);
        window->show();
        return QTest::qWaitForWindowExposed(window);
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc file has to be included after
// the class, since a class with Q_OBJECT declared in a source file gets its meta-object code from
// there.
QTEST_MAIN(DialogsTest)
#include "test_dialogs.moc"
