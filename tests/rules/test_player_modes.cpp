#include "game_fixture.h"

#include <algorithm>

namespace duomatch::testing {
namespace {

using PlayerModesTest = GameTest;

std::vector<std::string> hidingEverySlot() {
    std::vector<std::string> calls;
    for (int slot = 0; slot < Slots; ++slot) {
        calls.push_back("hide " + std::to_string(slot));
    }
    return calls;
}

TEST_F(PlayerModesTest, TwoOpensTheScoreWindowAndClearsTheBoard) {
    layOutInOrder();
    game.clickCard(0);
    game.clickCard(2);
    game.clickCard(5);
    screen.takeLog();

    game.chooseTwoPlayers();

    std::vector<std::string> expected{"check 2", "open score"};
    const std::vector<std::string> hides = hidingEverySlot();
    expected.insert(expected.end(), hides.begin(), hides.end());
    EXPECT_EQ(screen.takeLog(), expected);
    EXPECT_EQ(game.state().Players, 2);
    EXPECT_EQ(game.state().Tries, 0);
    EXPECT_EQ(game.state().FirstSlot, 5);
    EXPECT_TRUE(std::all_of(game.state().Deck.begin(), game.state().Deck.end(),
                            [](Card card) { return card == NoCard; }));
    game.clickCard(7);
    EXPECT_TRUE(screen.takeLog().empty());
}

TEST_F(PlayerModesTest, OneClosesTheScoreWindowAndClearsTheBoard) {
    game.chooseTwoPlayers();
    layOutInOrder();
    game.clickCard(0);
    game.clickCard(2);
    screen.takeLog();

    game.chooseOnePlayer();

    std::vector<std::string> expected{"check 1", "close score"};
    const std::vector<std::string> hides = hidingEverySlot();
    expected.insert(expected.end(), hides.begin(), hides.end());
    EXPECT_EQ(screen.takeLog(), expected);
    EXPECT_EQ(game.state().Players, 1);
    EXPECT_EQ(game.state().Tries, 0);
    EXPECT_EQ(game.state().CurrentPlayer, 2);
}

TEST_F(PlayerModesTest, ChoosingTheModeAlreadyActiveChangesNothing) {
    layOutInOrder();
    game.clickCard(0);
    game.clickCard(2);
    screen.takeLog();
    const GameState before = game.state();

    game.chooseOnePlayer();
    EXPECT_TRUE(screen.takeLog().empty());
    EXPECT_EQ(game.state().Deck, before.Deck);
    EXPECT_EQ(game.state().Tries, 1);

    game.chooseTwoPlayers();
    screen.takeLog();
    game.chooseTwoPlayers();
    EXPECT_TRUE(screen.takeLog().empty());
}

} // namespace
} // namespace duomatch::testing
