// The terminal colours of the game's 16 attributes, and the backgrounds sent.
#include <gtest/gtest.h>

#include "remote/AnsiColours.h"
#include "remote/TerminalLook.h"

namespace ehoardy::remote {
namespace {

TEST(AnsiColours, PaletteIsTheTextPalette) {
    const auto& p = ansiPalette();
    auto rgb = [](const platform::Rgb& c) { return (c.red << 16) | (c.green << 8) | c.blue; };
    const int expected[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                              0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                              0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(rgb(p[static_cast<size_t>(i)]), expected[i]) << "colour " << i;
}

TEST(AnsiColours, GameAttributesTable) {
    // attribute: EGA value -> RGB -> nearest colour
    const int expected[16] = {
        0,   // 0: the black background
        2,   // 1: value 16, dark green (0,85,0): as near black as green, green by its hue
        15,  // 2: 63, white
        9,   // 3: 25, (0,85,255): light blue
        7,   // 4: 7, light grey
        2,   // 5: 2, green
        6,   // 6: 20, brown
        5,   // 7: 13, (170,0,255): magenta
        4,   // 8: 36, (255,0,0): red
        4,   // 9: 4, red
        4,   // 10: 32, dark red (85,0,0): as near black as red, red by its hue
        9,   // 11: 25, light blue
        1,   // 12: 9, (0,0,255): blue
        1,   // 13: 1, blue
        14,  // 14: 62, yellow
        15,  // 15: 63, white
    };
    const auto& colours = gameAttributeColours();
    for (int a = 0; a < 16; ++a)
        EXPECT_EQ(colours[static_cast<size_t>(a)], expected[a]) << "attribute " << a;
}

TEST(AnsiColours, EveryPaletteColourIsItsOwnNearest) {
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(nearestAnsiColour(ansiPalette()[static_cast<size_t>(i)]), i);
}

TEST(AnsiColours, BrightBackgroundsAreSentDim) {
    const int expected[16] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7};
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ(terminal::sentBackground(c), expected[c]) << "colour " << c;
}

}  // namespace
}  // namespace ehoardy::remote
