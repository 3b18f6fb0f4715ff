/*
 * Plays the game through its board and checks what a screen reader would get from it: the names,
 * roles, states and actions of the widgets, and the messages told after each turn. Each test
 * starts a game with play(), in some with chosen cards, acts through clicks, accessible actions or
 * changed label texts, and then reads the accessible interfaces or the list of announcements. A
 * test with a _data partner runs once for each row that the partner adds. The board, the program
 * and the messages heard are state inherited from AccessTest, and the tests for two players
 * trigger plaTwo before play().
 */
#include "access_fixture.h"
#include "windows/reader/announcer.h"
#include "windows/reader/card_names.h"
#include "windows/views/board.h"
#include "windows/views/pictures.h"
#include "windows/views/score.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <vector>

using namespace duomatch;
using namespace duomatch::testing;

namespace {

// Everything an accessible card tells a screen reader, bar its name.
QStringList everythingBesidesTheName(QAccessibleInterface* card) {
    // The entries go in by a fixed order, so two lists can be compared as a whole and any property
    // that differs makes them unequal.
    QStringList tells;
    tells << QString::number(card->role()) << QString::number(card->childCount());
    QAccessible::State state = card->state();
    // All the state flags are copied into one number, so a difference in any of them shows. The
    // assertion stops the build if the struct and the number differ in size, as the copy would
    // then miss flags or read past the struct.
    quint64 bits = 0;
    static_assert(sizeof(state) == sizeof(bits));
    std::memcpy(&bits, &state, sizeof(bits));
    tells << QString::number(bits);
    for (const auto text : {QAccessible::Description, QAccessible::Value, QAccessible::Help,
                            QAccessible::Accelerator, QAccessible::UserText}) {
        tells << card->text(text);
    }
    QAccessibleActionInterface* actions = card->actionInterface();
    for (const QString& action : actions->actionNames()) {
        tells << action << actions->localizedActionName(action)
              << actions->localizedActionDescription(action)
              << actions->keyBindingsForAction(action);
    }
    for (const auto kind :
         {QAccessible::TextInterface, QAccessible::ValueInterface, QAccessible::ImageInterface,
          QAccessible::TableCellInterface, QAccessible::EditableTextInterface}) {
        // A missing interface still adds an entry, an empty one, so that each kind keeps its place
        // in the list.
        tells << (card->interface_cast(kind) != nullptr
                      ? QStringLiteral("has interface %1").arg(kind)
                      : QString());
    }
    tells << card->foregroundColor().name() << card->backgroundColor().name();
    return tells;
}

} // namespace

// A screen reader's view of the game: the cards, the scores and the turn lights as it names
// them, a card's press, and what each turn did, told in words.
class ScreenReaderTest : public AccessTest {
    Q_OBJECT

  private slots:
    void cardsAreButtonsNamedByPlaceAndWhatTheyShow() {
        // Six groups of six cards, one for each row, with slots counted from 0: slot 8 is 1 * 6 +
        // 2, so row 2, column 3, and slot 21 is 3 * 6 + 3, the other A. Turning both removes the
        // pair and leaves slot 8 without a card, while the two Bs keep the board from being empty.
        play("BB.... ..A... ...... ...A.. ...... ......");
        CardBox* card = board->CardSlot.at(8);
        QCOMPARE(accessible(card)->role(), QAccessible::Button);
        QCOMPARE(spokenName(card), QStringLiteral("Row 2, column 3, face down"));
        clickSlots({8});
        QCOMPARE(spokenName(card), QStringLiteral("Row 2, column 3, Brannoc the smith"));
        clickSlots({21});
        QCOMPARE(spokenName(card), QStringLiteral("Row 2, column 3, no card"));
    }

    void aFaceDownCardTellsNothingOfItsPicture_data() {
        QTest::addColumn<unsigned>("seed");
        for (const unsigned seed : {1U, 2U, 3U, 4U, 5U}) {
            QTest::newRow(qPrintable(QStringLiteral("deal %1").arg(seed))) << seed;
        }
    }

    // Each deal tells the same of every face-down card as a deal with other cards would, and
    // no name of a picture: neither through the card's name nor any other property.
    void aFaceDownCardTellsNothingOfItsPicture() {
        // Notes what each slot tells while all cards are face down, then lays out the same cards
        // in another order and compares slot by slot. A property that depended on the hidden card
        // would differ between the two deals.
        QFETCH(unsigned, seed);
        play();
        std::vector<QStringList> reference;
        for (CardBox* card : board->CardSlot) {
            reference.push_back(everythingBesidesTheName(accessible(card)));
        }

        // A miss turns two cards up and back down again; a third stays up.
        std::array<Card, Slots> deck = program->game().state().Deck;
        // The seed fixes the order, so a failing row can be run again with the same deal.
        std::shuffle(deck.begin(), deck.end(), std::mt19937(seed));
        program->game().layOut(deck);
        // Seeds 1 to 5 give slots 7, 14, 21, 28 and 35; the remainder keeps the slot on the board.
        const int turned = static_cast<int>(seed) * 7 % Slots;
        std::vector<int> pictureCards;
        for (int slot = 0; slot < Slots; ++slot) {
            // Wild cards are left out because a wild card turned with a picture card removes cards
            // instead of making a miss.
            if (deck[slot] < PictureCards && deck[slot] != deck[turned] && slot != turned) {
                pictureCards.push_back(slot);
            }
        }
        const int first = pictureCards.front();
        // The second card must show another picture than the first: two alike would be removed as
        // a pair and not be turned face down again.
        const int second = *std::find_if(pictureCards.begin(), pictureCards.end(),
                                         [&](int slot) { return deck[slot] != deck[first]; });
        clickSlots({first, second, turned});
        QVERIFY(board->CardSlot.at(turned)->isFaceUp());
        // Makes sure the miss happened, so that the comparison below also covers two cards that
        // have been seen and turned back.
        QVERIFY(!board->CardSlot.at(first)->isFaceUp() && !board->CardSlot.at(second)->isFaceUp());

        QStringList pictures;
        for (Card card = 0; card < PictureCards; ++card) {
            pictures << cardName(card);
        }
        // The wild cards are added by themselves, since the loop stops before PictureCards.
        pictures << cardName(FirstWild) << cardName(SecondWild);
        for (int slot = 0; slot < Slots; ++slot) {
            // The card left face up may tell its picture, so it is not compared.
            if (slot == turned) {
                continue;
            }
            QAccessibleInterface* card = accessible(board->CardSlot.at(slot));
            const QString name = card->text(QAccessible::Name);
            QVERIFY2(name.endsWith(QLatin1String(", face down")), qPrintable(name));
            const QStringList tells = everythingBesidesTheName(card);
            QCOMPARE(tells, reference.at(slot));
            for (const QString& picture : pictures) {
                // The name is added here because the list leaves it out; the search also finds a
                // picture's name inside a longer text.
                QVERIFY(!(tells.join(QLatin1Char(' ')) + name).contains(picture));
            }
        }
    }

    void theDefaultActionTurnsACardAsAClickDoes_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("on the board") << "on the board";
        QTest::newRow("while About is open") << "under About";
        // An open menu takes every click and key until it closes: a click on a card only closes
        // it. Taken, the press would start a turn's pause that holds the player's clicks for the
        // menu, and hands them to it once it has closed, as choices of its entries.
        QTest::newRow("while a menu is open") << "under a menu";
    }

    void theDefaultActionTurnsACardAsAClickDoes() {
        QFETCH(QString, where);
        play();
        // The interface is fetched before About or the menu opens, so the press reaches the card
        // directly, without a click that the window on top could take.
        QAccessibleActionInterface* actions = accessible(board->CardSlot.at(5))->actionInterface();
        // The first action named is the default one. With no actions at all, value(0) gives an
        // empty string and the comparison fails.
        QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
        const auto press = [actions] {
            // The events are processed at once, so that work the press leaves to the event loop is
            // done while About or the menu is still open.
            actions->doAction(QAccessibleActionInterface::pressAction());
            QCoreApplication::processEvents();
        };
        if (where == QLatin1String("under About")) {
            whileAboutIsOpen(press);
        } else if (where == QLatin1String("under a menu")) {
            auto* menu = board->menuBar()->findChild<QMenu*>();
            // popup() returns at once, where exec() would wait for the menu to close and the press
            // would come too late.
            menu->popup(board->mapToGlobal(QPoint(0, 0)));
            QVERIFY(QApplication::activePopupWidget() == menu);
            press();
            menu->close();
        } else {
            press();
        }
        const bool taken = where == QLatin1String("on the board");
        QCOMPARE(board->CardSlot.at(5)->isFaceUp(), taken);
        // A refused press must not begin a turn either: FirstSlot is 5 after a press that was
        // taken and NoCard otherwise.
        QCOMPARE(program->game().state().FirstSlot, taken ? 5 : NoCard);
    }

    void scoresAndTurnLightsAreNamedWithTheirPlayers() {
        board->plaTwo->trigger();
        Score* score = program->screen().score();
        // Before the first deal there are no points to tell, so the name is the player's alone;
        // after play() it includes the score.
        QCOMPARE(spokenName(score->PlayerScore(1)), QStringLiteral("Player 1"));
        play();
        QCOMPARE(spokenName(score->PlayerScore(1)), QStringLiteral("Player 1: 0 points"));
        // The text is set on the label directly, without playing for it, to show that the name
        // follows the text and that 1 takes the singular.
        score->PlayerScore(2)->setText(QStringLiteral("1"));
        QCOMPARE(spokenName(score->PlayerScore(2)), QStringLiteral("Player 2: 1 point"));
        score->PlayerScore(2)->setText(QStringLiteral("12"));
        QCOMPARE(spokenName(score->PlayerScore(2)), QStringLiteral("Player 2: 12 points"));
        QCOMPARE(accessible(score->PlayerScore(1))->role(), QAccessible::StaticText);
        QCOMPARE(spokenName(score->findChild<QLabel*>(QStringLiteral("Label2"))),
                 QStringLiteral("Player 2"));
        QCOMPARE(spokenName(score->Player1Light), QStringLiteral("Player 1's turn"));
        QCOMPARE(spokenName(score->Player2Light), QStringLiteral("Player 2's turn"));
        // Player 1 begins, so only that player's light is shown; the other one keeps its name but
        // is reported as invisible.
        QVERIFY(!accessible(score->Player1Light)->state().invisible);
        QVERIFY(accessible(score->Player2Light)->state().invisible);
    }

    void eachTurnIsToldInWords_data() {
        QTest::addColumn<int>("players");
        QTest::addColumn<QString>("cards");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QStringList>("messages");
        // The Bs lie in slots 0 and 1, the Cs in 2 and 14, and the wild cards in 12 and 35. Scores
        // and turns are told only in the rows with two players.
        const QString game = QStringLiteral("BBC... ...... *.C... ...... ...... .....#");
        QTest::newRow("a first card")
            << 1 << game << QList<int>{0} << QStringList{"Row 1, column 1, Queen Ysolde."};
        QTest::newRow("a pair") << 1 << game << QList<int>{0, 1}
                                << QStringList{"Row 1, column 1, Queen Ysolde.",
                                               "Row 1, column 2, Queen Ysolde.",
                                               "The pair of Queen Ysolde removed."};
        QTest::newRow("a miss") << 2 << game << QList<int>{0, 2}
                                << QStringList{"Row 1, column 1, Queen Ysolde.",
                                               "Row 1, column 3, Merrow the wizard.",
                                               "No match: turned face down again. "
                                               "Player 2's turn."};
        QTest::newRow("two wilds")
            << 2 << game << QList<int>{12, 35}
            << QStringList{"Row 3, column 1, Blue wild card.", "Row 6, column 6, Green wild card.",
                           "Green wild card and Blue wild card removed. Player 1: 5 points."};
        // Slot 2 is turned first and the wild card in 12 second. The wild card also brings up the
        // other C, in slot 14, so the second message names row 3, column 3 as well, though it was
        // not clicked.
        QTest::newRow("a wild card with a picture card")
            << 1 << game << QList<int>{2, 12}
            << QStringList{"Row 1, column 3, Merrow the wizard.",
                           "Row 3, column 1, Blue wild card. Row 3, column 3, Merrow the wizard.",
                           "Blue wild card and the pair of Merrow the wizard removed."};
        // Once the Ds are gone only the wild card in slot 30 is left. It is turned up and removed
        // without a click, so two clicks give four messages.
        QTest::newRow("the lone wild card")
            << 2 << "....DD ...... ...... ...... ...... #....." << QList<int>{4, 5}
            << QStringList{"Row 1, column 5, Pip the goblin.", "Row 1, column 6, Pip the goblin.",
                           "The pair of Pip the goblin removed. Player 1: 1 point. "
                           "Row 6, column 1, Green wild card.",
                           "Green wild card removed. The board is empty."};
    }

    void eachTurnIsToldInWords() {
        QFETCH(int, players);
        QFETCH(QString, cards);
        QFETCH(QList<int>, clicks);
        QFETCH(QStringList, messages);
        QStringList dealing{"New deal: 36 cards face down."};
        if (players == 2) {
            board->plaTwo->trigger();
            dealing.append(QStringLiteral("Player 1's turn."));
        }
        play();
        // The deal and the first turn are told as one message, not two.
        QCOMPARE(announcements(), QStringList{dealing.join(QLatin1Char(' '))});
        layOut(cards.toStdString());
        // Has the change to the chosen cards told now and then drops it, so that the list compared
        // below holds only what the clicks caused.
        program->screen().announceChanges();
        heard.clear();
        for (const int slot : clicks) {
            QTest::mouseClick(board->CardSlot.at(slot), Qt::LeftButton);
        }
        QCOMPARE(announcements(), messages);
        // The announcer is there to be heard and takes up no room on the board.
        QVERIFY(board->announcer->rect().isEmpty());
    }
};

// The class with Q_OBJECT is declared in a source file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(ScreenReaderTest)
#include "test_screen_reader.moc"
