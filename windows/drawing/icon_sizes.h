#pragma once

// The sizes the program's icon is drawn at, in pixels a side: those that desktops, task bars and
// window managers look for. Plain constants, so that the picture generator draws exactly the
// sizes the program offers.

#include <array>

namespace duomatch {

inline constexpr std::array<int, 8> IconSizes{16, 22, 24, 32, 48, 64, 128, 256};

} // namespace duomatch
