#pragma once

#include "rules/cards.h"

#include <array>
#include <string_view>

namespace duomatch::testing {

// The cards of a board written as a picture of its six rows: a letter for each picture card, A
// for card 0 up to Q for card 16; * for the first wild card and # for the second; . for an
// empty slot. Spaces and line breaks are there only to be read. A picture that is not a board
// throws std::invalid_argument.
std::array<Card, Slots> boardPicture(std::string_view picture);

} // namespace duomatch::testing
