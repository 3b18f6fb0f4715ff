#include "game_fixture.h"

#include <algorithm>

namespace duomatch::testing {
namespace {

using PlayerModesTest = GameTest;

struct ModeChange {
    const char* name;
    int from;
    int to;
    // The turn a miss in the game dropped has passed on, with two players.
    int playerOnTurn;
    // What the screen is told before every slot is hidden.
    std::vector<std::string> first;
};

void PrintTo(const ModeChange& change, std::ostream* out) {
    *out << change.name;
}

class ModeChangeTest : public GameTest, public ::testing::WithParamInterface<ModeChange> {};

// The game in progress is dropped: every slot hidden and every card gone, the tries back to
// nought; the selection and the player on turn stay as they were.
TEST_P(ModeChangeTest, SwitchesTheScoreWindowAndClearsTheBoard) {
    const ModeChange& change = GetParam();
    game.choosePlayers(change.from);
    layOut(PairsInOrder);
    game.clickCard(0);
    game.clickCard(2);
    game.clickCard(5);
    screen.takeLog();

    game.choosePlayers(change.to);

    std::vector<std::string> expected = change.first;
    for (int slot = 0; slot < Slots; ++slot) {
        expected.push_back("hide " + std::to_string(slot));
    }
    EXPECT_EQ(screen.takeLog(), expected);
    EXPECT_EQ(game.state().Players, change.to);
    EXPECT_EQ(game.state().Tries, 0);
    EXPECT_EQ(game.state().FirstSlot, 5);
    EXPECT_EQ(game.state().CurrentPlayer, change.playerOnTurn);
    EXPECT_TRUE(std::all_of(game.state().Deck.begin(), game.state().Deck.end(),
                            [](Card card) { return card == NoCard; }));
    game.clickCard(7);
    EXPECT_TRUE(screen.takeLog().empty());
}

// clang-format off
const ModeChange Changes[] = {
    {"TwoOpensTheScoreWindow", 1, 2, 1, {"check 2", "open score"}},
    {"OneClosesTheScoreWindow", 2, 1, 2, {"check 1", "close score"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Modes, ModeChangeTest, ::testing::ValuesIn(Changes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerModesTest, ChoosingTheModeAlreadyActiveChangesNothing) {
    layOut(PairsInOrder);
    game.clickCard(0);
    game.clickCard(2);
    screen.takeLog();
    const GameState before = game.state();

    game.choosePlayers(1);
    EXPECT_TRUE(screen.takeLog().empty());
    EXPECT_EQ(game.state().Deck, before.Deck);
    EXPECT_EQ(game.state().Tries, 1);

    game.choosePlayers(2);
    screen.takeLog();
    game.choosePlayers(2);
    EXPECT_TRUE(screen.takeLog().empty());
}

} // namespace
} // namespace duomatch::testing
