/*
 * Drives the running program through its board window and checks what a player would see: layout,
 * menus, cards turning, the score window and closing down. The tests trigger menu actions or send
 * mouse and key events, then read the result from the widgets and the game's state. Two recorders
 * catch what widgets do not keep, how a menu entry was drawn and which parts were repainted. The
 * program, the board and the pause hook come from the fixture. A hook in duringPause has to be set
 * before the click that completes a turn, because it runs inside that click.
 */
#include "program_fixture.h"
#include "windows/drawing/slot_geometry.h"
#include "windows/program.h"
#include "windows/views/board.h"
#include "windows/views/pictures.h"
#include "windows/views/results.h"
#include "windows/views/score.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace duomatch;
using namespace duomatch::testing;

namespace {

// The slots holding the card, found in the game's deck.
QList<int> slotsOf(const Program& program, Card card) {
    // Reading the deck finds a card while it still lies face down. Slots are scanned upwards, so
    // the result is in ascending order, and it is empty if no slot holds the card. Callers that
    // take elements 0 and 1 rely on the card having been dealt twice.
    QList<int> holding;
    const auto& deck = program.game().state().Deck;
    for (int slot = 0; slot < Slots; ++slot) {
        if (deck[slot] == card) {
            holding.append(slot);
        }
    }
    return holding;
}

// Notes how a menu asks the style to draw the mark of each of its entries.
class MarkRecorder : public QProxyStyle {
  public:
    // The defaults stand for an entry that was never drawn: looking up an unknown text gives
    // NotCheckable, so a test that expects a check mark fails instead of passing by accident.
    struct Mark {
        QStyleOptionMenuItem::CheckType checkType = QStyleOptionMenuItem::NotCheckable;
        bool checked = false;
    };

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        // The cast gives null for an option of another type, and a menu also asks for other
        // elements, so both conditions must hold before the item is read.
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            element == CE_MenuItem && item != nullptr) {
            // The text is the key, so an entry drawn twice keeps only its latest mark.
            drawn.insert(item->text, {item->checkType, item->checked});
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // Mutable because the style's drawControl is const and yet has to write here.
    mutable QHash<QString, Mark> drawn;
};

// Notes the part of the board each paint covers, in the coordinates of the board's inside.
class PaintRecorder : public QObject {
  public:
    // The search for children is recursive but happens once, here, so a widget added to the board
    // later would paint unnoticed. Build the recorder after the widgets exist.
    explicit PaintRecorder(QWidget* inside) : inside_(inside) {
        inside->installEventFilter(this);
        for (QWidget* child : inside->findChildren<QWidget*>()) {
            child->installEventFilter(this);
        }
    }

    QRegion painted;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* widget = static_cast<QWidget*>(watched);
            const QRegion region = static_cast<QPaintEvent*>(event)->region();
            // A paint event gives its region in the widget's own coordinates. A card at (8, 74)
            // that repaints fully reports (0, 0, 64, 64), and the shift turns this into (8, 74,
            // 64, 64).
            painted += region.translated(widget->mapTo(inside_, QPoint(0, 0)));
        }
        // False passes the event on to the widget; true would swallow the paint and leave the
        // widget undrawn.
        return false;
    }

  private:
    // Not owned. It has to be the watched widget or one of its ancestors for mapTo to work, which
    // holds because only this widget and its descendants are filtered.
    QWidget* inside_;
};

} // namespace

// The tests count on starting from a newly opened one-player board with nothing dealt. Some end
// with the board closed or in two-player mode, so none may lean on what an earlier one left
// behind.
class BoardTest : public ProgramTest {
    Q_OBJECT

  private slots:
    void opensWithItsTitleFrameAndNoCardShowing() {
        QCOMPARE(board->windowTitle(), QStringLiteral("VORN Duomatch : Velmora"));
        QVERIFY(board->isVisible());
        QVERIFY(!(board->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(board->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(board->windowFlags() & Qt::WindowCloseButtonHint);
        // Equal smallest and largest sizes mean the window cannot be resized.
        QCOMPARE(board->minimumSize(), board->maximumSize());
        QWidget* inside = board->centralWidget();
        QCOMPARE(inside->size(), QSize(BoardInsideWidth, BoardInsideHeight));
        QCOMPARE(inside->mapToGlobal(QPoint(0, 0)), QPoint(46, 41));
        QVERIFY(!board->windowIcon().isNull());
        for (const CardBox* box : board->CardSlot) {
            QVERIFY(!box->isVisible());
        }
    }

    void laysTheSlotsOutSixBySix_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QRect>("place");
        // Slots are numbered along the rows, 66 pixels apart: 64 for the card and 2 for the gap,
        // after a margin of 8. Slot 35 is column 5 of row 5, so both coordinates are 8 + 5 * 66 =
        // 338.
        QTest::newRow("top left") << 0 << QRect(8, 8, 64, 64);
        QTest::newRow("top right") << 5 << QRect(338, 8, 64, 64);
        QTest::newRow("second row") << 6 << QRect(8, 74, 64, 64);
        QTest::newRow("bottom left") << 30 << QRect(8, 338, 64, 64);
        QTest::newRow("bottom right") << 35 << QRect(338, 338, 64, 64);
    }

    void laysTheSlotsOutSixBySix() {
        QFETCH(int, slot);
        QFETCH(QRect, place);
        QCOMPARE(board->CardSlot.at(slot)->geometry(), place);
    }

    void hasItsMenus_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::newRow("deal") << "File"
                              << "Deal!" << QKeySequence(QStringLiteral("Ctrl+D"));
        QTest::newRow("quit") << "File"
                              << "Quit" << QKeySequence(QStringLiteral("Ctrl+Q"));
        QTest::newRow("one") << "Players"
                             << "One" << QKeySequence();
        QTest::newRow("two") << "Players"
                             << "Two" << QKeySequence();
        QTest::newRow("about") << "Help"
                               << "About" << QKeySequence(QStringLiteral("Ctrl+A"));
    }

    void hasItsMenus() {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        QFETCH(QKeySequence, shortcut);
        const QList<QAction*> menus = board->menuBar()->actions();
        // The caption as it reads: the mark of the menu's mnemonic letter is not shown.
        const auto found = std::find_if(menus.begin(), menus.end(), [&](QAction* action) {
            return QString(action->text()).remove(QLatin1Char('&')) == menu;
        });
        // A failed check leaves the test here, before the end iterator could be dereferenced.
        QVERIFY(found != menus.end());
        const QList<QAction*> items = (*found)->menu()->actions();
        // Unlike the menu captions, entry texts are compared as they are, so a mnemonic mark added
        // to an entry would make this search fail.
        const auto entry = std::find_if(items.begin(), items.end(),
                                        [&](QAction* action) { return action->text() == item; });
        QVERIFY(entry != items.end());
        QCOMPARE((*entry)->shortcut(), shortcut);
    }

    // Menus draw the style's check mark beside a checkable entry, and a round bullet beside
    // the entries of an exclusive group.
    void playerModesShowACheckMark_data() {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<bool>("twoPlayers");
        QTest::newRow("at start") << QStringList() << false;
        QTest::newRow("one, already active") << QStringList{"One"} << false;
        QTest::newRow("two") << QStringList{"Two"} << true;
        // Triggering a checkable action toggles it by default, so a second choice of the same mode
        // could clear its mark. This row and the one for One at the start guard against that.
        QTest::newRow("two, then two again") << QStringList{"Two", "Two"} << true;
        QTest::newRow("two, then one") << QStringList{"Two", "One"} << false;
    }

    void playerModesShowACheckMark() {
        QFETCH(QStringList, chosen);
        QFETCH(bool, twoPlayers);
        for (const QString& mode : chosen) {
            (mode == QLatin1String("One") ? board->plaOne : board->plaTwo)->trigger();
        }
        QMenu* players = board->menuBar()->actions().at(1)->menu();
        // The caption as it reads: the mark of the menu's mnemonic letter is not shown.
        QCOMPARE(QString(players->title()).remove(QLatin1Char('&')), QStringLiteral("Players"));
        // setStyle takes no ownership, so the recorder has to outlive its use by the menu. The
        // guard is declared after it and therefore runs first, even when a failed check returns
        // early.
        MarkRecorder marks;
        players->setStyle(&marks);
        const auto restoreStyle = qScopeGuard([players] { players->setStyle(nullptr); });
        // The menu is never opened, so it is given its full size by hand; entries outside the
        // painted area might not be drawn, and so not recorded. The grab then paints it off
        // screen.
        players->resize(players->sizeHint());
        players->grab();
        const auto mark = [&](const char* entry) {
            // A menu adds an entry's shortcut to the drawn text after a tab. One and Two have no
            // shortcut, so their plain names find them.
            return marks.drawn.value(QLatin1String(entry));
        };
        QCOMPARE(mark("One").checkType, QStyleOptionMenuItem::NonExclusive);
        QCOMPARE(mark("Two").checkType, QStyleOptionMenuItem::NonExclusive);
        QCOMPARE(mark("One").checked, !twoPlayers);
        QCOMPARE(mark("Two").checked, twoPlayers);
    }

    void dealShowsThirtySixBacks() {
        board->filDeal->trigger();
        const QImage back = program->screen().pictures()->CardBack();
        for (const CardBox* box : board->CardSlot) {
            QVERIFY(box->isVisible());
            QCOMPARE(box->picture(), back);
        }
    }

    void aPairShowsBothFacesThroughThePauseThenGoes() {
        board->filDeal->trigger();
        const QList<int> pair = slotsOf(*program, 7);
        const QImage face = program->screen().pictures()->CardSource(7);
        // The hook captures the pair and the face by reference, so both must live until the last
        // click. A failed check inside it returns from the hook alone, but still marks the test as
        // failed.
        duringPause = [&] {
            for (const int slot : pair) {
                QVERIFY(board->CardSlot.at(slot)->isVisible());
                QCOMPARE(board->CardSlot.at(slot)->picture(), face);
            }
        };
        QTest::mouseClick(board->CardSlot.at(pair[0]), Qt::LeftButton);
        QCOMPARE(pausesSeen, 0);
        // The whole turn, pause included, runs before this click returns, so the checks below can
        // follow without waiting.
        QTest::mouseClick(board->CardSlot.at(pair[1]), Qt::LeftButton);
        QCOMPARE(pausesSeen, 1);
        QVERIFY(!board->CardSlot.at(pair[0])->isVisible());
        QVERIFY(!board->CardSlot.at(pair[1])->isVisible());
        QCOMPARE(program->game().state().Tries, 1);
    }

    // The card shows its face the moment it is clicked: the click, which also gives the card the
    // keyboard focus, repaints that card and nothing else of the board.
    void aClickRepaintsOnlyTheCardItTurns() {
        board->filDeal->trigger();
        // Keyboard focus needs an active window. Handling the waiting events also gets the paints
        // of the deal out of the way before the recorder starts.
        QVERIFY(QTest::qWaitForWindowActive(board));
        QCoreApplication::processEvents();
        // Two different faces, so that both cards stay on the board after the turn.
        const int first = slotsOf(*program, 2)[0];
        const int second = slotsOf(*program, 3)[0];
        const PaintRecorder recorder(board->centralWidget());
        for (const int slot : {first, second}) {
            QTest::mouseClick(board->CardSlot.at(slot), Qt::LeftButton);
            // A widget's update only schedules a paint, so events must be handled before the
            // recorder can see it.
            QCoreApplication::processEvents();
            QVERIFY(board->CardSlot.at(slot)->hasFocus());
        }
        // Regions are unions, so a card painted twice, face and then back, counts once. Equality
        // fails for a stray pixel elsewhere as well as for a part of a card left unpainted.
        QCOMPARE(recorder.painted, QRegion(board->CardSlot.at(first)->geometry()) +
                                       QRegion(board->CardSlot.at(second)->geometry()));
    }

    void aMissTurnsBothCardsBack() {
        board->filDeal->trigger();
        const int first = slotsOf(*program, 2)[0];
        const int second = slotsOf(*program, 3)[0];
        QTest::mouseClick(board->CardSlot.at(first), Qt::LeftButton);
        // The face has to be checked between the clicks, since the second click returns only after
        // the cards have been turned back.
        QCOMPARE(board->CardSlot.at(first)->picture(), program->screen().pictures()->CardSource(2));
        QTest::mouseClick(board->CardSlot.at(second), Qt::LeftButton);
        const QImage back = program->screen().pictures()->CardBack();
        QCOMPARE(board->CardSlot.at(first)->picture(), back);
        QCOMPARE(board->CardSlot.at(second)->picture(), back);
        QVERIFY(board->CardSlot.at(first)->isVisible());
    }

    // As on a button: the left button pressed and let go on the card, and nothing else.
    void onlyALeftPressAndReleaseOnTheCardTurnIt_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("pressedOnTheCard");
        QTest::addColumn<bool>("releasedOnTheCard");
        QTest::addColumn<bool>("turned");
        QTest::newRow("left, on the card") << Qt::LeftButton << true << true << true;
        QTest::newRow("left, let go off the card") << Qt::LeftButton << true << false << false;
        QTest::newRow("left, pressed elsewhere") << Qt::LeftButton << false << true << false;
        QTest::newRow("right, on the card") << Qt::RightButton << true << true << false;
        QTest::newRow("middle, on the card") << Qt::MiddleButton << true << true << false;
    }

    void onlyALeftPressAndReleaseOnTheCardTurnIt() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, pressedOnTheCard);
        QFETCH(bool, releasedOnTheCard);
        QFETCH(bool, turned);
        board->filDeal->trigger();
        CardBox* card = board->CardSlot.at(0);
        const QPoint middle = card->rect().center();
        if (pressedOnTheCard) {
            QTest::mousePress(card, button, {}, middle);
        }
        // The release goes to the card even when its point lies outside, as it does for a real
        // mouse once the card has taken the press. With a width of 64 the point is x = 69, beyond
        // the right edge.
        QTest::mouseRelease(card, button, {},
                            releasedOnTheCard ? middle : QPoint(card->width() + 5, middle.y()));
        QCOMPARE(card->isFaceUp(), turned);
        // Slot 0 is a real slot, so an unturned card is told by NoCard and not by zero.
        QCOMPARE(program->game().state().FirstSlot, turned ? 0 : NoCard);
    }

    void twoOpensTheScoreWindowAndOneClosesIt() {
        board->plaTwo->trigger();
        Score* score = program->screen().score();
        QVERIFY(score != nullptr);
        QVERIFY(score->isVisible());
        QCOMPARE(score->windowTitle(), QStringLiteral("Score"));
        QCOMPARE(score->geometry(), QRect(471, 84, 121, 57));
        QVERIFY(!(score->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                          Qt::WindowMaximizeButtonHint)));
        // Copies of one icon share a cache key, so differing keys show that the score window does
        // not carry the board's icon.
        QVERIFY(score->windowIcon().isNull() ||
                score->windowIcon().cacheKey() != board->windowIcon().cacheKey());
        // Before a deal the scores are blank, not 0, and neither player's light is on.
        QCOMPARE(score->PlayerScore(1)->text(), QString());
        QVERIFY(!score->Player1Light->isVisible() && !score->Player2Light->isVisible());
        QVERIFY(board->plaTwo->isChecked() && !board->plaOne->isChecked());

        board->filDeal->trigger();
        QCOMPARE(score->PlayerScore(1)->text(), QStringLiteral("0"));
        QCOMPARE(score->PlayerScore(2)->text(), QStringLiteral("0"));
        QVERIFY(score->Player1Light->isVisible() && !score->Player2Light->isVisible());

        // The score window refuses to close by itself; only leaving the two-player mode or closing
        // the board takes it away.
        score->close();
        QVERIFY(score->isVisible());

        board->plaOne->trigger();
        // The screen has given up its score window, so the pointer fetched above must not be used
        // from here on.
        QVERIFY(program->screen().score() == nullptr);
        QVERIFY(board->plaOne->isChecked() && !board->plaTwo->isChecked());
        for (const CardBox* box : board->CardSlot) {
            QVERIFY(!box->isVisible());
        }
    }

    void choosingTheActiveModeKeepsItsMarkAndTheGame() {
        board->filDeal->trigger();
        board->plaOne->trigger();
        QVERIFY(board->plaOne->isChecked() && !board->plaTwo->isChecked());
        QVERIFY(board->CardSlot.at(0)->isVisible());

        board->plaTwo->trigger();
        board->filDeal->trigger();
        board->plaTwo->trigger();
        QVERIFY(board->plaTwo->isChecked() && !board->plaOne->isChecked());
        QVERIFY(board->CardSlot.at(0)->isVisible());
    }

    void theScoreWindowFollowsTheBoardsMinimising() {
        board->showMinimized();
        // With one player there is no score window, and minimising must not create one.
        QVERIFY(program->screen().score() == nullptr);
        board->showNormal();

        board->plaTwo->trigger();
        board->filDeal->trigger();
        Score* score = program->screen().score();
        // A text the game did not set itself: a window built anew would be blank and a new deal
        // would show 0, so finding 4 later proves that the contents were kept.
        score->PlayerScore(2)->setText(QStringLiteral("4"));
        board->showMinimized();
        QVERIFY(!score->isVisible());
        board->showNormal();
        QVERIFY(score->isVisible());
        QCOMPARE(score->PlayerScore(2)->text(), QStringLiteral("4"));
        QVERIFY(score->Player1Light->isVisible());
    }

    // The window manager offers a minimise button the score window has not got; with no
    // task-bar button to bring it back, the window puts itself back at once.
    void theScoreWindowWillNotStayMinimised() {
        board->plaTwo->trigger();
        Score* score = program->screen().score();
        score->showMinimized();
        // The window may be restored by a later event, so the check is repeated while events run.
        QTRY_VERIFY(!score->isMinimized());
        QVERIFY(score->isVisible());
    }

    void shortcutsWorkAsTheMenuItemsDo() {
        // Shortcuts only fire in the active window.
        board->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(board));
        QTest::keyClick(board, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(board->CardSlot.at(0)->isVisible());

        board->plaTwo->trigger();
        QTest::keyClick(board, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!board->isVisible());
        QVERIFY(program->screen().score() == nullptr);
    }

    void theCloseBoxShutsTheGameDown() {
        board->plaTwo->trigger();
        QVERIFY(board->close());
        QVERIFY(!board->isVisible());
        QVERIFY(program->screen().score() == nullptr);
    }

    void aCloseRequestDuringATurnWaitsForItsEnd() {
        board->filDeal->trigger();
        const QList<int> pair = slotsOf(*program, 11);
        duringPause = [&] {
            // The request is held back, not lost: the board stays up through the pause and closes
            // once the turn is over, before the second click returns.
            board->close();
            QVERIFY(board->isVisible());
        };
        QTest::mouseClick(board->CardSlot.at(pair[0]), Qt::LeftButton);
        QTest::mouseClick(board->CardSlot.at(pair[1]), Qt::LeftButton);
        QVERIFY(!board->CardSlot.at(pair[0])->isVisible());
        QVERIFY(!board->isVisible());
    }
};

QTEST_MAIN(BoardTest)
#include "test_board.moc"
