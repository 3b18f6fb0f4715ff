#pragma once

#include "rules/cards.h"

#include <array>

// Where an arrow key takes the focus on the board, as plain C++ so that a test can walk every
// board that play may leave.

namespace duomatch {

enum class Arrow { Left, Right, Up, Down };

// Which slots still hold a card.
using CardsLeft = std::array<bool, Slots>;

// Left and Right go to the card before or after the slot as the board reads, row by row: along
// the row, and past its end on to the nearest row that has a card. Up and Down go along the
// column while a card is left there that way, else into the nearest column that has one (the
// left one of two as near). With no card that way the slot itself is returned.
//
// Every card is within reach of every other: Right alone visits them all in reading order, and
// Left alone visits them all backwards.
int arrowTarget(int slot, Arrow arrow, const CardsLeft& cardsLeft);

} // namespace duomatch
