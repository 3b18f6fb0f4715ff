/*
 * Drives a running game through the keyboard, the accessibility interfaces and the mouse, and
 * checks what each does to the cards, the focus and the spoken messages. play() readies the board:
 * it activates the window, starts recording announcements in heard_, and then deals or lays out a
 * picture of the board. In such a picture the six groups are rows of six slots, numbered from 0: a
 * letter is a picture card, * and # are the wild cards, and a dot is a removed card. Tests for two
 * players switch the mode before play(), because changing it clears the board.
 */
#include "program_fixture.h"
#include "tools/portrait.h"
#include "windows/announcer.h"
#include "windows/board.h"
#include "windows/card_names.h"
#include "windows/pictures.h"
#include "windows/program.h"
#include "windows/score.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <utility>
#include <vector>

using namespace duomatch;
using namespace duomatch::testing;

namespace {

// The interface belongs to Qt's accessibility cache, so callers must not delete it.
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString spokenName(QObject* object) {
    return accessible(object)->text(QAccessible::Name);
}

// The key goes to the native window and not to a widget, so it takes the route of real typing:
// shortcuts and menus get their chance, and the widget with the focus receives the rest. The
// window must already have been shown, or it has no handle.
void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

double luminance(QColor colour) {
    const auto linear = [](float value) {
        return value <= 0.04045F ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// The lighter colour always goes on top, so the order of the arguments does not matter. Equal
// colours give 1, and white against black gives 1.05 / 0.05 = 21; the added 0.05 also keeps black
// from causing a division by zero.
double contrast(QColor one, QColor other) {
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// Everything an accessible card tells a screen reader, bar its name.
QStringList everythingBesidesTheName(QAccessibleInterface* card) {
    QStringList tells;
    tells << QString::number(card->role()) << QString::number(card->childCount());
    // State is a struct of bit fields with no comparison of its own, so its bits are copied into
    // one number. That catches a difference in any flag, and the static_assert stops the build
    // should the struct ever change size.
    QAccessible::State state = card->state();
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
    // An interface that is there for some cards alone would give them away as surely as a text
    // would. A missing one adds an empty string, so every kind keeps its place in the list.
    for (const auto kind :
         {QAccessible::TextInterface, QAccessible::ValueInterface, QAccessible::ImageInterface,
          QAccessible::TableCellInterface, QAccessible::EditableTextInterface}) {
        tells << (card->interface_cast(kind) != nullptr
                      ? QStringLiteral("has interface %1").arg(kind)
                      : QString());
    }
    tells << card->foregroundColor().name() << card->backgroundColor().name();
    return tells;
}

// The pixels of a slot's frame, all the way round its picture.
QList<QColor> framePixels(const QImage& slot, const QRect& picture) {
    // Pixels are gathered row by row, so in two slots of the same size an index stands for the
    // same place. The test of the focus mark relies on this when it compares frames pixel by
    // pixel.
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

} // namespace

// Playing without a mouse: the keyboard on the board, and a screen reader's view of the game; and
// the one path of every input through a turn.
class AccessTest : public ProgramTest {
    Q_OBJECT

  private slots:
    void tabBringsTheFocusFromTheBoardToACard() {
        play();
        QCOMPARE(QApplication::focusWidget(), board->centralWidget());
        pressKey(board, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), board->CardSlot.at(0));
    }

    // A slot is its row times 6 plus its column, so 8 is the third card of the second row. At an
    // edge, or with nothing left that way, the focus stays where it is and does not wrap round.
    void arrowsGoToTheNearestCardLeftThatWay_data() {
        QTest::addColumn<QString>("cards");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<int>("to");
        const QString full = QStringLiteral("AABBCC DDEEFF GGHHII JJKKLL MMNNOO PPQQ*#");
        QTest::newRow("along the row") << full << 8 << int(Qt::Key_Right) << 9;
        QTest::newRow("up the column") << full << 8 << int(Qt::Key_Up) << 2;
        QTest::newRow("right edge") << full << 11 << int(Qt::Key_Right) << 11;
        QTest::newRow("left edge") << full << 6 << int(Qt::Key_Left) << 6;
        QTest::newRow("top edge") << full << 3 << int(Qt::Key_Up) << 3;
        QTest::newRow("bottom edge") << full << 33 << int(Qt::Key_Down) << 33;
        QTest::newRow("past removed cards")
            << "AABBCC DDE..F GGHHII JJKKLL MMNNOO PPQQ*#" << 8 << int(Qt::Key_Right) << 11;
        QTest::newRow("down past a removed card")
            << "AABBCC DDEEFF GG.HII JJKKLL MMNNOO PPQQ*#" << 8 << int(Qt::Key_Down) << 20;
        // Slot 14 is in the third row, whose cards to the right are gone, as are those of the
        // second row. The fourth row is then the nearest with a card further right, and its first
        // one is slot 21.
        QTest::newRow("row emptied that way: the nearer row")
            << "AABBCC DDE... GGH... JJKKLL MMNNOO PPQQ*#" << 14 << int(Qt::Key_Right) << 21;
        QTest::newRow("two rows as near: the upper one")
            << "AABBCC DDEEFF GGH... JJKKLL MMNNOO PPQQ*#" << 14 << int(Qt::Key_Right) << 9;
        // Column 2 has no cards below slot 2. Columns 1 and 3 are equally near, and the tie goes
        // to the left one, whose nearest card is slot 7.
        QTest::newRow("two columns as near: the left one")
            << "AABBCC DD.EFF GG.HII JJ.KLL MM.NOO PP.Q*#" << 2 << int(Qt::Key_Down) << 7;
        QTest::newRow("nothing left that way")
            << "...... ...... GGHHII JJKKLL MMNNOO PPQQ*#" << 14 << int(Qt::Key_Up) << 14;
        QTest::newRow("only removed cards in the row")
            << "A..... DDEEFF GGHHII JJKKLL MMNNOO PPQQ*#" << 0 << int(Qt::Key_Right) << 7;
    }

    void arrowsGoToTheNearestCardLeftThatWay() {
        QFETCH(QString, cards);
        QFETCH(int, from);
        QFETCH(int, arrow);
        QFETCH(int, to);
        play(cards);
        board->CardSlot.at(from)->setFocus();
        pressKey(board, static_cast<Qt::Key>(arrow));
        QCOMPARE(QApplication::focusWidget(), board->CardSlot.at(to));
    }

    void spaceAndEnterTurnTheFocusedCardAsAClickDoes_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    // The deal is random, so the expected picture is found through the game's own Deck and not
    // fixed here. Checking both FirstSlot and the picture shows that the key reached the rules as
    // well as the screen.
    void spaceAndEnterTurnTheFocusedCardAsAClickDoes() {
        QFETCH(int, key);
        play();
        CardBox* card = board->CardSlot.at(13);
        card->setFocus();
        pressKey(board, static_cast<Qt::Key>(key));
        QCOMPARE(program->game().state().FirstSlot, 13);
        QCOMPARE(card->picture(),
                 program->screen().pictures()->CardSource(program->game().state().Deck[13]));
    }

    // In the first row the focus is on slot 9 when the pair leaves; slot 16, one row down and one
    // column across, is nearer than slot 1 or 35. In the second, the wild card at 0 takes both E
    // cards with it, so slot 6 is nearer but leaves too, and the focus must go on to 8.
    void theFocusGoesOnFromACardThatLeaves_data() {
        QTest::addColumn<int>("players");
        QTest::addColumn<QString>("cards");
        QTest::addColumn<QList<int>>("turned");
        QTest::addColumn<int>("focus");
        // Space turns the cards, the focus on each; with none turned, the focus is on the first
        // card when the players' mode changes and clears the board. -1 is the board itself.
        QTest::newRow("pair: to the nearest card left")
            << 1 << "CC.... ..AA.. ....B. ...... ...... .....B" << QList<int>{8, 9} << 16;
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
        if (players == 2) {
            board->plaTwo->trigger();
        }
        play(cards);
        for (const int slot : turned) {
            board->CardSlot.at(slot)->setFocus();
            pressKey(board, Qt::Key_Space);
        }
        if (turned.isEmpty()) {
            board->CardSlot.at(3)->setFocus();
            int focusMoves = 0;
            // focusChanged is emitted for every move, so a count of 1 proves that the focus went
            // straight to the board. Stepping through the other cards as they were cleared would
            // count more. The lambda refers to a local, hence the disconnect as soon as the mode
            // has changed.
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
        // Slot 35 serves as the unmarked example because none of the ways below brings the focus
        // there: they start from slot 0 and reach only its neighbours.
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
        auto* card = qobject_cast<CardBox*>(QApplication::focusWidget());
        QVERIFY(card != nullptr);
        const QImage shown = card->grab().toImage();
        // The mark may use the frame alone. The picture inside has to stay identical, once both
        // images have the same pixel format.
        QCOMPARE(shown.copy(card->inside()), card->picture().convertToFormat(shown.format()));
        const QList<QColor> frame = framePixels(shown, card->inside());
        // A slot of 64 by 64 around a picture of 60 by 60 leaves 4096 - 3600 = 496 frame pixels.
        QCOMPARE(frame.size(), 64 * 64 - 60 * 60);
        if (!marked) {
            QCOMPARE(frame, unmarked);
            return;
        }
        // Each pixel is held against the same pixel of the unmarked frame, so the mark has to go
        // all the way round. The limit of 3 to 1 is the WCAG minimum for parts of an interface
        // that are not text.
        for (int pixel = 0; pixel < frame.size(); ++pixel) {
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
        // An open menu is a popup, so it is not found through the active window. Its title still
        // contains the & that marks the initial, which is removed before comparing. Closing it at
        // the end keeps the popup from taking later input.
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(open != nullptr);
        QCOMPARE(open->title().remove(QLatin1Char('&')), menu);
        open->close();
    }

    // The captions read "File", "Players" and "Help" as plain words; the initials are underlined
    // only while Alt is held down.
    void menuCaptionsUnderlineTheirInitialsOnlyWhileAltIsHeld() {
        play();
        // A menu bar whose captions have no & serves as the model of plain words. It gets the size
        // of the real one because images of different sizes are never equal. Alt is pressed and
        // released in separate steps so that a picture can be taken while it is down.
        QMainWindow plain;
        for (const char* caption : {"File", "Players", "Help"}) {
            plain.menuBar()->addMenu(QString::fromLatin1(caption));
        }
        plain.menuBar()->setFixedSize(board->menuBar()->size());
        const QImage captions = plain.menuBar()->grab().toImage();
        QCOMPARE(board->menuBar()->grab().toImage(), captions);
        QTest::keyPress(board->windowHandle(), Qt::Key_Alt);
        QVERIFY(board->menuBar()->grab().toImage() != captions);
        QTest::keyRelease(board->windowHandle(), Qt::Key_Alt);
        QCOMPARE(board->menuBar()->grab().toImage(), captions);
    }

    // Spoken places count from 1, so slot 8 is row 2, column 3. Its partner is at slot 21, and the
    // B pair stays behind so that the game is not over when the A pair leaves.
    void cardsAreButtonsNamedByPlaceAndWhatTheyShow() {
        play("BB.... ..A... ...... ...A.. ...... ......");
        CardBox* card = board->CardSlot.at(8);
        QCOMPARE(accessible(card)->role(), QAccessible::Button);
        QCOMPARE(spokenName(card), QStringLiteral("Row 2, column 3, face down"));
        clickSlots({8});
        QCOMPARE(spokenName(card), QStringLiteral("Row 2, column 3, Brannoc the smith"));
        clickSlots({21});
        QCOMPARE(spokenName(card), QStringLiteral("Row 2, column 3, no card"));
    }

    // A portrait is called by the villager the picture generator drew on it.
    void picturesAreNamedAfterWhatTheyShow() {
        // A card's number is its index in art::cast(), so the order of the villagers matters as
        // much as their names: reordering them without changing cardName() to match fails here.
        const std::vector<art::Character>& villagers = art::cast();
        QCOMPARE(villagers.size(), std::size_t(PictureCards));
        for (Card card = 0; card < PictureCards; ++card) {
            QCOMPARE(cardName(card), QString::fromLatin1(villagers.at(card).name));
        }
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
        QFETCH(unsigned, seed);
        play();
        // One deal with all cards face down is taken as the reference, slot by slot. The same
        // slots must tell exactly the same after other cards have been laid out in them and some
        // have been turned.
        std::vector<QStringList> reference;
        for (CardBox* card : board->CardSlot) {
            reference.push_back(everythingBesidesTheName(accessible(card)));
        }

        // A miss turns two cards up and back down again; a third stays up.
        std::array<Card, Slots> deck = program->game().state().Deck;
        // The generator is seeded with the row's number, so that a failing deal can be repeated.
        std::shuffle(deck.begin(), deck.end(), std::mt19937(seed));
        program->game().layOut(deck);
        // The slot of the third card is spread over the board by the seed: 7, 14, 21, 28 and 35
        // for seeds 1 to 5.
        const int turned = static_cast<int>(seed) * 7 % Slots;
        std::vector<int> pictureCards;
        for (int slot = 0; slot < Slots; ++slot) {
            // The two cards of the miss come from this list. Wild cards are left out because one
            // turned with a picture card removes a pair and does not miss. The slot of the third
            // card is left out too, so that it is not among the cards turned back down.
            if (deck[slot] < PictureCards && deck[slot] != deck[turned] && slot != turned) {
                pictureCards.push_back(slot);
            }
        }
        const int first = pictureCards.front();
        const int second = *std::find_if(pictureCards.begin(), pictureCards.end(),
                                         [&](int slot) { return deck[slot] != deck[first]; });
        clickSlots({first, second, turned});
        // Confirms that the turns went as planned. Without two cards that were up and are down
        // again, the loop below would not show whether being seen leaves a trace.
        QVERIFY(board->CardSlot.at(turned)->isFaceUp());
        QVERIFY(!board->CardSlot.at(first)->isFaceUp() && !board->CardSlot.at(second)->isFaceUp());

        QStringList pictures;
        for (Card card = 0; card < PictureCards; ++card) {
            pictures << cardName(card);
        }
        pictures << cardName(FirstWild) << cardName(SecondWild);
        for (int slot = 0; slot < Slots; ++slot) {
            if (slot == turned) {
                continue;
            }
            QAccessibleInterface* card = accessible(board->CardSlot.at(slot));
            const QString name = card->text(QAccessible::Name);
            QVERIFY2(name.endsWith(QLatin1String(", face down")), qPrintable(name));
            const QStringList tells = everythingBesidesTheName(card);
            // The comparison covers the two cards of the miss as well, so a state or text left
            // over from when they were face up would fail here.
            QCOMPARE(tells, reference.at(slot));
            for (const QString& picture : pictures) {
                QVERIFY(!(tells.join(QLatin1Char(' ')) + name).contains(picture));
            }
        }
    }

    void theDefaultActionTurnsACardAsAClickDoes_data() {
        QTest::addColumn<bool>("aboutOpen");
        QTest::newRow("on the board") << false;
        QTest::newRow("while About is open") << true;
    }

    void theDefaultActionTurnsACardAsAClickDoes() {
        QFETCH(bool, aboutOpen);
        play();
        QAccessibleActionInterface* actions = accessible(board->CardSlot.at(5))->actionInterface();
        QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
        if (aboutOpen) {
            // The answer has to be arranged before About is opened, because it acts while that
            // window is up: it tries the card first and then closes About with its button.
            answerModal([&](QWidget* about) {
                actions->doAction(QAccessibleActionInterface::pressAction());
                // The press may take effect only when events are handled. Handling them while
                // About is still open makes sure that the card stays down because it is blocked,
                // not because its turn has yet to come.
                QCoreApplication::processEvents();
                clickButton(about, QStringLiteral("Command2"));
            });
            board->hlpAbout->trigger();
            // About opens from the event loop.
            QCoreApplication::processEvents();
        } else {
            actions->doAction(QAccessibleActionInterface::pressAction());
            QCoreApplication::processEvents();
        }
        QCOMPARE(board->CardSlot.at(5)->isFaceUp(), !aboutOpen);
        QCOMPARE(program->game().state().FirstSlot, aboutOpen ? NoCard : 5);
    }

    // Before a game the score is named by its player alone; the points join the name once there is
    // a game. Setting the labels' texts directly shows that the name follows what the label
    // displays, with "point" for 1 and "points" for 0 and 12.
    void scoresAndTurnLightsAreNamedWithTheirPlayers() {
        board->plaTwo->trigger();
        Score* score = program->screen().score();
        QCOMPARE(spokenName(score->PlayerScore(1)), QStringLiteral("Player 1"));
        play();
        QCOMPARE(spokenName(score->PlayerScore(1)), QStringLiteral("Player 1: 0 points"));
        score->PlayerScore(2)->setText(QStringLiteral("1"));
        QCOMPARE(spokenName(score->PlayerScore(2)), QStringLiteral("Player 2: 1 point"));
        score->PlayerScore(2)->setText(QStringLiteral("12"));
        QCOMPARE(spokenName(score->PlayerScore(2)), QStringLiteral("Player 2: 12 points"));
        QCOMPARE(accessible(score->PlayerScore(1))->role(), QAccessible::StaticText);
        QCOMPARE(spokenName(score->findChild<QLabel*>(QStringLiteral("Label2"))),
                 QStringLiteral("Player 2"));
        QCOMPARE(spokenName(score->Player1Light), QStringLiteral("Player 1's turn"));
        QCOMPARE(spokenName(score->Player2Light), QStringLiteral("Player 2's turn"));
        QVERIFY(!accessible(score->Player1Light)->state().invisible);
        // Both lights have a name, so the one whose player is not on turn must be reported as
        // invisible; otherwise a screen reader would find two players on turn at once.
        QVERIFY(accessible(score->Player2Light)->state().invisible);
    }

    // Each string is one announcement, so the lists also fix what is told together and what apart.
    // In the shared layout the B pair is at 0 and 1, the C pair at 2 and 14, and the wild cards at
    // 12 and 35. Scores are told in the rows for two players only.
    void eachTurnIsToldInWords_data() {
        QTest::addColumn<int>("players");
        QTest::addColumn<QString>("cards");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QStringList>("messages");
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
        // The wild card at slot 12 also turns up the partner of the card at slot 2. That partner
        // is at slot 14, row 3, column 3, and is told in the same message as the wild card.
        QTest::newRow("a wild card with a picture card")
            << 1 << game << QList<int>{2, 12}
            << QStringList{"Row 1, column 3, Merrow the wizard.",
                           "Row 3, column 1, Blue wild card. Row 3, column 3, Merrow the wizard.",
                           "Blue wild card and the pair of Merrow the wizard removed."};
        // Taking the last pair leaves the wild card at slot 30 alone. It is turned up in the
        // message that tells of the pair, and is then removed without a click.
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
        // The game starts with a real deal so that its own message can be checked. Only then is
        // the wanted layout put in place, and whatever is announced for it is cleared, leaving
        // just the messages of the clicks.
        play();
        QCOMPARE(announcements(), QStringList{dealing.join(QLatin1Char(' '))});
        layOut(cards.toStdString());
        program->screen().announceChanges();
        heard_.clear();
        for (const int slot : clicks) {
            QTest::mouseClick(board->CardSlot.at(slot), Qt::LeftButton);
        }
        QCOMPARE(announcements(), messages);
        // The announcer is there to be heard only, so it must not take up room on the board.
        QVERIFY(board->announcer->rect().isEmpty());
    }

    // Slot 0 belongs to the pair that is leaving, so a press held back until the turn is over
    // finds no card there and turns nothing. Slot 2 is still there, and its card becomes the first
    // of the next turn.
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
            // The pause can call this more than once, but the input is to be made a single time.
            // exchange() sets the flag and returns its old value, so every later call leaves at
            // once.
            if (std::exchange(made, true)) {
                return;
            }
            // The state before is a copy while the later one is a reference; with two references
            // the comparison would hold the state against itself and could not fail.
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
            // The layout has just four cards, so the board would have at least 32 empty slots if
            // the deal had been lost. None empty and no tries counted means that the deal came
            // after the turn, with nothing of the turn left in the new game.
            QCOMPARE(std::count(state.Deck.begin(), state.Deck.end(), NoCard), 0);
            QCOMPARE(state.Tries, 0);
        } else {
            QVERIFY(board->CardSlot.at(0)->isHidden());
            QCOMPARE(!card->isHidden() && card->isFaceUp(), turns);
            QCOMPARE(state.FirstSlot, turns ? target : NoCard);
            // Only the pair counts as a try. The card turned by the waiting input is the first
            // half of a new one, which is not complete yet.
            QCOMPARE(state.Tries, 1);
        }
    }

  private:
    // Starts a game on the board, dealt or laid out as in the picture, with the board active;
    // what the screen reader is told is heard from the start of the game on.
    void play(const QString& cards = QString()) {
        // Call this once in a test: each call adds a connection to the announcer, and with two of
        // them every message would be recorded twice. The board must be active before any key is
        // sent, or the focus is not where the tests expect it.
        board->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(board));
        heard_.clear();
        connect(board->announcer, &Announcer::announced, this,
                [this](const QString& message) { heard_.append(message); });
        if (cards.isEmpty()) {
            board->filDeal->trigger();
        } else {
            // As the deal that came out so would, through the program.
            layOut(cards.toStdString());
            program->screen().announceChanges();
        }
    }

    // What the screen reader has been told of the game since last asked.
    QStringList announcements() { return std::exchange(heard_, {}); }

    // Filled by the connection made in play(), and emptied each time announcements() hands its
    // contents over.
    QStringList heard_;
};

QTEST_MAIN(AccessTest)
#include "test_access.moc"
