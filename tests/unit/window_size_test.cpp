// The window's size rules: the size it opens at for a desktop and its smallest size.
#include <gtest/gtest.h>

#include "platform/WindowSize.h"

namespace ehoardy {
namespace {

using platform::PixelSize;

struct OpeningCase {
    PixelSize usable;
    PixelSize frame;
    PixelSize opens;
};

TEST(WindowSizeRules, OpensAtTwiceTheSizeWhereItFitsWithItsFrameElseAt640By480) {
    const OpeningCase cases[] = {
        {{1920, 1080}, {0, 0}, {1280, 960}},
        {{1920, 1080}, {10, 37}, {1280, 960}},
        {{1920, 1040}, {10, 37}, {1280, 960}},  // a panel of 40 rows, a title bar of 37
        {{1920, 990}, {10, 37}, {640, 480}},
        {{1280, 1024}, {0, 0}, {1280, 960}},  // a desktop without a window manager: no frame
        {{1280, 1024}, {2, 30}, {640, 480}},
        {{1280, 960}, {0, 0}, {1280, 960}},
        {{1279, 960}, {0, 0}, {640, 480}},
        {{1024, 768}, {0, 0}, {640, 480}},
        {{3840, 2160}, {0, 0}, {1280, 960}},  // never larger than twice
        {{800, 600}, {0, 0}, {640, 480}},
        {{640, 400}, {0, 0}, {640, 480}},  // too small a desktop: the smallest size still
        {{0, 0}, {0, 0}, {640, 480}},      // the desktop's size unknown
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::openingWindowSize(c.usable, c.frame), c.opens)
            << "desktop " << c.usable.width << "x" << c.usable.height << ", frame " << c.frame.width
            << "x" << c.frame.height;
}

TEST(WindowSizeRules, NeverSmallerThan640By480) {
    EXPECT_EQ(platform::atLeastSmallest({300, 200}), (PixelSize{640, 480}));
    EXPECT_EQ(platform::atLeastSmallest({900, 200}), (PixelSize{900, 480}));
    EXPECT_EQ(platform::atLeastSmallest({300, 700}), (PixelSize{640, 700}));
    EXPECT_EQ(platform::atLeastSmallest({640, 480}), (PixelSize{640, 480}));
    EXPECT_EQ(platform::atLeastSmallest({1280, 960}), (PixelSize{1280, 960}));
}

}  // namespace
}  // namespace ehoardy
