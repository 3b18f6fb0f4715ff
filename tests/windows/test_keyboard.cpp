/*
 * Drives the game board, mostly by key presses, and checks where the focus lands, which cards
 * turn, how the focus frame looks and how the menus open. Qt Test runs the private slots as tests,
 * first calling the slot of the same name ending in _data, and repeats the test for each row it
 * adds. The free functions do the measuring: some compare colours for the focus frame, others
 * treat arrowTarget as a graph over the slots and search it in both directions. Tests that use the
 * board call play first and then send keys, while arrowsReachEveryCardFromEveryOther works on card
 * layouts alone.
 */
#include "access_fixture.h"
#include "windows/drawing/slot_geometry.h"
#include "windows/views/arrow_moves.h"
#include "windows/views/board.h"
#include "windows/views/pictures.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <initializer_list>
#include <numeric>
#include <random>
#include <vector>

using namespace duomatch;
using namespace duomatch::testing;

namespace {

// Relative luminance of an sRGB colour, from 0 for black to 1 for white. The weights add up to 1,
// which keeps the result in that range.
double luminance(QColor colour) {
    const auto linear = [](float value) {
        // The channels are gamma encoded and have to be made linear before they are weighted and
        // added. Near black the curve is a straight line, above that a power.
        return value <= 0.04045F ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// Contrast ratio of two colours, the same whichever comes first, since the lighter one always goes
// on top. It runs from 1 for equal luminance to 1.05 / 0.05 = 21 for black on white.
double contrast(QColor one, QColor other) {
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The pixels of a slot's frame, all the way round its picture.
QList<QColor> framePixels(const QImage& slot, const QRect& picture) {
    // Pixels are gathered row by row, so the lists from two slots of the same size and picture
    // place match index by index. The picture's rectangle has to be in the image's own pixel
    // coordinates.
    QList<QColor> frame;
    for (int y = 0; y < slot.height(); ++y) {
        for (int x = 0; x < slot.width(); ++x) {
            if (!picture.contains(x, y)) {
                frame.append(slot.pixelColor(x, y));
            }
        }
    }
    return frame;
}

// Starts from an empty board and sets a flag per place, so a place given twice counts once. The
// sweep over small boards relies on this to get boards of one and two cards out of three places.
CardsLeft cardsLeftAt(std::initializer_list<int> places) {
    CardsLeft cardsLeft{};
    for (const int slot : places) {
        cardsLeft.at(slot) = true;
    }
    return cardsLeft;
}

constexpr std::array<Arrow, 4> Arrows{Arrow::Left, Arrow::Right, Arrow::Up, Arrow::Down};

// The cards that arrows lead to from the card, through as many cards as it takes; with
// backwards, the cards that arrows lead from to the card.
std::array<bool, Slots> withinReach(int card, const CardsLeft& cardsLeft, bool backwards) {
    // Where each arrow leads from each slot, worked out once so that the search can read the table
    // in either direction without asking arrowTarget again.
    std::array<std::array<int, Arrows.size()>, Slots> targets{};
    for (int slot = 0; slot < Slots; ++slot) {
        for (std::size_t arrow = 0; arrow < Arrows.size(); ++arrow) {
            targets.at(slot).at(arrow) = arrowTarget(slot, Arrows.at(arrow), cardsLeft);
        }
    }
    std::array<bool, Slots> reached{};
    // The search goes breadth first from the card, which counts as reached from the start. An
    // arrow with nowhere to go leads back to its own slot, and the check on reached keeps that
    // from looping.
    reached.at(card) = true;
    std::deque<int> waiting{card};
    while (!waiting.empty()) {
        const int slot = waiting.front();
        waiting.pop_front();
        for (int other = 0; other < Slots; ++other) {
            // Forwards, the step is taken if one of slot's arrows leads to other; backwards, if
            // one of other's arrows leads to slot. The table itself is never reversed.
            const std::array<int, Arrows.size()>& from = targets.at(backwards ? other : slot);
            const bool step =
                std::find(from.begin(), from.end(), backwards ? slot : other) != from.end();
            // The table has entries for emptied slots too, but the focus cannot rest on those, so
            // a path must not run through them. Marking a slot as it is queued keeps it from being
            // queued twice.
            if (cardsLeft.at(other) && step && !reached.at(other)) {
                reached.at(other) = true;
                waiting.push_back(other);
            }
        }
    }
    return reached;
}

// A card that some other card cannot reach, or that cannot reach it, told with the board; ""
// when there is none. From one card both ways is enough: every card reaches it and it reaches
// every card, so every card reaches every other through it.
QString strandedCard(const CardsLeft& cardsLeft) {
    // The lowest slot with a card serves as the hub that all paths are checked through. An empty
    // board has no hub and strands nothing.
    const auto first = std::find(cardsLeft.begin(), cardsLeft.end(), true);
    if (first == cardsLeft.end()) {
        return {};
    }
    const int hub = static_cast<int>(first - cardsLeft.begin());
    QStringList left;
    for (int slot = 0; slot < Slots; ++slot) {
        if (cardsLeft.at(slot)) {
            left << QString::number(slot);
        }
    }
    for (const bool backwards : {false, true}) {
        const std::array<bool, Slots> reached = withinReach(hub, cardsLeft, backwards);
        for (int slot = 0; slot < Slots; ++slot) {
            if (cardsLeft.at(slot) && !reached.at(slot)) {
                // The message gives the direction that failed. With hub 0 and slot 21 unreached,
                // the forward pass says "from slot 0 to slot 21" and the backward pass "from slot
                // 21 to slot 0". The list of cards is enough to rebuild the board with
                // cardsLeftAt.
                return QStringLiteral("with cards at %1: no way from slot %2 to slot %3")
                    .arg(left.join(QStringLiteral(", ")))
                    .arg(backwards ? slot : hub)
                    .arg(backwards ? hub : slot);
            }
        }
    }
    return {};
}

} // namespace

// Playing without a mouse: Tab and the arrows over the board, Space and Enter on a card, the
// focus mark, and the menus by their initials.
class KeyboardTest : public AccessTest {
    Q_OBJECT

  private slots:
    void tabBringsTheFocusFromTheBoardToACard() {
        play();
        // The starting point matters: the focus has to be on the board itself before Tab, or
        // reaching slot 0 would prove nothing.
        QCOMPARE(QApplication::focusWidget(), board->centralWidget());
        pressKey(board, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), board->CardSlot.at(0));
    }

    void arrowsGoToTheNextCardThatWay_data() {
        QTest::addColumn<QString>("cards");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<int>("to");
        // The string shows the board as six rows of six, with a dot for a removed card. Slots
        // count from 0 along the rows, so slot 8 is the third card of the second row: 9 is to its
        // right and 2 is above it.
        const QString full = QStringLiteral("AABBCC DDEEFF GGHHII JJKKLL MMNNOO PPQQ*#");
        QTest::newRow("along the row") << full << 8 << int(Qt::Key_Right) << 9;
        QTest::newRow("up the column") << full << 8 << int(Qt::Key_Up) << 2;
        QTest::newRow("past the row's end: the next row's first card")
            << full << 11 << int(Qt::Key_Right) << 12;
        QTest::newRow("before the row's start: the row above's last card")
            << full << 6 << int(Qt::Key_Left) << 5;
        QTest::newRow("the first card") << full << 0 << int(Qt::Key_Left) << 0;
        QTest::newRow("the last card") << full << 35 << int(Qt::Key_Right) << 35;
        QTest::newRow("top edge") << full << 3 << int(Qt::Key_Up) << 3;
        QTest::newRow("bottom edge") << full << 33 << int(Qt::Key_Down) << 33;
        QTest::newRow("past removed cards")
            << "AABBCC DDE..F GGHHII JJKKLL MMNNOO PPQQ*#" << 8 << int(Qt::Key_Right) << 11;
        QTest::newRow("down past a removed card")
            << "AABBCC DDEEFF GG.HII JJKKLL MMNNOO PPQQ*#" << 8 << int(Qt::Key_Down) << 20;
        QTest::newRow("only removed cards after it in the row")
            << "A..... DDEEFF GGHHII JJKKLL MMNNOO PPQQ*#" << 0 << int(Qt::Key_Right) << 6;
        QTest::newRow("past emptied rows")
            << "AABBCC DDEEFF GGH... ...... MMNNOO PPQQ*#" << 14 << int(Qt::Key_Right) << 24;
        QTest::newRow("back past emptied rows")
            << "AABBCC DDEEFF GGH... ...... MMNNOO PPQQ*#" << 24 << int(Qt::Key_Left) << 14;
        // The third column is empty below slot 2. In the next row slots 7 and 9 are each one
        // column off, and the tie goes to 7.
        QTest::newRow("two columns as near: the left one")
            << "AABBCC DD.EFF GG.HII JJ.KLL MM.NOO PP.Q*#" << 2 << int(Qt::Key_Down) << 7;
        QTest::newRow("nothing left that way")
            << "...... ...... GGHHII JJKKLL MMNNOO PPQQ*#" << 14 << int(Qt::Key_Up) << 14;
    }

    void arrowsGoToTheNextCardThatWay() {
        QFETCH(QString, cards);
        QFETCH(int, from);
        QFETCH(int, arrow);
        QFETCH(int, to);
        play(cards);
        // The focus is put on the starting card directly, so a row tests one arrow press and does
        // not depend on how the focus got there.
        board->CardSlot.at(from)->setFocus();
        pressKey(board, static_cast<Qt::Key>(arrow));
        QCOMPARE(QApplication::focusWidget(), board->CardSlot.at(to));
    }

    // Whichever cards play leaves, each is reached from every other by arrows alone: a board
    // once seen to strand a card, every board of up to three cards, and a large sample of the
    // rest, of every size.
    void arrowsReachEveryCardFromEveryOther() {
        std::vector<CardsLeft> boards{cardsLeftAt({0, 5, 21, 25, 29, 34})};
        // Each place starts at the one before it, so places may repeat: 4, 4, 4 is a board of one
        // card, and 4, 9, 9 one of two. With 36 slots this makes 8436 boards, a few of them the
        // same.
        for (int first = 0; first < Slots; ++first) {
            for (int second = first; second < Slots; ++second) {
                for (int third = second; third < Slots; ++third) {
                    boards.push_back(cardsLeftAt({first, second, third}));
                }
            }
        }
        // The fixed seed makes repeated runs of one build try the same boards, so a failure comes
        // back on the next run.
        std::mt19937 random(17);
        std::array<int, Slots> order{};
        std::iota(order.begin(), order.end(), 0);
        for (int sample = 0; sample < 50000; ++sample) {
            std::shuffle(order.begin(), order.end(), random);
            CardsLeft cardsLeft{};
            // The first count entries of a shuffled order are all different, so the board holds
            // exactly count cards. Sizes start at 4 because the loops above cover the smaller
            // ones.
            const int count = std::uniform_int_distribution<int>(4, Slots)(random);
            for (int card = 0; card < count; ++card) {
                cardsLeft.at(order.at(card)) = true;
            }
            boards.push_back(cardsLeft);
        }
        for (const CardsLeft& cardsLeft : boards) {
            const QString stranded = strandedCard(cardsLeft);
            QVERIFY2(stranded.isEmpty(), qPrintable(stranded));
        }
    }

    void spaceAndEnterTurnTheFocusedCardAsAClickDoes_data() {
        QTest::addColumn<int>("key");
        // Qt reports the main Return key and the keypad's Enter as different keys, so each needs
        // its own row.
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    void spaceAndEnterTurnTheFocusedCardAsAClickDoes() {
        QFETCH(int, key);
        play();
        CardBox* card = board->CardSlot.at(13);
        card->setFocus();
        pressKey(board, static_cast<Qt::Key>(key));
        // Both sides of a turn are checked: the game has recorded slot 13 as the first card
        // turned, and the slot shows the face that the deck holds there.
        QCOMPARE(program->game().state().FirstSlot, 13);
        QCOMPARE(card->picture(),
                 program->screen().pictures()->CardSource(program->game().state().Deck[13]));
    }

    void theFocusGoesOnFromACardThatLeaves_data() {
        QTest::addColumn<int>("players");
        QTest::addColumn<QString>("cards");
        QTest::addColumn<QList<int>>("turned");
        QTest::addColumn<int>("focus");
        // Space turns the cards, the focus on each; with none turned, the focus is on the first
        // card when the players' mode changes and clears the board. -1 is the board itself.
        QTest::newRow("pair: to the nearest card left")
            << 1 << "CC.... ..AA.. ....B. ...... ...... .....B" << QList<int>{8, 9} << 16;
        // The focus ends on the wild card in slot 0. Slot 6, right below it, holds the other E and
        // would be nearest, but the focus has to pass it and go to slot 8.
        QTest::newRow("wild card: past its partner, face up too")
            << 1 << "*E.... E.F... ...... ...... ...... ....#F" << QList<int>{1, 0} << 8;
        QTest::newRow("last pair: to the lone wild card, then to the board")
            << 2 << "...... ....GG ...... ...... ...... .....#" << QList<int>{10, 11} << -1;
        QTest::newRow("board cleared: at once to the board")
            << 2 << "...JJ. ...... ..HH.. ...... ...... ......" << QList<int>{} << -1;
    }

    void theFocusGoesOnFromACardThatLeaves() {
        QFETCH(int, players);
        QFETCH(QString, cards);
        QFETCH(QList<int>, turned);
        QFETCH(int, focus);
        // The mode is chosen before the cards are dealt, because changing it clears the board.
        if (players == 2) {
            board->plaTwo->trigger();
        }
        play(cards);
        // Each card takes the focus before Space turns it, so the last one in the list has the
        // focus when the cards leave.
        for (const int slot : turned) {
            board->CardSlot.at(slot)->setFocus();
            pressKey(board, Qt::Key_Space);
        }
        if (turned.isEmpty()) {
            board->CardSlot.at(3)->setFocus();
            // Counting starts after setFocus, so that move is left out. Exactly one move means the
            // focus went straight to the board and did not hop over the other cards as they were
            // cleared. The connection has to end here because the lambda refers to a local
            // variable.
            int focusMoves = 0;
            const QMetaObject::Connection counting =
                connect(qApp, &QApplication::focusChanged, this, [&] { ++focusMoves; });
            board->plaOne->trigger();
            disconnect(counting);
            QCOMPARE(focusMoves, 1);
        }
        // The board's own focus: a result window may have opened over it.
        QWidget* expected = focus < 0 ? board->centralWidget() : board->CardSlot.at(focus);
        QCOMPARE(board->focusWidget(), expected);
    }

    void theFocusMarkShowsOnlyOnceTheKeyboardIsUsed_data() {
        QTest::addColumn<QStringList>("ways");
        QTest::addColumn<bool>("marked");
        // Before these, the program itself puts the focus on the first card.
        QTest::newRow("Tab") << QStringList{"Tab"} << true;
        QTest::newRow("an arrow") << QStringList{"Right"} << true;
        QTest::newRow("a click") << QStringList{"click"} << false;
        QTest::newRow("a click after Tab") << QStringList{"Tab", "click"} << false;
        QTest::newRow("an arrow after a click") << QStringList{"click", "Right"} << true;
        QTest::newRow("a shortcut after a click") << QStringList{"click", "Ctrl+D"} << false;
    }

    // The frame of the focused card is marked, or not, and its picture is as it was.
    void theFocusMarkShowsOnlyOnceTheKeyboardIsUsed() {
        QFETCH(QStringList, ways);
        QFETCH(bool, marked);
        play();
        // The plain frame is taken from slot 35 before anything else happens, as the reference for
        // whichever card ends up with the focus.
        const QList<QColor> unmarked =
            framePixels(board->CardSlot.at(35)->grab().toImage(), board->CardSlot.at(35)->inside());
        board->CardSlot.at(0)->setFocus();
        for (const QString& way : ways) {
            if (way == QLatin1String("click")) {
                QTest::mouseClick(board->CardSlot.at(1), Qt::LeftButton);
            } else if (way == QLatin1String("Ctrl+D")) {
                pressKey(board, Qt::Key_D, Qt::ControlModifier);
            } else {
                pressKey(board, way == QLatin1String("Tab") ? Qt::Key_Tab : Qt::Key_Right);
            }
        }
        // The ways can leave the focus on different cards, so the card is asked for and not
        // assumed.
        auto* card = qobject_cast<CardBox*>(QApplication::focusWidget());
        QVERIFY(card != nullptr);
        const QImage shown = card->grab().toImage();
        // Images in different formats compare as unequal, so the picture is first brought to the
        // format of the grabbed one.
        QCOMPARE(shown.copy(card->inside()), card->picture().convertToFormat(shown.format()));
        const QList<QColor> frame = framePixels(shown, card->inside());
        QCOMPARE(frame.size(), SlotSize * SlotSize - CardPictureSize * CardPictureSize);
        if (!marked) {
            QCOMPARE(frame, unmarked);
            return;
        }
        for (int pixel = 0; pixel < frame.size(); ++pixel) {
            // Every pixel of the frame has to stand out, so a thin or dashed mark would fail.
            // Against a white frame, with luminance 1, the mark may have a luminance of at most
            // 1.05 / 3 - 0.05 = 0.3.
            QVERIFY2(contrast(unmarked[pixel], frame[pixel]) >= 3.0,
                     qPrintable(QStringLiteral("frame pixel %1: %2 against %3")
                                    .arg(pixel)
                                    .arg(frame[pixel].name(), unmarked[pixel].name())));
        }
    }

    void menusOpenWithAltAndTheirInitials_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Alt+F") << int(Qt::Key_F) << "File";
        QTest::newRow("Alt+P") << int(Qt::Key_P) << "Players";
        QTest::newRow("Alt+H") << int(Qt::Key_H) << "Help";
    }

    void menusOpenWithAltAndTheirInitials() {
        QFETCH(int, key);
        QFETCH(QString, menu);
        play();
        pressKey(board, static_cast<Qt::Key>(key), Qt::AltModifier);
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(open != nullptr);
        // A title can carry an ampersand that marks its initial, so it is taken out before
        // comparing with the plain word.
        QCOMPARE(open->title().remove(QLatin1Char('&')), menu);
        // An open popup takes the keyboard and mouse input, so it is closed before the test ends.
        open->close();
    }

    // The captions read "File", "Players" and "Help" as plain words; the initials are underlined
    // only while Alt is held down.
    void menuCaptionsUnderlineTheirInitialsOnlyWhileAltIsHeld() {
        play();
        // A second menu bar with captions that have no initials marked gives the expected look. It
        // gets the same size as the board's, since images of different sizes never match.
        QMainWindow plain;
        for (const char* caption : {"File", "Players", "Help"}) {
            plain.menuBar()->addMenu(QString::fromLatin1(caption));
        }
        plain.menuBar()->setFixedSize(board->menuBar()->size());
        const QImage captions = plain.menuBar()->grab().toImage();
        QCOMPARE(board->menuBar()->grab().toImage(), captions);
        // Alt goes to the native window and not to a widget, so it takes the way a real key press
        // takes through the application. It is pressed and released separately so that the bar can
        // be grabbed in between.
        QTest::keyPress(board->windowHandle(), Qt::Key_Alt);
        QVERIFY(board->menuBar()->grab().toImage() != captions);
        QTest::keyRelease(board->windowHandle(), Qt::Key_Alt);
        QCOMPARE(board->menuBar()->grab().toImage(), captions);
    }
};

// The test class is declared in this source file, so the moc output for it has to be included at
// the end, or its meta-object would be undefined when linking.
QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
