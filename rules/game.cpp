/*
 * Plays a pair-matching game on the board in state_, telling the screen about each step. A click
 * enters through clickCard: the first card of a turn is only remembered, while the second is
 * counted and settled by resolveSecondCard, which either removes cards and adds points or turns
 * both back. After either click the cards left are counted to see whether the game is over.
 * startUp has to run first, because later steps read the delay and the player mode it sets.
 */
#include "rules/game.h"

#include "rules/score_text.h"

#include <limits>

namespace duomatch {

namespace {

constexpr int PointsForMatch = 1;
constexpr int PointsForTwoWilds = 5;

bool isWild(Card card) {
    return card == FirstWild || card == SecondWild;
}

bool areTheTwoWilds(Card first, Card second) {
    return (first == FirstWild && second == SecondWild) ||
           (first == SecondWild && second == FirstWild);
}

} // namespace

void Game::startUp() {
    screen_.loadPictures();
    screen_.openBoard();
    state_.FlipDelay = 1000;
    state_.Players = 1;
    state_.CurrentPlayer = 1;
}

void Game::deal() {
    if (state_.Players == 2) {
        lightPlayer(1);
        screen_.setScoreText(1, "0");
        screen_.setScoreText(2, "0");
    }
    random_.seedFromClock();
    layOut(shuffledDeck());
}

void Game::layOut(const std::array<Card, Slots>& cards) {
    state_.Deck = cards;
    for (int slot = 0; slot < Slots; ++slot) {
        if (cards[slot] != NoCard) {
            screen_.showBack(slot);
        }
    }
    // The backs go on in a pass of their own before any slot is shown, so a slot hidden face up in
    // the last game doesn't flash its old card.
    for (int slot = 0; slot < Slots; ++slot) {
        if (cards[slot] != NoCard) {
            screen_.showSlot(slot);
        } else {
            screen_.hideSlot(slot);
        }
    }
    state_.FirstSlot = NoCard;
    state_.FirstCard = NoCard;
    state_.Tries = 0;
}

std::array<Card, Slots> Game::shuffledDeck() {
    std::array<Card, Slots> deck{};
    deck.fill(NoCard);
    // The slot walk carries on from one placement to the next, so the first card lands on the
    // first slot drawn.
    int pos = randomSlot();
    for (Card card = 0; card < PictureCards; ++card) {
        for (int copy = 0; copy < 2; ++copy) {
            // At most 33 of the 36 slots are taken when a card is placed, so the search has a free
            // slot to hit.
            while (deck[pos] != NoCard) {
                pos = randomSlot();
            }
            deck[pos] = card;
        }
    }
    Card wild = FirstWild;
    for (Card& card : deck) {
        if (card == NoCard) {
            card = wild;
            wild = SecondWild;
        }
    }
    return deck;
}

int Game::randomSlot() {
    // uniform() stays below 1, so the cast cuts the product to 0 through 35; 0.5 gives slot 18.
    return static_cast<int>(random_.uniform() * Slots);
}

void Game::clickCard(int slot) {
    const Card card = state_.Deck[slot];
    // Clicking the turned card again is ignored, or it would match itself. After choosePlayers has
    // emptied the board, each click ends here too until new cards are laid out.
    if (card == NoCard || slot == state_.FirstSlot) {
        return;
    }
    if (state_.FirstSlot == NoCard) {
        screen_.showFace(slot, card);
        state_.FirstSlot = static_cast<std::int16_t>(slot);
        state_.FirstCard = card;
    } else {
        countTry();
        screen_.showFace(slot, card);
        resolveSecondCard(slot, card);
        // Cleared only now, because settling the turn still reads the first slot and card.
        state_.FirstSlot = NoCard;
        state_.FirstCard = NoCard;
    }
    checkEndOfGame();
}

void Game::countTry() {
    // A game long enough to reach the largest count keeps showing it.
    if (state_.Tries < std::numeric_limits<std::int16_t>::max()) {
        ++state_.Tries;
    }
}

// The order of the cases matters: two wilds must be caught before the single-wild cases, which
// look for the partner of a picture card. Cards 66 and 67 earn 5 points; card 3 with either wild
// takes away both 3s and the wild for 1 point.
void Game::resolveSecondCard(int slot, Card card) {
    if (card == state_.FirstCard) {
        removePair(slot, PointsForMatch);
    } else if (areTheTwoWilds(card, state_.Deck[state_.FirstSlot])) {
        removePair(slot, PointsForTwoWilds);
    } else if (isWild(card)) {
        removeWithPartner(slot, showPartner(state_.FirstCard, state_.FirstSlot));
    } else if (isWild(state_.FirstCard)) {
        removeWithPartner(slot, showPartner(card, slot));
    } else {
        screen_.pause(state_.FlipDelay);
        screen_.showBack(slot);
        screen_.showBack(state_.FirstSlot);
        // Only a miss passes the turn, so a player who removes cards goes on.
        if (state_.Players == 2) {
            passTurn();
        }
    }
}

void Game::removePair(int slot, int points) {
    screen_.pause(state_.FlipDelay);
    screen_.hideSlot(slot);
    screen_.hideSlot(state_.FirstSlot);
    state_.Deck[state_.FirstSlot] = NoCard;
    state_.Deck[slot] = NoCard;
    addPoints(points);
}

// Three slots empty for one point: the wild and both copies of the picture card. Taking the
// partner too keeps a picture card on the board twice or not at all.
void Game::removeWithPartner(int slot, int partner) {
    screen_.pause(state_.FlipDelay);
    state_.Deck[partner] = NoCard;
    state_.Deck[slot] = NoCard;
    state_.Deck[state_.FirstSlot] = NoCard;
    screen_.hideSlot(slot);
    screen_.hideSlot(partner);
    screen_.hideSlot(state_.FirstSlot);
    addPoints(PointsForMatch);
}

// Turns up the other card of the picture card's pair, so that it is on view during the pause
// beside the two the player turned.
int Game::showPartner(Card card, int leftOut) {
    int partner = leftOut;
    for (int slot = 0; slot < Slots; ++slot) {
        if (slot != leftOut && state_.Deck[slot] == card) {
            partner = slot;
            screen_.showFace(slot, card);
        }
    }
    return partner;
}

void Game::addPoints(int points) {
    if (state_.Players != 2) {
        return;
    }
    const int player = state_.CurrentPlayer;
    screen_.setScoreText(player, textFromScore(scoreFromText(screen_.scoreText(player)) + points));
}

void Game::passTurn() {
    lightPlayer(state_.CurrentPlayer == 1 ? 2 : 1);
}

void Game::lightPlayer(int player) {
    state_.CurrentPlayer = static_cast<std::int16_t>(player);
    screen_.setLight(1, player == 1);
    screen_.setLight(2, player == 2);
}

// Leaves an empty board that waits for the next deal. The turned card's slot is not reset here;
// layOut does that.
void Game::choosePlayers(int players) {
    const int otherMode = players == 1 ? 2 : 1;
    if (state_.Players != otherMode) {
        return;
    }
    screen_.checkPlayerMode(players);
    if (players == 2) {
        screen_.openScore();
    } else {
        screen_.closeScore();
    }
    clearBoard();
    state_.Players = static_cast<std::int16_t>(players);
    state_.Tries = 0;
}

void Game::clearBoard() {
    for (int slot = 0; slot < Slots; ++slot) {
        state_.Deck[slot] = NoCard;
        screen_.hideSlot(slot);
    }
}

void Game::checkEndOfGame() {
    int count = 0;
    int last = 0;
    for (int slot = 0; slot < Slots; ++slot) {
        if (state_.Deck[slot] != NoCard) {
            ++count;
            last = slot;
        }
    }
    if (count == 1) {
        // Cards leave in twos and threes, so a lone card is the wild left over when only one
        // wild was used; it clears itself.
        screen_.showFace(last, state_.Deck[last]);
        screen_.pause(state_.FlipDelay);
        state_.Deck[last] = NoCard;
        screen_.hideSlot(last);
        openResult(Opening::Modeless);
    } else if (count == 0) {
        openResult(Opening::Modal);
    }
}

// The opening matters only with two players; the one-player window takes the number of tries
// instead.
void Game::openResult(Opening winnerOpening) {
    if (state_.Players == 1) {
        screen_.openDone(state_.Tries);
    } else {
        screen_.openWinner(winnerOpening);
    }
}

} // namespace duomatch
