// The pixels of the 640x350 screen, one palette attribute each, with the 16-entry palette.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace ehoardy::platform {

struct Framebuffer {
    static constexpr int width = 640;
    static constexpr int height = 350;

    std::array<uint8_t, size_t{width} * height> pixels{};
    // 6-bit EGA colour value shown by each attribute.
    std::array<uint8_t, 16> palette{};
    // Raised by every change, so that a back-end redraws only when something changed.
    uint64_t generation = 0;

    uint8_t& at(int column, int row) {
        return pixels[static_cast<size_t>(row) * width + static_cast<size_t>(column)];
    }
    uint8_t at(int column, int row) const {
        return pixels[static_cast<size_t>(row) * width + static_cast<size_t>(column)];
    }
    void touch() { ++generation; }
};

// RGB of a 6-bit EGA colour value (rgbRGB): each primary bit two thirds, each secondary bit
// one third of full intensity.
struct Rgb {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
};
Rgb egaColorToRgb(uint8_t colorValue);

// The frame as 0xRRGGBB words, one per pixel, row by row.
void frameToXrgb(const Framebuffer& frame, uint32_t* out);

}  // namespace ehoardy::platform
