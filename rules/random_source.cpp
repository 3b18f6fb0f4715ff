#include "rules/random_source.h"

#include <chrono>

namespace duomatch {

void MersenneRandomSource::seedFromClock() {
    engine_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
}

double MersenneRandomSource::uniform() {
    // The engine's values fill 32 bits: dividing by 2^32 keeps every value below 1.
    return static_cast<double>(engine_()) / 4294967296.0;
}

} // namespace duomatch
