#include "windows/reader/card_names.h"

#include "windows/language/messages.h"
#include "windows/reader/villagers.h"

namespace duomatch {

QString cardName(Card card) {
    // The wild cards' letters are blue on the first and green on the second.
    if (card == FirstWild) {
        return translated("Card", "Blue wild card");
    }
    if (card == SecondWild) {
        return translated("Card", "Green wild card");
    }
    // The catalogues keep the villagers' names apart from any window's messages.
    return translated("", VillagerNames.at(static_cast<std::size_t>(card)));
}

} // namespace duomatch
