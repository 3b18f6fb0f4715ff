#include "game_fixture.h"

#include <algorithm>
#include <random>

namespace duomatch::testing {
namespace {

// With one player and with two.
class EndOfGameTest : public GameTest, public ::testing::WithParamInterface<int> {
  protected:
    int players() const { return GetParam(); }
};

// Two pairs to clear first, then the wilds.
constexpr std::string_view PairsThenWilds = "A A B B * ."
                                            ". . . . . ."
                                            ". . . . . ."
                                            ". . . . . ."
                                            ". . . . . ."
                                            "# . . . . .";

// Both wilds end up together: the board is empty right after the pause of the last turn.
TEST_P(EndOfGameTest, TwoWildsLastOpenTheResultAtOnce) {
    game.choosePlayers(players());
    layOut(PairsThenWilds);
    miss(0, 2, 15);
    game.clickCard(0);
    game.clickCard(1);
    game.clickCard(2);
    game.clickCard(3);
    screen.takeLog();
    game.clickCard(30);
    game.clickCard(4);

    std::vector<std::string> log = screen.takeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "pause"), 1);
    EXPECT_EQ(log.back(), players() == 1 ? "done 18" : "winner modal");
}

// One wild goes with the pair, and the other is left.
constexpr std::string_view PairAndAWild = "# . I . . ."
                                          ". . . . . ."
                                          ". . . . . ."
                                          ". . . . . ."
                                          ". . . . . ."
                                          ". . . . . I";

// One wild went with a picture card: the other is left alone, turns up, stays a second and goes.
TEST_P(EndOfGameTest, ALeftoverWildClearsItselfThenTheResultOpens) {
    game.choosePlayers(players());
    layOut(PairAndAWild);
    game.clickCard(35);
    game.clickCard(2);

    std::vector<std::string> log = screen.takeLog();
    const std::vector<std::string> tail(log.end() - 4, log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"face 0 67", "pause", "hide 0",
                                              players() == 1 ? "done 1" : "winner modeless"}));
    EXPECT_TRUE(std::all_of(game.state().Deck.begin(), game.state().Deck.end(),
                            [](Card card) { return card == NoCard; }));
    EXPECT_EQ(game.state().Tries, 1);
    if (players() == 2) {
        EXPECT_EQ(screen.scores[0], "1");
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, EndOfGameTest, ::testing::Values(1, 2), [](const auto& info) {
    return std::string(info.param == 1 ? "OnePlayer" : "TwoPlayers");
});

using EndOfGameRulesTest = GameTest;

TEST_F(EndOfGameRulesTest, BothWildsUsedWithPictureCardsEmptyTheBoard) {
    game.choosePlayers(2);
    layOut("* D D . . ."
           ". . . . . ."
           ". . . . . ."
           ". . . . . ."
           ". . . . . ."
           ". . . F F #");
    game.clickCard(0);
    game.clickCard(1);
    EXPECT_EQ(screen.takeLog().back(), "score 1 1");
    game.clickCard(34);
    game.clickCard(35);

    std::vector<std::string> log = screen.takeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "pause"), 1);
    EXPECT_EQ(log.back(), "winner modal");
}

TEST_F(EndOfGameRulesTest, TheFirstCardOfATurnNeverEndsTheGame) {
    layOut(". . . . . ."
           ". . . . . ."
           "J J . . . ."
           ". . . . . ."
           ". . . . . ."
           ". . . . . .");
    game.clickCard(13);
    EXPECT_EQ(screen.takeLog(), std::vector<std::string>{"face 13 9"});
}

TEST_F(EndOfGameRulesTest, AMissLeavesTheGameGoingOn) {
    layOut(". . . . . ."
           ". . . . . ."
           "J C J C . ."
           ". . . . . ."
           ". . . . . ."
           ". . . . . .");
    game.clickCard(12);
    game.clickCard(13);
    EXPECT_EQ(screen.takeLog().back(), "back 12");
}

// Plays whole games with clicks chosen at random, as a careless player would, and checks that
// the board stays sound and that every game ends with exactly one result.
TEST(WholeGames, EveryGameEndsOnceWithTheBoardEmptyAndTheScoresAddingUp) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        FakeTable table(seed);
        FakeScreen& screen = table.screen;
        Game& game = table.game;
        game.startUp();
        const int players = seed % 2 == 0 ? 2 : 1;
        game.choosePlayers(players);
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
