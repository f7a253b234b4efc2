// The window's size rules: the size it opens at on a desktop and the smallest it may be.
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

}  // namespace ehoardy::platform
