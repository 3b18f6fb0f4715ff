#pragma once

#include "rules/cards.h"
#include "rules/random_source.h"
#include "rules/screen.h"

#include <array>
#include <cstdint>

namespace duomatch {

// Everything a game in progress is. It lives from start-up to the end of the program and has no
// other copy: the windows read it, only the rules change it.
struct GameState {
    // The card lying in each slot, or NoCard once it has been removed.
    std::array<Card, Slots> Deck{};
    // The slot and card turned first in the current turn, or NoCard when no card is turned.
    std::int16_t FirstSlot = 0;
    Card FirstCard = 0;
    // How long both turned cards stay on view, in milliseconds.
    std::int32_t FlipDelay = 0;
    // Second cards turned in the current game.
    std::int16_t Tries = 0;
    std::int16_t Players = 0;
    // Whose turn it is; it matters only with two players.
    std::int16_t CurrentPlayer = 0;
};

// The rules of the game: start-up, dealing, turning cards, the end of a game and the player
// modes. They act on the windows only through the screen.
class Game {
  public:
    Game(Screen& screen, RandomSource& random) : screen_(screen), random_(random) {}

    // Loads the pictures, opens the board and gives the game its first values.
    void startUp();

    void deal();
    // Lays the cards out face down and starts a game on them: every slot holding a card shows
    // its back, every other slot is hidden, no card is turned and no try is counted. A deal lays
    // out a shuffled deck this way.
    void layOut(const std::array<Card, Slots>& cards);
    void clickCard(int slot);
    // The Players menu: choosing the mode already in play changes nothing.
    void choosePlayers(int players);

    const GameState& state() const { return state_; }

  private:
    std::array<Card, Slots> shuffledDeck();
    int randomSlot();
    void countTry();
    void resolveSecondCard(int slot, Card card);
    void removePair(int slot, int points);
    void removeWithPartner(int slot, int partner);
    int showPartner(Card card, int leftOut);
    void addPoints(int points);
    void passTurn();
    void lightPlayer(int player);
    void clearBoard();
    void checkEndOfGame();
    void openResult(Opening winnerOpening);

    Screen& screen_;
    RandomSource& random_;
    GameState state_;
};

} // namespace duomatch
