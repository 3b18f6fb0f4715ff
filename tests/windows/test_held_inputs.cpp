#include "access_fixture.h"
#include "windows/views/board.h"

#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <QtTest>

#include <algorithm>
#include <utility>

using namespace duomatch;
using namespace duomatch::testing;

// The one path of every input through a turn: what comes during the pause waits for its end.
class HeldInputsTest : public AccessTest {
    Q_OBJECT

  private slots:
    void inputsDuringATurnWaitForItsEnd_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("turns");
        // Slots 0 and 1 hold the turn's pair; 2 and 3 another.
        QTest::newRow("a click") << "click" << 2 << true;
        QTest::newRow("Space") << "Space" << 2 << true;
        QTest::newRow("a screen reader's press") << "press" << 2 << true;
        QTest::newRow("a press on a card of the pair") << "press" << 0 << false;
        QTest::newRow("Deal!") << "Deal!" << 2 << false;
    }

    // None reaches the rules in the middle of a turn; once the turn is over, each counts as it
    // would have counted had it come then.
    void inputsDuringATurnWaitForItsEnd() {
        QFETCH(QString, input);
        QFETCH(int, target);
        QFETCH(bool, turns);
        play("AABB.. ...... ...... ...... ...... ......");
        CardBox* card = board->CardSlot.at(target);
        clickSlots({0});
        bool heldBack = false;
        bool made = false;
        duringPause = [&] {
            if (std::exchange(made, true)) {
                return;
            }
            const GameState before = program->game().state();
            if (input == QLatin1String("click")) {
                QTest::mouseClick(card, Qt::LeftButton);
            } else if (input == QLatin1String("Space")) {
                card->setFocus();
                pressKey(board, Qt::Key_Space);
            } else if (input == QLatin1String("press")) {
                accessible(card)->actionInterface()->doAction(
                    QAccessibleActionInterface::pressAction());
            } else {
                board->filDeal->trigger();
            }
            // The pause's own event loop delivers what is not the window system's input.
            QCoreApplication::processEvents();
            const GameState& now = program->game().state();
            heldBack = now.Deck == before.Deck && now.FirstSlot == before.FirstSlot &&
                       now.Tries == before.Tries && !board->CardSlot.at(2)->isFaceUp();
        };
        clickSlots({1});
        QVERIFY(heldBack);
        const GameState& state = program->game().state();
        if (input == QLatin1String("Deal!")) {
            QCOMPARE(std::count(state.Deck.begin(), state.Deck.end(), NoCard), 0);
            QCOMPARE(state.Tries, 0);
        } else {
            QVERIFY(board->CardSlot.at(0)->isHidden());
            QCOMPARE(!card->isHidden() && card->isFaceUp(), turns);
            QCOMPARE(state.FirstSlot, turns ? target : NoCard);
            QCOMPARE(state.Tries, 1);
        }
    }
};

QTEST_MAIN(HeldInputsTest)
#include "test_held_inputs.moc"
