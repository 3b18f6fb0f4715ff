#pragma once

// What a screen reader is told about the game's own controls: the card slots are buttons named
// by their place and by what they show, pressed as a click presses them; the score labels carry
// their player's name; the turn lights read as whose turn it is.

namespace duomatch {

// Call once before the windows open.
void installAccessibleInterfaces();

} // namespace duomatch
