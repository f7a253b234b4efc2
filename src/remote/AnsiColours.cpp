// Finding the terminal colour nearest to each of the game's colours.
#include "remote/AnsiColours.h"

#include <algorithm>
#include <cstdint>

#include "look/Palette.h"

namespace ehoardy::remote {

namespace {

// The EGA colour values of the 16 text colours (rgbRGB bits, brown with half green).
constexpr std::array<uint8_t, 16> textColourValues = {0,  1,  2,  3,  4,  5,  20, 7,
                                                      56, 57, 58, 59, 60, 61, 62, 63};

int squaredDistance(platform::Rgb a, platform::Rgb b) {
    auto d = [](int x, int y) { return (x - y) * (x - y); };
    return d(a.red, b.red) + d(a.green, b.green) + d(a.blue, b.blue);
}

// Bits of the primaries at the colour's highest level (none for black).
int strongestPrimaries(platform::Rgb c) {
    int top = std::max({int{c.red}, int{c.green}, int{c.blue}});
    if (top == 0) return 0;
    return (c.red == top ? 4 : 0) | (c.green == top ? 2 : 0) | (c.blue == top ? 1 : 0);
}

}  // namespace

const std::array<platform::Rgb, 16>& ansiPalette() {
    static const std::array<platform::Rgb, 16> palette = [] {
        std::array<platform::Rgb, 16> p{};
        for (size_t i = 0; i < p.size(); ++i)
            p[i] = platform::egaColorToRgb(textColourValues[i]);
        return p;
    }();
    return palette;
}

int nearestAnsiColour(platform::Rgb colour) {
    const auto& palette = ansiPalette();
    int best = 0;
    for (int i = 1; i < 16; ++i) {
        int distance = squaredDistance(colour, palette[i]);
        int bestDistance = squaredDistance(colour, palette[best]);
        bool sameHue = strongestPrimaries(palette[i]) == strongestPrimaries(colour);
        bool bestSameHue = strongestPrimaries(palette[best]) == strongestPrimaries(colour);
        if (distance < bestDistance || (distance == bestDistance && sameHue && !bestSameHue))
            best = i;
    }
    return best;
}

const std::array<int, 16>& gameAttributeColours() {
    static const std::array<int, 16> colours = [] {
        std::array<int, 16> c{};
        c[0] = nearestAnsiColour(platform::egaColorToRgb(0));
        for (size_t attribute = 1; attribute < c.size(); ++attribute)
            c[attribute] = nearestAnsiColour(
                platform::egaColorToRgb(static_cast<uint8_t>(look::palette[attribute - 1])));
        return c;
    }();
    return colours;
}

}  // namespace ehoardy::remote
