// The game's one uniform random source, seeded from the time of day.
#pragma once

#include <cstdint>

namespace ehoardy::rules {

class RandomSource {
  public:
    void seed(double secondsSinceMidnight);
    // The next uniform number 0 <= r < 1.
    double next();

  private:
    uint64_t state_ = 0x853C49E6748FEA9BULL;
};

}  // namespace ehoardy::rules
