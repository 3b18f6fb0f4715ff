#pragma once

#include <QImage>

namespace art {

// The board's full background, bigger than the part the window shows.
constexpr int BackgroundSize = 426;

// A valley of Velmora: a castle under the mountains, a village, and flowers in the meadow at the
// front, drawn at scale times the background's size.
QImage drawBackground(int scale);

} // namespace art
