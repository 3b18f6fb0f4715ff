/*
 * Parses a board drawn as text into an array of cards, giving each mark the next slot and throwing
 * rather than returning a partly filled board.
 */
#include "board_picture.h"

#include <stdexcept>
#include <string>

namespace duomatch::testing {

namespace {

Card cardOf(char mark) {
    // Letters map by their distance from A, so C is 2; R lies just past the range and ends in the
    // throw.
    if (mark >= 'A' && mark < 'A' + PictureCards) {
        return static_cast<Card>(mark - 'A');
    }
    switch (mark) {
    case '*':
        return FirstWild;
    case '#':
        return SecondWild;
    case '.':
        return NoCard;
    default:
        throw std::invalid_argument(std::string("no card is written '") + mark + "'");
    }
}

} // namespace

std::array<Card, Slots> boardPicture(std::string_view picture) {
    std::array<Card, Slots> cards{};
    int slot = 0;
    for (const char mark : picture) {
        if (mark == ' ' || mark == '\n') {
            continue;
        }
        // Checked before the write, so a 37th mark throws instead of running past the array.
        if (slot == Slots) {
            throw std::invalid_argument("a board has only " + std::to_string(Slots) + " slots");
        }
        cards[slot++] = cardOf(mark);
    }
    if (slot != Slots) {
        throw std::invalid_argument("the picture shows " + std::to_string(slot) + " of the " +
                                    std::to_string(Slots) + " slots");
    }
    return cards;
}

} // namespace duomatch::testing
