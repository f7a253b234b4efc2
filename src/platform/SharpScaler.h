// Sharp scaling of the 640x350 screen to the window's size: as if each pixel were first
// repeated a whole number of times in each direction, to at least the size wanted, and that
// image then scaled smoothly to it. Every pixel of the screen so keeps the same width and
// height wherever the window's size is, and only the edges between two pixels are blended,
// over at most one pixel of the window.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/WindowSize.h"

namespace ehoardy::platform {

// One pixel of the scaled image along one direction: a blend of the source pixels `first`
// and `second`, `secondWeight` of 256 parts of it the second's (0: the first alone).
struct ScaleTap {
    int first = 0;
    int second = 0;
    int secondWeight = 0;
    bool operator==(const ScaleTap&) const = default;
};

// The taps of a direction of `sourceLength` pixels scaled to `targetLength`.
std::vector<ScaleTap> sharpTaps(int sourceLength, int targetLength);

class SharpScaler {
  public:
    // The image the window shows for `area`: along a direction whose length is a whole
    // multiple of the screen's, the screen's own length (the window repeats each pixel, with
    // nothing to blend); along the others, the area's.
    static PixelSize scaledSize(PixelSize screen, PixelSize area);

    // Taps for scaling images of `screen` size to `scaled` size.
    void prepare(PixelSize screen, PixelSize scaled);
    PixelSize scaled() const { return scaled_; }
    // Scales `source` (0xRRGGBB words, row by row, of the prepared screen size) into `out`
    // (of the scaled size).
    void scale(const uint32_t* source, uint32_t* out);

  private:
    PixelSize screen_;
    PixelSize scaled_;
    std::vector<ScaleTap> columns_;
    std::vector<ScaleTap> rows_;
    std::vector<uint32_t> row_;  // a source row blended vertically, before the columns
};

}  // namespace ehoardy::platform
