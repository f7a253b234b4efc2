// The window's size rules: the size it opens at on a desktop, the smallest it may be, and the
// whole-factor enlargement of the screen that its sharp scaling starts from.
#pragma once

namespace ehoardy::platform {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// The screen is shown in the 4:3 shape of the monitors it was made for, 640 by 480 at the
// least.
inline constexpr PixelSize smallestWindow{640, 480};
// Twice the original size shown 4:3: the largest the window opens at.
inline constexpr int largestOpeningFactor = 2;

// The size the window opens at: the largest whole multiple of 640 by 480, up to twice, that
// fits the desktop's usable area together with the window's frame; 640 by 480 when none does.
PixelSize openingWindowSize(PixelSize usableArea, PixelSize frame);

// The window's size kept at the smallest it may be.
PixelSize atLeastSmallest(PixelSize size);

// The screen of `screen` pixels enlarged by whole factors in each direction to at least the
// `area` it is shown in: drawn there pixel for pixel (nearest neighbour), and from there
// smoothly to the area, so that every pixel of the screen keeps the same width and height
// wherever the area's size is, and its edges stay crisp.
PixelSize wholeFactorEnlargement(PixelSize screen, PixelSize area);

}  // namespace ehoardy::platform
