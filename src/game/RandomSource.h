// The game's one uniform random source, seeded from the time of day.
#pragma once

#include <cstdint>

#include "platform/Platform.h"

namespace ehoardy::game {

class RandomSource {
  public:
    void seed(double secondsSinceMidnight);
    // A uniform number 0 <= r < 1; the scripted mode may give it instead.
    double uniform(platform::Platform& platform);

  private:
    uint64_t state_ = 0x853C49E6748FEA9BULL;
};

}  // namespace ehoardy::game
