#include "windows/reader/card_names.h"

#include "windows/reader/villagers.h"

namespace duomatch {

QString cardName(Card card) {
    // The wild cards' letters are blue on the first and green on the second.
    if (card == FirstWild) {
        return QStringLiteral("Blue wild card");
    }
    if (card == SecondWild) {
        return QStringLiteral("Green wild card");
    }
    return QString::fromLatin1(VillagerNames.at(static_cast<std::size_t>(card)));
}

} // namespace duomatch
