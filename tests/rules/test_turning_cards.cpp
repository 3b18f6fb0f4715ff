#include "game_fixture.h"

#include <map>
#include <string>
#include <vector>

namespace duomatch::testing {
namespace {

using TurningCardsTest = GameTest;

TEST_F(TurningCardsTest, FirstCardTurnsFaceUpAndIsRemembered) {
    layOutInOrder();
    game.clickCard(9);

    EXPECT_EQ(screen.takeLog(), std::vector<std::string>{"face 9 4"});
    EXPECT_EQ(game.state().FirstSlot, 9);
    EXPECT_EQ(game.state().FirstCard, 4);
    EXPECT_EQ(game.state().Tries, 0);
}

TEST_F(TurningCardsTest, ClicksOnTheTurnedCardOrAnEmptySlotDoNothingAtAll) {
    // With one card left on the board the end-of-game check would turn it up and pause, so an
    // empty log also shows that the check did not run.
    layOut({{5, FirstWild}, {6, 3}, {7, 3}});
    game.clickCard(6);
    game.clickCard(7);
    screen.takeLog();
    const int slotsToTry[] = {6, 7, 0};
    for (const int slot : slotsToTry) {
        game.clickCard(slot);
        EXPECT_TRUE(screen.takeLog().empty()) << "slot " << slot;
    }

    layOut({{5, FirstWild}, {6, 3}, {7, 3}});
    game.clickCard(6);
    screen.takeLog();
    game.clickCard(6);
    EXPECT_TRUE(screen.takeLog().empty());
    EXPECT_EQ(game.state().Tries, 0);
}

struct Turn {
    const char* name;
    int players;
    // Slots 32, 33 and 35 are rearranged so that a partner can lie in the last slot.
    bool partnerInLastSlot;
    int first;
    int second;
    std::vector<std::string> afterSecondFace;
    std::map<int, int> facesDuringPause;
    std::string points;
    int playerAfter;
};

void PrintTo(const Turn& case_, std::ostream* out) {
    *out << case_.name;
}

class SecondCardTest : public GameTest, public ::testing::WithParamInterface<Turn> {};

TEST_P(SecondCardTest, ResolvesTheTurnInOrder) {
    const Turn& turn = GetParam();
    choosePlayers(turn.players);
    layOutInOrder();
    if (turn.partnerInLastSlot) {
        game.state().Deck[32] = SecondWild;
        game.state().Deck[35] = 16;
    }
    if (turn.players == 2) {
        screen.scores = {"12", "3"};
    }
    const std::array<Card, Slots> before = game.state().Deck;

    game.clickCard(turn.first);
    screen.takeLog();
    game.clickCard(turn.second);

    std::vector<std::string> expected{"face " + std::to_string(turn.second) + " " +
                                      std::to_string(before[turn.second])};
    expected.insert(expected.end(), turn.afterSecondFace.begin(), turn.afterSecondFace.end());
    EXPECT_EQ(screen.takeLog(), expected);
    ASSERT_EQ(screen.facesDuringPauses.size(), 1U);
    EXPECT_EQ(screen.facesDuringPauses[0], turn.facesDuringPause);
    EXPECT_EQ(game.state().Tries, 1);
    EXPECT_EQ(game.state().FirstSlot, NoCard);
    EXPECT_EQ(game.state().FirstCard, NoCard);
    for (int slot = 0; slot < Slots; ++slot) {
        const bool removed = game.state().Deck[slot] == NoCard;
        EXPECT_EQ(removed, !screen.slots[slot].visible) << "slot " << slot;
        EXPECT_TRUE(removed || game.state().Deck[slot] == before[slot]) << "slot " << slot;
    }
    if (turn.players == 2) {
        EXPECT_EQ(screen.scores[0], turn.points);
        EXPECT_EQ(game.state().CurrentPlayer, turn.playerAfter);
    }
}

const Turn turns[] = {
    {"PairWithOnePlayerLeavesTheScoresAlone",
     1,
     false,
     10,
     11,
     {"pause 1000", "hide 11", "hide 10"},
     {{10, 5}, {11, 5}},
     "",
     1},
    {"PairScoresOne",
     2,
     false,
     11,
     10,
     {"pause 1000", "hide 10", "hide 11", "score 1 13"},
     {{10, 5}, {11, 5}},
     "13",
     1},
    {"TwoWildsScoreFive",
     2,
     false,
     34,
     35,
     {"pause 1000", "hide 35", "hide 34", "score 1 17"},
     {{34, 66}, {35, 67}},
     "17",
     1},
    {"TwoWildsTheOtherWayRound",
     2,
     false,
     35,
     34,
     {"pause 1000", "hide 34", "hide 35", "score 1 17"},
     {{34, 66}, {35, 67}},
     "17",
     1},
    {"WildSecondRemovesThePartnerInTheFirstSlot",
     2,
     false,
     1,
     34,
     {"face 0 0", "pause 1000", "hide 34", "hide 0", "hide 1", "score 1 13"},
     {{0, 0}, {1, 0}, {34, 66}},
     "13",
     1},
    {"WildSecondRemovesThePartnerInTheLastSlot",
     2,
     true,
     33,
     32,
     {"face 35 16", "pause 1000", "hide 32", "hide 35", "hide 33", "score 1 13"},
     {{32, 67}, {33, 16}, {35, 16}},
     "13",
     1},
    {"WildFirstRemovesThePartnerInTheFirstSlot",
     2,
     false,
     34,
     1,
     {"face 0 0", "pause 1000", "hide 1", "hide 0", "hide 34", "score 1 13"},
     {{0, 0}, {1, 0}, {34, 66}},
     "13",
     1},
    {"WildFirstRemovesThePartnerInTheLastSlot",
     1,
     true,
     32,
     33,
     {"face 35 16", "pause 1000", "hide 33", "hide 35", "hide 32"},
     {{32, 67}, {33, 16}, {35, 16}},
     "",
     1},
    {"MissWithOnePlayerOnlyTurnsTheCardsBack",
     1,
     false,
     3,
     20,
     {"pause 1000", "back 20", "back 3"},
     {{3, 1}, {20, 10}},
     "",
     1},
    {"MissPassesTheTurn",
     2,
     false,
     20,
     3,
     {"pause 1000", "back 3", "back 20", "light 1 off", "light 2 on"},
     {{3, 1}, {20, 10}},
     "12",
     2},
};

INSTANTIATE_TEST_SUITE_P(Outcomes, SecondCardTest, ::testing::ValuesIn(turns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TurningCardsTest, MissesPassTheTurnBackAndForth) {
    game.chooseTwoPlayers();
    layOutInOrder();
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
    game.chooseTwoPlayers();
    layOutInOrder();
    game.clickCard(0);
    game.clickCard(2);
    game.clickCard(4);
    game.clickCard(5);
    EXPECT_EQ(screen.scores[0], "0");
    EXPECT_EQ(screen.scores[1], "1");
}

TEST_F(TurningCardsTest, EverySecondCardIsATryAndTheCountStopsAtItsLargest) {
    layOutInOrder();
    game.state().Tries = 32766;
    for (int miss = 0; miss < 2; ++miss) {
        game.clickCard(0);
        game.clickCard(2);
    }
    EXPECT_EQ(game.state().Tries, 32767);
}

} // namespace
} // namespace duomatch::testing
