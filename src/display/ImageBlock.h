// A picture in the form the image put takes: width, height, then per row planes 0 to 3.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ehoardy::display {

struct ImageBlock {
    int width = 0;
    int height = 0;
    // Per row the bytes of planes 0, 1, 2, 3 in turn, bytesPerPlaneRow() each, most
    // significant bit leftmost.
    std::vector<uint8_t> data;

    int bytesPerPlaneRow() const { return (width + 7) / 8; }
    size_t byteSize() const { return 4 + data.size(); }
    // Attribute 0 to 15 of the pixel at (column, row) of the block.
    int pixel(int column, int row) const;
    void setPixel(int column, int row, int attribute);

    static ImageBlock blank(int width, int height);
    // From its stored bytes: 16-bit width, 16-bit height (little-endian), then the rows.
    // False when the bytes are too few for the size the header gives.
    static bool parse(std::span<const uint8_t> bytes, ImageBlock& out);
    std::vector<uint8_t> serialise() const;
};

}  // namespace ehoardy::display
