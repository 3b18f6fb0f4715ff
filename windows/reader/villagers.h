#pragma once

#include "rules/cards.h"

#include <array>

// Who the picture cards show, in the order of the card codes: the picture generator draws them
// in this order, and a screen reader calls a portrait by its villager's name. Plain C++, so that
// the generator shares it.

namespace duomatch {

inline constexpr std::array<const char*, PictureCards> VillagerNames{
    "Brannoc the smith", "Queen Ysolde",       "Merrow the wizard",  "Pip the goblin",
    "Sir Tobin",         "Griselda the witch", "Dumpling the baker", "Lirien the fairy",
    "Hetty the farmer",  "Captain Grimble",    "Fen the minstrel",   "Rowan the ranger",
    "Mother Maud",       "Gruk the troll",     "Bess the innkeeper", "Tam the stable boy",
    "Mayor Whiskers",
};

} // namespace duomatch
