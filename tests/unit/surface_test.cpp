// The graphics surface pixel by pixel: world window, corners, line styles, clipping, image
// put, plane load, platform text, and the screen set-up with the game's palette.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "display/ScreenSetup.h"
#include "display/Surface.h"
#include "look/Palette.h"
#include "look/ScreenTexts.h"
#include "platform/Failure.h"
#include "support/Pixels.h"
#include "support/Scripted.h"

namespace ehoardy {
namespace {

using display::Surface;
using platform::Framebuffer;
using test::ExpectedScreen;

class SurfaceTest : public ::testing::Test {
  protected:
    Framebuffer frame;
    platform::Trace trace;
    Surface surface{frame, trace};
};

struct WindowCase {
    int world;
    int pixel;
};

TEST_F(SurfaceTest, WorldWindowRoundsColumnsToTheNearestPixel) {
    // x * 639 / 649: 1 -> 0.98, 10 -> 9.85, 640 -> 630.14, 648 -> 638.02.
    const WindowCase cases[] = {{0, 0},     {1, 1},     {10, 10},  {325, 320},
                                {640, 630}, {648, 638}, {649, 639}};
    surface.setWorldWindow(true);
    for (const auto& c : cases) {
        frame.pixels.fill(0);
        surface.line(c.world, 100, c.world, 100, 9);
        ExpectedScreen expected(frame);
        expected.fill(0, 0, 639, 349, 0);
        expected.paint(c.pixel, 249, 9);
        EXPECT_EQ(expected.differenceFrom(frame), "") << "x " << c.world;
    }
}

TEST_F(SurfaceTest, WorldWindowPutsYZeroOnTheBottomRow) {
    const WindowCase cases[] = {{0, 349}, {1, 348}, {200, 149}, {348, 1}, {349, 0}};
    surface.setWorldWindow(true);
    for (const auto& c : cases) {
        frame.pixels.fill(0);
        surface.line(649, c.world, 649, c.world, 9);
        ExpectedScreen expected(frame);
        expected.paint(639, c.pixel, 9);
        EXPECT_EQ(expected.differenceFrom(frame), "") << "y " << c.world;
    }
}

TEST_F(SurfaceTest, BoxCornersAreInclusive) {
    test::paintPattern(frame);
    ExpectedScreen expected(frame);
    surface.fill(10, 20, 12, 22, 4);
    expected.fill(10, 20, 12, 22, 4);
    surface.box(34, 44, 30, 40, 6);  // corners given in either order
    expected.fill(30, 40, 34, 40, 6);
    expected.fill(30, 44, 34, 44, 6);
    expected.fill(30, 40, 30, 44, 6);
    expected.fill(34, 40, 34, 44, 6);
    EXPECT_EQ(expected.differenceFrom(frame), "");
}

TEST_F(SurfaceTest, WholeWorldBoxReachesEveryEdgePixel) {
    test::paintPattern(frame);
    ExpectedScreen outline(frame);
    surface.setWorldWindow(true);
    surface.box(0, 0, 649, 349, 14);
    outline.fill(0, 0, 639, 0, 14);
    outline.fill(0, 349, 639, 349, 14);
    outline.fill(0, 0, 0, 349, 14);
    outline.fill(639, 0, 639, 349, 14);
    EXPECT_EQ(outline.differenceFrom(frame), "");

    surface.fill(0, 0, 649, 349, 3);
    ExpectedScreen filled(frame);
    filled.fill(0, 0, 639, 349, 3);
    EXPECT_EQ(filled.differenceFrom(frame), "");
}

struct StyleCase {
    const char* name;
    bool window;
    int x1, y1, x2, y2;    // as given to the line
    int left, right, row;  // pixels it covers
    uint16_t style;
};

TEST_F(SurfaceTest, StyleRunsFromTheLeftEndAndClearBitsKeepPixels) {
    const StyleCase cases[] = {
        {"left to right", false, 100, 50, 131, 50, 100, 131, 50, 0xA5F0},
        {"right to left", false, 131, 50, 100, 50, 100, 131, 50, 0xA5F0},
        {"odd length, right to left", false, 120, 7, 100, 7, 100, 120, 7, 0xC001},
        {"world window, right to left", true, 649, 0, 600, 0, 591, 639, 349, 0x9E37},
        {"all clear", false, 10, 10, 40, 10, 10, 40, 10, 0x0000},
    };
    for (const auto& c : cases) {
        test::paintPattern(frame);
        ExpectedScreen expected(frame);
        surface.setWorldWindow(c.window);
        surface.line(c.x1, c.y1, c.x2, c.y2, 12, c.style);
        for (int column = c.left; column <= c.right; ++column)
            if (c.style & (0x8000 >> ((column - c.left) % 16))) expected.paint(column, c.row, 12);
        EXPECT_EQ(expected.differenceFrom(frame), "") << c.name;
    }
}

TEST_F(SurfaceTest, LinesAndBoxesAreClippedWithoutWrapping) {
    test::paintPattern(frame);
    ExpectedScreen expected(frame);
    // The style still counts from the left end off the screen: only its first four bits are
    // set, two of them fall left of column 0.
    surface.line(-2, 10, 12, 10, 5, 0xF000);
    expected.fill(0, 10, 1, 10, 5);
    surface.line(630, 20, 660, 20, 5);
    expected.fill(630, 20, 639, 20, 5);
    surface.fill(630, 340, 700, 400, 7);
    expected.fill(630, 340, 639, 349, 7);
    surface.fill(-10, -10, 3, 3, 8);
    expected.fill(0, 0, 3, 3, 8);
    surface.line(0, 350, 639, 350, 9);
    surface.line(0, -1, 639, -1, 9);
    surface.box(-5, -5, 700, 400, 10);  // every edge off the screen
    EXPECT_EQ(expected.differenceFrom(frame), "");
}

// A block whose pixel (c, r) has an attribute of its own.
display::ImageBlock numberedBlock(int width, int height) {
    auto block = display::ImageBlock::blank(width, height);
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            block.setPixel(c, r, (r * width + c) % 15 + 1);
    return block;
}

TEST_F(SurfaceTest, ImageRowsGoUpTheScreenWithTheWindowOn) {
    auto block = numberedBlock(11, 4);
    test::paintPattern(frame);
    ExpectedScreen expected(frame);
    surface.setWorldWindow(true);
    surface.putImage(100, 10, block);  // column 98, row 339
    for (int r = 0; r < block.height; ++r)
        for (int c = 0; c < block.width; ++c)
            expected.paint(98 + c, 339 - r, block.pixel(c, r));
    EXPECT_EQ(expected.differenceFrom(frame), "");
}

TEST_F(SurfaceTest, ImageRowsGoDownTheScreenWithTheWindowOff) {
    auto block = numberedBlock(11, 4);
    test::paintPattern(frame);
    ExpectedScreen expected(frame);
    surface.putImage(50, 60, block);
    for (int r = 0; r < block.height; ++r)
        for (int c = 0; c < block.width; ++c)
            expected.paint(50 + c, 60 + r, block.pixel(c, r));
    EXPECT_EQ(expected.differenceFrom(frame), "");
}

struct PutCase {
    bool window;
    int x, y;
    bool fits;
};

TEST_F(SurfaceTest, ImageThatWouldLeaveTheScreenFailsWithError5) {
    auto block = numberedBlock(3, 4);
    const PutCase cases[] = {
        {false, 637, 0, true},  {false, 638, 0, false}, {false, 0, 346, true},
        {false, 0, 347, false}, {false, -1, 0, false},  {false, 0, -1, false},
        {true, 646, 3, true},   // column 636, rows 346 up to 343
        {true, 649, 3, false},  // column 639
        {true, 0, 0, true},     // rows 349 up to 346
        {true, 0, -1, false},   // row 350 up to 347
        {true, 0, 349, false},  // rows 0 up to -3
        {true, 0, 346, true},   // rows 3 up to 0
    };
    for (const auto& c : cases) {
        surface.setWorldWindow(c.window);
        if (c.fits) {
            EXPECT_NO_THROW(surface.putImage(c.x, c.y, block))
                << "window " << c.window << " at " << c.x << "," << c.y;
            continue;
        }
        try {
            surface.putImage(c.x, c.y, block);
            ADD_FAILURE() << "no failure, window " << c.window << " at " << c.x << "," << c.y;
        } catch (const platform::StepFailure& failure) {
            EXPECT_EQ(failure.errorNumber, 5)
                << "window " << c.window << " at " << c.x << "," << c.y;
        }
    }
}

std::vector<uint8_t> planeData(size_t count, int seed) {
    std::vector<uint8_t> bytes(count);
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<uint8_t>((i * 37 + static_cast<size_t>(seed) * 101 + i / 80) & 0xFF);
    return bytes;
}

TEST_F(SurfaceTest, PlaneLoadChangesOnlyItsPlaneAndOnlyAsFarAsTheData) {
    const size_t counts[] = {28000, 100, 1};
    for (int plane = 0; plane < 4; ++plane)
        for (size_t count : counts) {
            test::paintPattern(frame);
            ExpectedScreen expected(frame);
            auto bytes = planeData(count, plane);
            surface.loadPlane(plane, bytes);
            for (size_t i = 0; i < count; ++i)
                for (int bit = 0; bit < 8; ++bit) {
                    int column = static_cast<int>(i % 80) * 8 + bit;
                    int row = static_cast<int>(i / 80);
                    int before = frame.at(column, row) & ~(1 << plane);
                    bool set = bytes[i] & (0x80 >> bit);
                    // The other bits keep the pattern; only bit `plane` follows the data.
                    expected.paint(column, row, before | (set ? 1 << plane : 0));
                }
            EXPECT_EQ(expected.differenceFrom(frame), "")
                << "plane " << plane << ", " << count << " bytes";
        }
}

TEST_F(SurfaceTest, PlaneBytesGiveBackWhatWasLoaded) {
    frame.pixels.fill(0);
    std::vector<std::vector<uint8_t>> planes;
    for (int plane = 0; plane < 4; ++plane) {
        planes.push_back(planeData(28000, plane + 5));
        surface.loadPlane(plane, planes.back());
    }
    for (int plane = 0; plane < 4; ++plane)
        EXPECT_EQ(surface.planeBytes(plane), planes[static_cast<size_t>(plane)])
            << "plane " << plane;
    // Plane k holds bit k of the attribute, most significant bit leftmost.
    int attribute = 0;
    for (int plane = 0; plane < 4; ++plane)
        if (planes[static_cast<size_t>(plane)][0] & 0x80) attribute |= 1 << plane;
    EXPECT_EQ(frame.at(0, 0), attribute);
}

TEST_F(SurfaceTest, PlatformTextPaintsWholeCellsAndStopsAtColumn80) {
    test::paintPattern(frame);
    ExpectedScreen expected(frame);
    surface.setColors(11, 0);
    surface.platformText(2, 78, "A b~");
    expected.platformCell(2, 78, 'A', 11);
    expected.platformCell(2, 79, ' ', 11);
    expected.platformCell(2, 80, 'b', 11);
    surface.platformText(25, 1, "\xdb_");
    expected.platformCell(25, 1, 0xdb, 11);
    expected.platformCell(25, 2, '_', 11);
    surface.platformText(26, 1, "off the screen");
    EXPECT_EQ(expected.differenceFrom(frame), "");
}

TEST(ScreenSetUp, SetsPaletteWindowAndColoursOnACleanScreen) {
    auto platform = test::scriptedPlatform("");
    display::Surface surface(platform->framebuffer(), platform->trace());
    test::paintPattern(platform->framebuffer());
    display::setUpScreen(*platform, surface, look::palette, look::plainText.foreground,
                         look::plainText.background);
    const auto& frame = platform->framebuffer();
    for (auto pixel : frame.pixels)
        ASSERT_EQ(pixel, 0);
    EXPECT_TRUE(surface.worldWindow());
    EXPECT_EQ(surface.foreground(), 11);

    struct Shown {
        int attribute;
        uint32_t rgb;
    };
    const Shown table[] = {{0, 0x000000},  {1, 0x005500},  {2, 0xFFFFFF},  {3, 0x0055FF},
                           {4, 0xAAAAAA},  {5, 0x00AA00},  {6, 0xAA5500},  {7, 0xAA00FF},
                           {8, 0xFF0000},  {9, 0xAA0000},  {10, 0x550000}, {11, 0x0055FF},
                           {12, 0x0000FF}, {13, 0x0000AA}, {14, 0xFFFF55}, {15, 0xFFFFFF}};
    for (const auto& shown : table) {
        auto rgb = platform::egaColorToRgb(frame.palette[static_cast<size_t>(shown.attribute)]);
        uint32_t got = (uint32_t{rgb.red} << 16) | (uint32_t{rgb.green} << 8) | rgb.blue;
        EXPECT_EQ(got, shown.rgb) << "attribute " << shown.attribute;
    }
}

TEST(ScreenSetUp, WithoutAGraphicsScreenFailsWithError5) {
    auto platform = test::scriptedPlatform("", test::defaultClockStart, ".", "none");
    display::Surface surface(platform->framebuffer(), platform->trace());
    try {
        display::setUpScreen(*platform, surface, look::palette, look::plainText.foreground,
                             look::plainText.background);
        ADD_FAILURE() << "the set-up went on without a graphics screen";
    } catch (const platform::StepFailure& failure) {
        EXPECT_EQ(failure.errorNumber, 5);
    }
}

}  // namespace
}  // namespace ehoardy
