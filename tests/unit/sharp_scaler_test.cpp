// The sharp scaling of the screen: which pixels each pixel of the window blends, and images
// scaled to the window's sizes with even columns and rows.
#include <gtest/gtest.h>

#include <vector>

#include "platform/SharpScaler.h"

namespace ehoardy {
namespace {

using platform::PixelSize;
using platform::ScaleTap;
using platform::SharpScaler;

TEST(SharpScaler, ADirectionOfAWholeMultipleIsLeftToTheWindowAndTheOthersScaledToTheArea) {
    EXPECT_EQ(SharpScaler::scaledSize({640, 350}, {1280, 960}), (PixelSize{640, 960}));
    EXPECT_EQ(SharpScaler::scaledSize({640, 350}, {640, 480}), (PixelSize{640, 480}));
    EXPECT_EQ(SharpScaler::scaledSize({640, 350}, {1000, 750}), (PixelSize{1000, 750}));
    EXPECT_EQ(SharpScaler::scaledSize({640, 350}, {1280, 700}), (PixelSize{640, 350}));
    EXPECT_EQ(SharpScaler::scaledSize({640, 350}, {0, 0}), (PixelSize{1, 1}));
}

TEST(SharpScaler, OnlyThePixelsAtAnEdgeBlendTheirTwoNeighbours) {
    // 2 pixels to 5: each source pixel repeated 3 times (6), then 6 to 5 smoothly.
    std::vector<ScaleTap> taps = platform::sharpTaps(2, 5);
    ASSERT_EQ(taps.size(), 5u);
    EXPECT_EQ(taps[0], (ScaleTap{0, 0, 0}));
    EXPECT_EQ(taps[1], (ScaleTap{0, 0, 0}));
    EXPECT_EQ(taps[2].first, 0);
    EXPECT_EQ(taps[2].second, 1);
    EXPECT_EQ(taps[2].secondWeight, 128);  // the middle pixel sits on the edge
    EXPECT_EQ(taps[3], (ScaleTap{1, 1, 0}));
    EXPECT_EQ(taps[4], (ScaleTap{1, 1, 0}));
    // A whole factor blends nothing.
    for (const ScaleTap& tap : platform::sharpTaps(350, 700))
        EXPECT_EQ(tap.secondWeight, 0);
    // 350 rows to 960: every row of the screen has its pure middle, and no more than one
    // blended row lies between two rows.
    std::vector<ScaleTap> rows = platform::sharpTaps(350, 960);
    std::vector<int> pure(350, 0);
    int blendedInARow = 0;
    for (const ScaleTap& tap : rows) {
        if (tap.secondWeight == 0) {
            ++pure[static_cast<size_t>(tap.first)];
            blendedInARow = 0;
        } else {
            EXPECT_EQ(tap.second, tap.first + 1);
            EXPECT_LE(++blendedInARow, 1);
        }
    }
    for (int row = 0; row < 350; ++row)
        EXPECT_GE(pure[static_cast<size_t>(row)], 1) << "row " << row;
}

TEST(SharpScaler, ScalesAnImageByItsTaps) {
    // A 2x2 image of black and white to 2x5 (columns left alone) and to 3x5.
    const std::vector<uint32_t> image = {0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000};
    SharpScaler scaler;
    scaler.prepare({2, 2}, {2, 5});
    std::vector<uint32_t> out(10, 1);
    scaler.scale(image.data(), out.data());
    EXPECT_EQ(out, (std::vector<uint32_t>{0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0x7F7F7F,
                                          0x7F7F7F, 0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000}));
    scaler.prepare({2, 2}, {3, 5});
    out.assign(15, 1);
    scaler.scale(image.data(), out.data());
    EXPECT_EQ(out[0], 0x000000u);
    EXPECT_EQ(out[2], 0xFFFFFFu);
    EXPECT_EQ(out[1], 0x7F7F7Fu);   // the edge between the columns
    EXPECT_EQ(out[7], 0x7F7F7Fu);   // the middle of four blends
    EXPECT_EQ(out[12], 0xFFFFFFu);  // bottom left
    EXPECT_EQ(out[14], 0x000000u);  // bottom right
}

}  // namespace
}  // namespace ehoardy
