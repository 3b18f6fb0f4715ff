/*
 * Clicks cards in a laid-out game and checks what the game tells the screen, call by call,
 * together with the state it leaves. Whole turns are rows of a table, each with a board, two
 * clicks and the exact calls expected, and one parameterised test plays them all. The separate
 * tests cover what a row cannot: a lone first card, clicks that must do nothing, and effects that
 * build up over several turns.
 */
#include "game_fixture.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace duomatch::testing {
namespace {

using TurningCardsTest = GameTest;

TEST_F(TurningCardsTest, FirstCardTurnsFaceUpAndIsRemembered) {
    layOut(PairsInOrder);
    game.clickCard(9);

    // Cards lie two by two in slot order, so slot 9 holds card 9 / 2 = 4.
    EXPECT_EQ(screen.takeLog(), std::vector<std::string>{"face 9 4"});
    EXPECT_EQ(game.state().FirstSlot, 9);
    EXPECT_EQ(game.state().FirstCard, 4);
    // Only the second card of a turn makes a try.
    EXPECT_EQ(game.state().Tries, 0);
}

TEST_F(TurningCardsTest, ClicksOnTheTurnedCardOrAnEmptySlotDoNothingAtAll) {
    // With one card left on the board the end-of-game check would turn it up and pause, so an
    // empty log also shows that the check did not run.
    constexpr std::string_view wildAndAPair = ". . . . . *"
                                              "D D . . . ."
                                              ". . . . . ."
                                              ". . . . . ."
                                              ". . . . . ."
                                              ". . . . . .";
    layOut(wildAndAPair);
    game.clickCard(6);
    game.clickCard(7);
    // The pair's own calls are dropped here, so whatever the log holds later comes from the extra
    // clicks.
    screen.takeLog();
    // Slots 6 and 7 were emptied by the pair just taken; slot 0 was empty from the start.
    const int slotsToTry[] = {6, 7, 0};
    for (const int slot : slotsToTry) {
        game.clickCard(slot);
        EXPECT_TRUE(screen.takeLog().empty()) << "slot " << slot;
    }

    // A fresh layout, because the pair is gone. This time slot 6 still holds its card, face up,
    // when it is clicked again.
    layOut(wildAndAPair);
    game.clickCard(6);
    screen.takeLog();
    game.clickCard(6);
    EXPECT_TRUE(screen.takeLog().empty());
    EXPECT_EQ(game.state().Tries, 0);
}

// As PairsInOrder, but the wild card 67 lies in slot 32, so that the partner of the Q in slot
// 33 lies in the last slot.
constexpr std::string_view PartnerInLastSlot = "A A B B C C"
                                               "D D E E F F"
                                               "G G H H I I"
                                               "J J K K L L"
                                               "M M N N O O"
                                               "P P # Q * Q";

// The order of the clicks matters, not just the slots: cards are hidden or turned back starting
// with the second one clicked, then a wild card's partner, then the first. Clicks on 10 and 11
// expect "hide 11", "hide 10"; the other way round they expect the reverse.
struct Turn {
    const char* name;
    int players;
    std::string_view board;
    int first;
    int second;
    // Everything the two clicks tell the screen, in order. With two players the scores stand
    // at 12 to 3 before the turn.
    std::vector<std::string> calls;
};

// GoogleTest finds this function through the argument's namespace and prints the name in its
// messages instead of the bytes of the struct.
void PrintTo(const Turn& turn, std::ostream* out) {
    *out << turn.name;
}

// The faces the calls turn up before the pause, slot by slot: the turn's cards and a partner,
// which must all be on view during the pause.
std::map<int, int> facesTurnedBeforeThePause(const std::vector<std::string>& calls) {
    std::map<int, int> faces;
    for (const std::string& call : calls) {
        std::istringstream words(call);
        std::string verb;
        int slot = 0;
        int card = 0;
        // A call without numbers, such as "pause", leaves slot and card at 0; that does no harm,
        // as they are used only for "face".
        words >> verb >> slot >> card;
        if (verb == "pause") {
            break;
        }
        if (verb == "face") {
            faces[slot] = card;
        }
    }
    return faces;
}

class SecondCardTest : public GameTest, public ::testing::WithParamInterface<Turn> {};

// Beyond the calls themselves, this checks what has to hold after any turn: one pause, one try, no
// first card remembered, and a deck that agrees with the cards on the screen.
TEST_P(SecondCardTest, ResolvesTheTurnInOrder) {
    const Turn& turn = GetParam();
    game.choosePlayers(turn.players);
    layOut(turn.board);
    if (turn.players == 2) {
        // Starting from 12 shows that points are added to the standing score: a pair makes it 13,
        // two wild cards 17.
        screen.scores = {"12", "3"};
    }
    // A copy from before the clicks, to show below that a card still on the board has not changed
    // its slot or value.
    const std::array<Card, Slots> before = game.state().Deck;

    game.clickCard(turn.first);
    game.clickCard(turn.second);

    EXPECT_EQ(screen.takeLog(), turn.calls);
    // An assertion that ends the test, since the next line reads the first element and there may
    // be none.
    ASSERT_EQ(screen.facesDuringPauses.size(), 1U);
    EXPECT_EQ(screen.facesDuringPauses[0], facesTurnedBeforeThePause(turn.calls));
    EXPECT_EQ(game.state().Tries, 1);
    EXPECT_EQ(game.state().FirstSlot, NoCard);
    EXPECT_EQ(game.state().FirstCard, NoCard);
    // The light at index 1 is the second player's, so the state and the lights must name the same
    // player.
    EXPECT_EQ(game.state().CurrentPlayer, screen.lights[1] ? 2 : 1);
    for (int slot = 0; slot < Slots; ++slot) {
        const bool removed = game.state().Deck[slot] == NoCard;
        // A slot is empty in the deck exactly when its card is hidden on the screen; a card that
        // was only turned back must still be visible.
        EXPECT_EQ(removed, !screen.slots[slot].visible) << "slot " << slot;
        EXPECT_TRUE(removed || game.state().Deck[slot] == before[slot]) << "slot " << slot;
    }
}

// clang-format off
const Turn Turns[] = {
    {"PairWithOnePlayerLeavesTheScoresAlone", 1, PairsInOrder, 10, 11,
     {"face 10 5", "face 11 5", "pause", "hide 11", "hide 10"}},
    {"PairScoresOne", 2, PairsInOrder, 11, 10,
     {"face 11 5", "face 10 5", "pause", "hide 10", "hide 11", "score 1 13"}},
    {"TwoWildsScoreFive", 2, PairsInOrder, 34, 35,
     {"face 34 66", "face 35 67", "pause", "hide 35", "hide 34", "score 1 17"}},
    {"TwoWildsTheOtherWayRound", 2, PairsInOrder, 35, 34,
     {"face 35 67", "face 34 66", "pause", "hide 34", "hide 35", "score 1 17"}},
    {"WildSecondRemovesThePartnerInTheFirstSlot", 2, PairsInOrder, 1, 34,
     {"face 1 0", "face 34 66", "face 0 0", "pause", "hide 34", "hide 0", "hide 1", "score 1 13"}},
    {"WildSecondRemovesThePartnerInTheLastSlot", 2, PartnerInLastSlot, 33, 32,
     {"face 33 16", "face 32 67", "face 35 16", "pause", "hide 32", "hide 35", "hide 33", "score 1 13"}},
    {"WildFirstRemovesThePartnerInTheFirstSlot", 2, PairsInOrder, 34, 1,
     {"face 34 66", "face 1 0", "face 0 0", "pause", "hide 1", "hide 0", "hide 34", "score 1 13"}},
    {"WildFirstRemovesThePartnerInTheLastSlot", 1, PartnerInLastSlot, 32, 33,
     {"face 32 67", "face 33 16", "face 35 16", "pause", "hide 33", "hide 35", "hide 32"}},
    {"MissWithOnePlayerOnlyTurnsTheCardsBack", 1, PairsInOrder, 3, 20,
     {"face 3 1", "face 20 10", "pause", "back 20", "back 3"}},
    {"MissPassesTheTurn", 2, PairsInOrder, 20, 3,
     {"face 20 10", "face 3 1", "pause", "back 3", "back 20", "light 1 off", "light 2 on"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Outcomes, SecondCardTest, ::testing::ValuesIn(Turns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TurningCardsTest, MissesPassTheTurnBackAndForth) {
    game.choosePlayers(2);
    layOut(PairsInOrder);
    // Slots 0 and 2 hold different cards, and a miss leaves both in place, so the same two clicks
    // can be repeated. The third round shows that the turn goes on alternating after it has come
    // back once.
    const int expectedPlayers[] = {2, 1, 2};
    for (const int player : expectedPlayers) {
        game.clickCard(0);
        game.clickCard(2);
        EXPECT_EQ(game.state().CurrentPlayer, player);
        EXPECT_EQ(screen.lights[0], player == 1);
        EXPECT_EQ(screen.lights[1], player == 2);
    }
}

TEST_F(TurningCardsTest, PointsGoToThePlayerOnTurn) {
    game.choosePlayers(2);
    layOut(PairsInOrder);
    screen.scores = {"0", "0"};
    // This miss hands the turn to the second player, who then takes the pair in slots 4 and 5.
    game.clickCard(0);
    game.clickCard(2);
    game.clickCard(4);
    game.clickCard(5);
    EXPECT_EQ(screen.scores[0], "0");
    EXPECT_EQ(screen.scores[1], "1");
}

TEST_F(TurningCardsTest, EverySecondCardIsATryAndTheCountStopsAtItsLargest) {
    layOut(PairsInOrder);
    miss(0, 2, 32766);
    EXPECT_EQ(game.state().Tries, 32766);
    // Two more misses would make 32768; the count has to stay at 32767 rather than pass it or wrap
    // round.
    miss(0, 2, 2);
    EXPECT_EQ(game.state().Tries, 32767);
}

} // namespace
} // namespace duomatch::testing
