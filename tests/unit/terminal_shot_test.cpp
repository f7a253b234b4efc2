// The caller's screen as a PNG: 640 by 400 pixels, each cell its code-page-437 glyph in the
// ANSI palette, read back with libpng.
#include <gtest/gtest.h>

#include <png.h>

#include <vector>

#include "display/Glyphs.h"
#include "remote/AnsiColours.h"
#include "remote/TerminalShot.h"
#include "support/TempFolder.h"

namespace ehoardy::remote {
namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
};

Picture readPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Picture picture;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return picture;
    image.format = PNG_FORMAT_RGB;
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) == 0) return {};
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    return picture;
}

// Empty when the cell shows the glyph of `cell` in its colours, else the first wrong pixel.
std::string cellDifference(const Picture& picture, int row, int column, const Cell& cell) {
    auto glyphs = display::glyphTable(16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) {
            bool on = (glyphs[static_cast<size_t>(cell.code * 16 + y)] & (0x80 >> x)) != 0;
            const auto& c = ansiPalette()[on ? cell.foreground : cell.background];
            size_t at = (static_cast<size_t>((row - 1) * 16 + y) * 640 +
                         static_cast<size_t>((column - 1) * 8 + x)) *
                        3;
            if (picture.rgb[at] != c.red || picture.rgb[at + 1] != c.green ||
                picture.rgb[at + 2] != c.blue)
                return "pixel " + std::to_string(x) + "," + std::to_string(y);
        }
    return {};
}

TEST(TerminalShot, CellsAsTheTerminalShowsThem) {
    test::TempFolder folder;
    CellScreen screen;
    screen.put(1, 1, "Hoardy", 14, 1);
    screen.set(12, 40, Cell{254, 0, 7});
    screen.set(25, 80, Cell{201, 11, 4});
    screen.put(24, 1, " Ann Smith ", 0, 7);
    ASSERT_TRUE(writeTerminalShot(screen, "remote.png"));
    Picture picture = readPng("remote.png");
    ASSERT_EQ(picture.width, 640);
    ASSERT_EQ(picture.height, 400);
    struct Place {
        int row, column;
    };
    for (auto [row, column] : {Place{1, 1}, Place{1, 6}, Place{1, 7}, Place{12, 40}, Place{25, 80},
                               Place{24, 2}, Place{13, 13}})
        EXPECT_EQ(cellDifference(picture, row, column, screen.at(row, column)), "")
            << "row " << row << " column " << column;
    // The full block is all foreground: the whole cell in light red.
    screen.set(5, 5, Cell{219, 12, 0});
    auto rgb = terminalPixels(screen);
    size_t at = (static_cast<size_t>(4 * 16 + 15) * 640 + 4 * 8 + 7) * 3;
    EXPECT_EQ(rgb[at], 0xFF);
    EXPECT_EQ(rgb[at + 1], 0x55);
    EXPECT_EQ(rgb[at + 2], 0x55);
}

TEST(TerminalShot, UnwritableFileIsReported) {
    test::TempFolder folder;
    EXPECT_FALSE(writeTerminalShot(CellScreen{}, "missing-folder/remote.png"));
}

}  // namespace
}  // namespace ehoardy::remote
