// A PNG file's pixels as RGB, decoded with libpng, so that two screenshots are compared by
// what they show rather than by how they were compressed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ehoardy::test {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // three bytes a pixel, row by row from the top

    // 0xRRGGBB of the pixel at column x, row y.
    uint32_t at(int x, int y) const;
};

// Nothing when the bytes are no PNG that libpng can read.
std::optional<RgbImage> decodePng(const std::string& bytes);

}  // namespace ehoardy::test
