#pragma once

#include <cstdint>
#include <random>

namespace duomatch {

// Where the deal's randomness comes from. The game uses the Mersenne twister below; the rules'
// tests seed it, or script the values outright.
class RandomSource {
  public:
    virtual ~RandomSource() = default;

    virtual void seedFromClock() = 0;
    // A uniform value in [0, 1).
    virtual double uniform() = 0;
};

class MersenneRandomSource : public RandomSource {
  public:
    explicit MersenneRandomSource(std::uint32_t seed = 1) : engine_(seed) {}

    void seedFromClock() override;
    double uniform() override;

  private:
    std::mt19937 engine_;
};

} // namespace duomatch
