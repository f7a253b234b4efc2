// A small 64-bit generator (splitmix64); any uniform generator seeded from the clock serves.
#include "rules/RandomSource.h"

#include <cstring>

namespace ehoardy::rules {

void RandomSource::seed(double secondsSinceMidnight) {
    uint64_t bits = 0;
    std::memcpy(&bits, &secondsSinceMidnight, sizeof bits);
    state_ = bits ^ 0x9E3779B97F4A7C15ULL;
}

double RandomSource::next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace ehoardy::rules
