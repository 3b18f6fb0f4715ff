#pragma once

#include "rules/cards.h"

#include <QString>

namespace duomatch {

// The short name of a card's picture, as a screen reader says it: the villager a portrait shows,
// or which of the two wild cards it is.
QString cardName(Card card);

} // namespace duomatch
