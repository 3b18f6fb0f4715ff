#pragma once

// The board's inside (below its menu bar) and where the card slots lie on it, in pixels from its
// top-left corner. Plain constants, so that the picture generator's board preview and the tests
// that click the real program measure the board exactly as the board does.

namespace duomatch {

// 6165 x 6120 twips: the part of the background the board shows.
constexpr int BoardInsideWidth = 411;
constexpr int BoardInsideHeight = 408;

constexpr int SlotsPerRow = 6;
// A slot is its card picture in a sunken frame two pixels wide.
constexpr int CardPictureSize = 60;
constexpr int SlotFrameWidth = 2;
constexpr int SlotSize = CardPictureSize + 2 * SlotFrameWidth;
// The first slot's offset from the corner, and from one slot to the next: a two-pixel gap.
constexpr int SlotMargin = 8;
constexpr int SlotPitch = 66;

// Rows and columns count from 0, slots row by row from the top-left corner.
constexpr int rowOf(int slot) {
    return slot / SlotsPerRow;
}

constexpr int columnOf(int slot) {
    return slot % SlotsPerRow;
}

constexpr int slotLeft(int slot) {
    return SlotMargin + SlotPitch * columnOf(slot);
}

constexpr int slotTop(int slot) {
    return SlotMargin + SlotPitch * rowOf(slot);
}

} // namespace duomatch
