/*
 * Checks start-up, shuffled deals and laid-out boards by running the game against fakes, then
 * comparing its state, the slots on the fake screen and the log of calls. Some tests play part of
 * a turn first, so that the new deal or layout has something to reset. Taking the log empties it,
 * which is how a test drops the calls of its preparation before the step it checks.
 */
#include "game_fixture.h"

#include <algorithm>
#include <map>

namespace duomatch::testing {
namespace {

TEST(StartUp, LoadsThePicturesThenOpensTheBoardWithNoCardShowing) {
    FakeTable table;
    table.game.startUp();

    EXPECT_EQ(table.screen.takeLog(), (std::vector<std::string>{"load pictures", "open board"}));
    EXPECT_EQ(table.game.state().FlipDelay, TurnPause);
    EXPECT_EQ(table.game.state().Players, 1);
    EXPECT_EQ(table.game.state().CurrentPlayer, 1);
    EXPECT_TRUE(std::none_of(table.screen.slots.begin(), table.screen.slots.end(),
                             [](const FakeScreen::SlotView& view) { return view.visible; }));
}

using DealTest = GameTest;

// The fake random source only logs the clock seeding, so a seed gives the same deck on every run
// and a failure can be repeated from the seed it prints.
TEST_F(DealTest, EveryDealHoldsEachPairTwiceAndTheWildsInOrder) {
    for (std::uint32_t seed = 1; seed <= 500; ++seed) {
        FakeTable table(seed);
        table.game.startUp();
        table.game.deal();

        std::map<Card, std::vector<int>> slotsOf;
        for (int slot = 0; slot < Slots; ++slot) {
            slotsOf[table.game.state().Deck[slot]].push_back(slot);
        }
        for (Card card = 0; card < PictureCards; ++card) {
            ASSERT_EQ(slotsOf[card].size(), 2U) << "card " << card << ", seed " << seed;
        }
        ASSERT_EQ(slotsOf[FirstWild].size(), 1U) << "seed " << seed;
        ASSERT_EQ(slotsOf[SecondWild].size(), 1U) << "seed " << seed;
        ASSERT_LT(slotsOf[FirstWild][0], slotsOf[SecondWild][0]) << "seed " << seed;
        // 17 picture cards and 2 wilds make 19 kinds; a slot left at NoCard would make it 20.
        ASSERT_EQ(slotsOf.size(), 19U) << "seed " << seed;
        for (const FakeScreen::SlotView& view : table.screen.slots) {
            ASSERT_TRUE(view.visible && view.picture == FakeScreen::Back) << "seed " << seed;
        }
    }
}

TEST_F(DealTest, WalksFromTheFirstSlotDrawnAndRedrawsOnlyWhenTheSlotIsTaken) {
    // Draws slots 0, 1, 2 ... in turn: each card's first copy lands where the previous card's
    // second copy lay, is pushed on by one draw, and so the pairs fill the board in order.
    int draws = 0;
    // Adding 0.5 aims at the middle of a slot, so rounding can't tip a draw into its neighbour:
    // draw 3 gives 3.5 / 36, which becomes slot 3.
    random.scripted = [&draws] { return (draws++ % Slots + 0.5) / Slots; };
    game.deal();

    EXPECT_EQ(game.state().Deck, boardPicture(PairsInOrder));
    // One draw to start and one for each of the other 33 picture cards; the wilds fill the last
    // two slots without a draw.
    EXPECT_EQ(draws, 34);
}

TEST_F(DealTest, ClearsTheTurnAndTriesAndShowsBacksBeforeShowingTheSlots) {
    layOut(PairsInOrder);
    // Cards 0 and 1 miss, which counts a try, and the third click leaves a card turned, so the
    // deal has both to clear.
    game.clickCard(0);
    game.clickCard(2);
    game.clickCard(4);
    screen.takeLog();

    game.deal();

    EXPECT_EQ(game.state().Tries, 0);
    EXPECT_EQ(game.state().FirstSlot, NoCard);
    EXPECT_EQ(game.state().FirstCard, NoCard);
    const std::vector<std::string> log = screen.takeLog();
    const auto firstShow = std::find(log.begin(), log.end(), "show 0");
    EXPECT_EQ(std::count_if(log.begin(), firstShow,
                            [](const std::string& call) { return call.rfind("back ", 0) == 0; }),
              Slots);
    EXPECT_TRUE(screen.facesOnView().empty());
    // Also fails if the seeding never happened, since the search then returns the end of the log.
    EXPECT_TRUE(std::find(log.begin(), log.end(), "seed") < firstShow);

    game.clickCard(7);
    EXPECT_EQ(game.state().FirstSlot, 7);
    EXPECT_EQ(game.state().Tries, 0);
}

TEST_F(DealTest, OnePlayerDealLeavesTheScoreWindowAlone) {
    game.deal();
    for (const std::string& call : screen.takeLog()) {
        EXPECT_TRUE(call.rfind("score", 0) != 0 && call.rfind("light", 0) != 0) << call;
    }
}

TEST_F(DealTest, TwoPlayerDealGivesTheTurnToPlayerOneAndZeroesTheScores) {
    game.choosePlayers(2);
    layOut(PairsInOrder);
    // A miss hands the turn to player 2, so the deal has a turn to take back.
    game.clickCard(0);
    game.clickCard(2);
    ASSERT_EQ(game.state().CurrentPlayer, 2);
    screen.takeLog();

    game.deal();

    EXPECT_EQ(game.state().CurrentPlayer, 1);
    const std::vector<std::string> log = screen.takeLog();
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 4),
              (std::vector<std::string>{"light 1 on", "light 2 off", "score 1 0", "score 2 0"}));
}

using LayOutTest = GameTest;

// A layout shows every card face down, hides every empty slot whatever it showed, and starts
// afresh: no card turned, no try counted.
TEST_F(LayOutTest, ShowsItsCardsFaceDownAndHidesTheEmptySlots) {
    layOut(PairsInOrder);
    game.clickCard(0);
    game.clickCard(2);
    game.clickCard(4);

    game.layOut(boardPicture(". . . . . ."
                             ". . . . . ."
                             ". . . . . ."
                             ". . . . . ."
                             ". . . . . ."
                             ". . . . * #"));

    EXPECT_EQ(game.state().Tries, 0);
    EXPECT_EQ(game.state().FirstSlot, NoCard);
    EXPECT_EQ(game.state().FirstCard, NoCard);
    for (int slot = 0; slot < Slots; ++slot) {
        // Slots 34 and 35 hold the two wilds; slot 4 was face up before and must now be hidden.
        EXPECT_EQ(screen.slots[slot].visible, slot >= 34) << "slot " << slot;
    }
    EXPECT_TRUE(screen.facesOnView().empty());
}

} // namespace
} // namespace duomatch::testing
