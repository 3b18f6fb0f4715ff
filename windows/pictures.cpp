/*
 * Loads the card faces, back, background and icon from the resources once, on construction, and
 * hands them out by card or as an icon.
 */
#include "windows/pictures.h"

#include <QPixmap>

namespace duomatch {

namespace {

ScaledPicture resourceImage(const QString& name) {
    return ScaledPicture(QStringLiteral(":/") + name);
}

} // namespace

Pictures::Pictures()
    : back_(resourceImage(QStringLiteral("cards/back.png"))),
      background_(resourceImage(QStringLiteral("background.png"))),
      icon_(resourceImage(QStringLiteral("icon.png"))) {
    setWindowTitle(QStringLiteral("Pictures"));
    for (Card card = 0; card < PictureCards; ++card) {
        // Padded to two digits: card 7 reads cards/face-07.png.
        faces_.emplace(
            card, resourceImage(QStringLiteral("cards/face-%1.png").arg(card, 2, 10, QChar('0'))));
    }
    for (const Card wild : {FirstWild, SecondWild}) {
        // Wild cards are keyed and named by their own value, unpadded.
        faces_.emplace(wild, resourceImage(QStringLiteral("cards/wild-%1.png").arg(wild)));
    }
}

const ScaledPicture& Pictures::CardSource(Card card) const {
    // at() throws for a card not loaded above.
    return faces_.at(card);
}

QIcon Pictures::programIcon() const {
    return {QPixmap::fromImage(icon_)};
}

} // namespace duomatch
