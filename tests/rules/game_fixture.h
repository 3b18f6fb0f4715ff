#pragma once

#include "board_picture.h"
#include "fake_screen.h"
#include "rules/game.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace duomatch::testing {

// The game wired to the fakes, not yet started up.
struct FakeTable {
    explicit FakeTable(std::uint32_t seed = 1) : random(screen.calls, seed) {}

    FakeScreen screen;
    FakeRandom random;
    Game game{screen, random};
};

// A started game, with its start-up taken off the log.
class GameTest : public ::testing::Test, protected FakeTable {
  protected:
    void SetUp() override {
        game.startUp();
        screen.takeLog();
    }

    // Lays the board in the picture out as a game just begun, and takes that off the log.
    void layOut(std::string_view picture) {
        game.layOut(boardPicture(picture));
        screen.takeLog();
    }

    // Turns the two cards, a miss, over and over, and takes that off the log.
    void miss(int first, int second, int times) {
        for (int time = 0; time < times; ++time) {
            game.clickCard(first);
            game.clickCard(second);
            screen.takeLog();
            screen.facesDuringPauses.clear();
        }
    }
};

// Pairs side by side, row by row: slots 2i and 2i + 1 hold picture card i, the wilds lie last.
constexpr std::string_view PairsInOrder = "A A B B C C"
                                          "D D E E F F"
                                          "G G H H I I"
                                          "J J K K L L"
                                          "M M N N O O"
                                          "P P Q Q * #";

} // namespace duomatch::testing
