#pragma once

#include "fake_screen.h"
#include "rules/game.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace duomatch::testing {

class GameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.Main();
        screen.takeLog();
    }

    void choosePlayers(int players) {
        if (players == 2) {
            game.chooseTwoPlayers();
        }
    }

    // Lays out a game in progress: the given cards in their slots, every other slot empty, no card
    // turned and no try counted.
    void layOut(std::initializer_list<std::pair<int, Card>> cards) {
        GameState& state = game.state();
        state.Deck.fill(NoCard);
        for (int slot = 0; slot < Slots; ++slot) {
            screen.slots[slot] = {};
        }
        for (const auto& [slot, card] : cards) {
            state.Deck[slot] = card;
            screen.slots[slot] = {true, FakeScreen::Back};
        }
        state.FirstSlot = NoCard;
        state.FirstCard = NoCard;
        state.Tries = 0;
        screen.takeLog();
    }

    // A full board in which slots 2i and 2i + 1 hold picture card i, with the wilds at 34 and 35.
    void layOutInOrder() {
        game.deal();
        GameState& state = game.state();
        for (int slot = 0; slot < 34; ++slot) {
            state.Deck[slot] = static_cast<Card>(slot / 2);
        }
        state.Deck[34] = FirstWild;
        state.Deck[35] = SecondWild;
        screen.takeLog();
    }

    FakeScreen screen;
    Game game{screen};
};

} // namespace duomatch::testing
