#pragma once

#include <cstdint>

// The cards and the slots they lie in. A card's code is also the index of its picture in the
// picture store, which is why the wild codes are 66 and 67.

namespace duomatch {

using Card = std::int16_t;

constexpr Card NoCard = 99;
constexpr Card FirstWild = 66;
constexpr Card SecondWild = 67;
// Picture cards are the codes 0 up to this one, left out; each lies on the board twice.
constexpr Card PictureCards = 17;
// Six rows of six, counted left to right and top to bottom.
constexpr int Slots = 36;

} // namespace duomatch
