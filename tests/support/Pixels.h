// Expected screens for pixel tests: a copy of the frame that a test paints by hand, and the
// first pixel where the frame differs from it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Framebuffer.h"

namespace ehoardy::test {

using platform::Framebuffer;

class ExpectedScreen {
  public:
    explicit ExpectedScreen(const Framebuffer& frame) : pixels_(frame.pixels) {}

    // Off-screen pixels are dropped, as the surface clips.
    void paint(int column, int row, int attribute) {
        if (column >= 0 && column < Framebuffer::width && row >= 0 && row < Framebuffer::height)
            pixels_[static_cast<size_t>(row * Framebuffer::width + column)] =
                static_cast<uint8_t>(attribute);
    }
    void fill(int left, int top, int right, int bottom, int attribute) {
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column)
                paint(column, row, attribute);
    }
    // An 8x14 cell of the platform text: glyph pixels in `foreground`, the rest in 0.
    void platformCell(int row, int column, unsigned char code, int foreground);

    // Empty when the frame shows exactly this screen, else where and how it differs.
    std::string differenceFrom(const Framebuffer& frame) const;

  private:
    std::array<uint8_t, Framebuffer::width * Framebuffer::height> pixels_;
};

// Every pixel a different-looking attribute, so that a stray or missing pixel shows.
void paintPattern(Framebuffer& frame);

}  // namespace ehoardy::test
