// The window on desktops of several sizes under a virtual X server: the size it opens at, the
// smallest size it keeps when something shrinks it, and even strokes at twice the size.
#include <gtest/gtest.h>
#include <png.h>

#include <chrono>
#include <memory>

#include "platform/Framebuffer.h"
#include "scripted/WindowRun.h"

namespace ehoardy::test {
namespace {

using namespace std::chrono_literals;

bool canRun() {
    return test::onPath("Xvfb") && test::onPath("xdotool");
}

// The window of a run that reached the main menu; empty when it did not.
std::string menuWindow(const WindowRun& run) {
    if (!run.started() || !run.waitUntilShown("Select: [ ]", 20s)) return {};
    return run.window();
}

struct DesktopCase {
    int width = 0;
    int height = 0;
    int windowWidth = 0;
    int windowHeight = 0;
};

class WindowOnDesktop : public ::testing::TestWithParam<DesktopCase> {};

// A virtual desktop has no window manager, so the window has no frame: 1280 by 960 fits a
// desktop of 1280 by 1024, and 1024 by 768 takes the smallest size.
INSTANTIATE_TEST_SUITE_P(Desktops, WindowOnDesktop,
                         ::testing::Values(DesktopCase{1920, 1080, 1280, 960},
                                           DesktopCase{1280, 1024, 1280, 960},
                                           DesktopCase{1024, 768, 640, 480}),
                         [](const auto& desktop) {
                             return std::to_string(desktop.param.width) + "x" +
                                    std::to_string(desktop.param.height);
                         });

TEST_P(WindowOnDesktop, OpensAtTheLargestSizeThatFits) {
    if (!canRun()) GTEST_SKIP() << "Xvfb and xdotool are needed";
    WindowRun run({.desktopWidth = GetParam().width, .desktopHeight = GetParam().height});
    std::string window = menuWindow(run);
    ASSERT_FALSE(window.empty()) << run.trace();
    WindowRun::Geometry g = run.geometry(window);
    EXPECT_EQ(g.width, GetParam().windowWidth);
    EXPECT_EQ(g.height, GetParam().windowHeight);
    // Centred on the desktop.
    EXPECT_EQ(g.x, (GetParam().width - g.width) / 2);
    EXPECT_EQ(g.y, (GetParam().height - g.height) / 2);
}

TEST(WindowSize, KeepsItsSmallestSizeWhenShrunk) {
    if (!canRun()) GTEST_SKIP() << "Xvfb and xdotool are needed";
    WindowRun run({.desktopWidth = 1920, .desktopHeight = 1080});
    std::string window = menuWindow(run);
    ASSERT_FALSE(window.empty()) << run.trace();
    auto sizeIs = [&](int width, int height) {
        return test::waitFor(
            [&] {
                WindowRun::Geometry g = run.geometry(window);
                return g.width == width && g.height == height;
            },
            5s);
    };
    run.xdotool("windowsize " + window + " 300 200");
    EXPECT_TRUE(sizeIs(640, 480)) << run.geometry(window).width << "x"
                                  << run.geometry(window).height;
    run.xdotool("windowsize " + window + " 900 300");
    EXPECT_TRUE(sizeIs(900, 480));
    // Larger sizes are the caller's to choose.
    run.xdotool("windowsize " + window + " 1000 700");
    EXPECT_TRUE(sizeIs(1000, 700));
    EXPECT_TRUE(run.running());
}

// The 640x350 PNG of a shot, as 0xRRGGBB words; empty when it cannot be read.
std::vector<uint32_t> pngPixels(const std::string& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
    std::vector<uint32_t> pixels;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
        pixels.push_back(uint32_t{rgb[i]} << 16 | uint32_t{rgb[i + 1]} << 8 | rgb[i + 2]);
    return pixels;
}

TEST(WindowSize, AtTwiceTheSizeEveryColumnOfTheScreenIsTwoPixelsWideAndEveryRowShown) {
    if (!canRun()) GTEST_SKIP() << "Xvfb and xdotool are needed";
    WindowRun run({.desktopWidth = 1920, .desktopHeight = 1080});
    std::string window = menuWindow(run);
    ASSERT_FALSE(window.empty()) << run.trace();
    std::this_thread::sleep_for(500ms);
    test::ScreenImage shot = run.shot(window);
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 960);

    // The same menu drawn in memory by a scripted run.
    GameFolder folder;
    folder.run({"LOCAL"}, "type Ann Lee\nuntil Select: [ ]\nshot menu.png\nkey 4\n");
    std::vector<uint32_t> menu = pngPixels(folder.read("menu.png"));
    ASSERT_EQ(menu.size(), size_t{640 * 350});

    int unevenColumns = 0, wrongPixels = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; x += 2)
            if (shot.at(x, y) != shot.at(x + 1, y)) ++unevenColumns;
    // Each row of the screen shows at the middle of the window rows it takes (960 of 350),
    // in its own colours. The status line (the last 14 rows) holds the minutes left.
    for (int row = 0; row < 336; ++row) {
        int y = (2 * row + 1) * 960 / 700;
        for (int column = 0; column < 640; ++column)
            if (shot.at(2 * column, y) != menu[static_cast<size_t>(row * 640 + column)])
                ++wrongPixels;
    }
    EXPECT_EQ(unevenColumns, 0);
    EXPECT_EQ(wrongPixels, 0);
}

}  // namespace
}  // namespace ehoardy::test
