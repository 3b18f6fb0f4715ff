/*
 * Picks the slot an arrow key leads to by scanning for slots that still hold a card; no state is
 * kept between calls, and both searches fall back to the starting slot.
 */
#include "windows/views/arrow_moves.h"

#include "windows/drawing/slot_geometry.h"

#include <cstdlib>
#include <tuple>

namespace duomatch {

namespace {

int alongReadingOrder(int slot, int step, const CardsLeft& cardsLeft) {
    for (int other = slot + step; other >= 0 && other < Slots; other += step) {
        if (cardsLeft.at(other)) {
            return other;
        }
    }
    return slot;
}

int alongColumns(int slot, int downwards, const CardsLeft& cardsLeft) {
    int nearest = slot;
    std::tuple<int, int, int> nearestDistance;
    for (int other = 0; other < Slots; ++other) {
        const int ahead = downwards * (rowOf(other) - rowOf(slot));
        if (!cardsLeft.at(other) || ahead <= 0) {
            continue;
        }
        // Tuples compare from the left, so a card three rows ahead in the same column, (0, 3, n),
        // beats one a single row ahead in the next column, (1, 1, n).
        const std::tuple<int, int, int> distance(std::abs(columnOf(other) - columnOf(slot)), ahead,
                                                 other);
        // While nearest still equals slot nothing has been found, since slot itself has ahead 0
        // and is skipped.
        if (nearest == slot || distance < nearestDistance) {
            nearest = other;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace

int arrowTarget(int slot, Arrow arrow, const CardsLeft& cardsLeft) {
    switch (arrow) {
    case Arrow::Left:
        return alongReadingOrder(slot, -1, cardsLeft);
    case Arrow::Right:
        return alongReadingOrder(slot, 1, cardsLeft);
    case Arrow::Up:
        return alongColumns(slot, -1, cardsLeft);
    case Arrow::Down:
        return alongColumns(slot, 1, cardsLeft);
    }
    return slot;
}

} // namespace duomatch
