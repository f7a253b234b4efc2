// The month's players ranked by score: four tables indexed by rank from 1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ehoardy::records {

struct Ranking {
    // Index 0 unused; 1 .. size.
    std::vector<std::string> names = {"", ""};  // 25 characters, trailing blanks kept
    std::vector<int32_t> scores = {0, 0};
    std::vector<std::string> dates = {"", ""};
    std::vector<int32_t> wonLost = {0, 0};

    int size() const { return static_cast<int>(names.size()) - 1; }
    // Sized 1 .. count (1 .. 1 when count is 0); the contents are discarded.
    void resize(int count);
};

}  // namespace ehoardy::records
