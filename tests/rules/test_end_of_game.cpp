#include "game_fixture.h"

#include <algorithm>
#include <random>

namespace duomatch::testing {
namespace {

struct Ending {
    const char* name;
    int players;
    std::vector<std::string> expected;
};

void PrintTo(const Ending& case_, std::ostream* out) {
    *out << case_.name;
}

class EndOfGameTest : public GameTest, public ::testing::WithParamInterface<Ending> {};

// Both wilds end up together: the board is empty right after the pause of the last turn.
TEST_P(EndOfGameTest, TwoWildsLastOpenTheResultAtOnce) {
    const Ending& ending = GetParam();
    choosePlayers(ending.players);
    layOut({{4, FirstWild}, {30, SecondWild}});
    game.state().Tries = 17;
    game.clickCard(30);
    game.clickCard(4);

    std::vector<std::string> log = screen.takeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "pause 1000"), 1);
    EXPECT_EQ(log.back(), ending.players == 1 ? "done 18" : "winner modal");
}

// One wild went with a picture card: the other is left alone, turns up, stays a second and goes.
TEST_P(EndOfGameTest, ALeftoverWildClearsItselfThenTheResultOpens) {
    const Ending& ending = GetParam();
    choosePlayers(ending.players);
    layOut({{2, 8}, {35, 8}, {0, SecondWild}});
    game.clickCard(35);
    game.clickCard(2);

    std::vector<std::string> log = screen.takeLog();
    const std::vector<std::string> tail(log.end() - 4, log.end());
    EXPECT_EQ(tail, ending.expected);
    EXPECT_TRUE(std::all_of(game.state().Deck.begin(), game.state().Deck.end(),
                            [](Card card) { return card == NoCard; }));
    EXPECT_EQ(game.state().Tries, 1);
    if (ending.players == 2) {
        EXPECT_EQ(screen.scores[0], "1");
    }
}

const Ending endings[] = {
    {"OnePlayer", 1, {"face 0 67", "pause 1000", "hide 0", "done 1"}},
    {"TwoPlayers", 2, {"face 0 67", "pause 1000", "hide 0", "winner modeless"}},
};

INSTANTIATE_TEST_SUITE_P(Modes, EndOfGameTest, ::testing::ValuesIn(endings),
                         [](const auto& info) { return std::string(info.param.name); });

using EndOfGameRulesTest = GameTest;

TEST_F(EndOfGameRulesTest, BothWildsUsedWithPictureCardsEmptyTheBoard) {
    game.chooseTwoPlayers();
    layOut({{0, FirstWild}, {1, 3}, {2, 3}, {33, 5}, {34, 5}, {35, SecondWild}});
    game.clickCard(0);
    game.clickCard(1);
    EXPECT_EQ(screen.takeLog().back(), "score 1 1");
    game.clickCard(34);
    game.clickCard(35);

    std::vector<std::string> log = screen.takeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "pause 1000"), 1);
    EXPECT_EQ(log.back(), "winner modal");
}

TEST_F(EndOfGameRulesTest, TheFirstCardOfATurnNeverEndsTheGame) {
    layOut({{12, 9}, {13, 9}});
    game.clickCard(13);
    EXPECT_EQ(screen.takeLog(), std::vector<std::string>{"face 13 9"});
}

TEST_F(EndOfGameRulesTest, AMissLeavesTheGameGoingOn) {
    layOut({{12, 9}, {13, 2}, {14, 9}, {15, 2}});
    game.clickCard(12);
    game.clickCard(13);
    EXPECT_EQ(screen.takeLog().back(), "back 12");
}

// Plays whole games with clicks chosen at random, as a careless player would, and checks that
// the board stays sound and that every game ends with exactly one result.
TEST(WholeGames, EveryGameEndsOnceWithTheBoardEmptyAndTheScoresAddingUp) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        FakeScreen screen(seed);
        Game game(screen);
        game.Main();
        const int players = seed % 2 == 0 ? 2 : 1;
        if (players == 2) {
            game.chooseTwoPlayers();
        }
        game.deal();
        std::mt19937 player(seed);
        int results = 0;
        int clicks = 0;
        while (results == 0 && clicks < 100000) {
            game.clickCard(static_cast<int>(player() % Slots));
            ++clicks;
            for (const std::string& call : screen.takeLog()) {
                results += call.rfind("done", 0) == 0 || call.rfind("winner", 0) == 0 ? 1 : 0;
            }
            const GameState& state = game.state();
            for (Card card = 0; card < PictureCards; ++card) {
                const auto copies = std::count(state.Deck.begin(), state.Deck.end(), card);
                ASSERT_TRUE(copies == 0 || copies == 2) << "seed " << seed;
            }
            ASSERT_TRUE(state.FirstSlot == NoCard ||
                        screen.slots[state.FirstSlot].picture == state.FirstCard)
                << "seed " << seed;
        }
        ASSERT_EQ(results, 1) << "seed " << seed;
        EXPECT_TRUE(std::all_of(game.state().Deck.begin(), game.state().Deck.end(),
                                [](Card card) { return card == NoCard; }));
        EXPECT_TRUE(screen.facesOnView().empty());
        if (players == 2) {
            const int total = std::stoi(screen.scores[0]) + std::stoi(screen.scores[1]);
            // Every picture pair is worth a point however it leaves, and the two wilds together
            // five more.
            EXPECT_TRUE(total == 17 || total == 17 + 5) << "seed " << seed;
        }
    }
}

} // namespace
} // namespace duomatch::testing
