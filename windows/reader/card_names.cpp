#include "windows/reader/card_names.h"

#include <array>

namespace duomatch {

namespace {

// In the order of the card codes, as the picture generator draws them.
constexpr std::array<const char*, PictureCards> Portraits{
    "Brannoc the smith", "Queen Ysolde",       "Merrow the wizard",  "Pip the goblin",
    "Sir Tobin",         "Griselda the witch", "Dumpling the baker", "Lirien the fairy",
    "Hetty the farmer",  "Captain Grimble",    "Fen the minstrel",   "Rowan the ranger",
    "Mother Maud",       "Gruk the troll",     "Bess the innkeeper", "Tam the stable boy",
    "Mayor Whiskers",
};

} // namespace

QString cardName(Card card) {
    // The wild cards' letters are blue on the first and green on the second.
    if (card == FirstWild) {
        return QStringLiteral("Blue wild card");
    }
    if (card == SecondWild) {
        return QStringLiteral("Green wild card");
    }
    return QString::fromLatin1(Portraits.at(static_cast<std::size_t>(card)));
}

} // namespace duomatch
