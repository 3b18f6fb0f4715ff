#pragma once

namespace duomatch::testing {

// How long a turn's cards stay on view, in milliseconds: what every test expects the pause to
// last, and what the desktop tests work out their waits for a turn from.
constexpr int TurnPause = 1000;

} // namespace duomatch::testing
