// Loading the die images of "die.img" and the board background of the four plane files,
// from real files in a temporary folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/ScreenSetup.h"
#include "platform/Failure.h"
#include "support/Pixels.h"
#include "support/Scripted.h"
#include "support/TempFolder.h"

namespace ehoardy {
namespace {

using display::ImageBlock;

// Record i holds a block of its own size and bytes that fills the record to its last byte,
// so that a wrong offset or length shows; the filler after the blocks must not be drawn.
ImageBlock recordBlock(size_t i) {
    struct Size {
        int bytesPerPlaneRow, rows;
    };
    // (length - 4) / 4 = bytes per plane row x rows: 637 for 2552, 624 for 2500.
    const Size sizes[12] = {{7, 91},  {6, 104}, {8, 78},  {12, 52}, {13, 48}, {16, 39},
                            {4, 156}, {3, 208}, {2, 312}, {24, 26}, {13, 49}, {49, 13}};
    // Taking 0 to 6 pixels off the width leaves the bytes per plane row as they are, since a
    // partly used byte counts whole: record 1 is 47 pixels wide and still takes 6 bytes.
    auto block =
        ImageBlock::blank(sizes[i].bytesPerPlaneRow * 8 - static_cast<int>(i % 7), sizes[i].rows);
    // The start value i * 29 differs modulo 256 for the 12 records, so no two of them hold the
    // same byte at the same position.
    for (size_t k = 0; k < block.data.size(); ++k)
        block.data[k] = static_cast<uint8_t>(i * 29 + k * 7 + 1);
    return block;
}

std::vector<uint8_t> dieFile(size_t length = display::dieFileBytes) {
    // The file is built whole and cut at the end, so a short one is an exact beginning of the full
    // one. 0xEE shows where no record lies.
    std::vector<uint8_t> bytes(display::dieFileBytes, 0xEE);
    for (size_t i = 0; i < display::dieRecords.size(); ++i) {
        auto block = recordBlock(i).serialise();
        // A block of another size would run into the next record or leave filler in its own.
        EXPECT_EQ(block.size(), display::dieRecords[i].length);
        std::copy(block.begin(), block.end(),
                  bytes.begin() + static_cast<long>(display::dieRecords[i].offset));
    }
    bytes.resize(length);
    return bytes;
}

int loadFailure(platform::Files& files) {
    try {
        display::loadDieImages(files);
    } catch (const platform::StepFailure& failure) {
        return failure.errorNumber;
    }
    // 0 stands for a load without failure; an exception of another type passes through to the
    // test.
    return 0;
}

class LoadersTest : public ::testing::Test {
  protected:
    test::TempFolder folder;
    std::unique_ptr<platform::Platform> platform = test::scriptedPlatform("");
    // Built from the platform, so it must be declared after it. The folder comes first and is
    // destroyed last, when both are gone.
    platform::Files files{*platform};
};

TEST_F(LoadersTest, DieRecordsAreReadAtTheirOffsets) {
    // Each offset is the sum of the lengths before it: 2552 for records 0, 10 and 11, 2500 for the
    // rest, with no gaps.
    const size_t offsets[] = {0,     2552,  5052,  7552,  10052, 12552,
                              15052, 17552, 20052, 22552, 25052, 27604};
    for (size_t i = 0; i < 12; ++i)
        EXPECT_EQ(display::dieRecords[i].offset, static_cast<int64_t>(offsets[i]))
            << "record " << i;
    EXPECT_EQ(display::dieRecords[11].offset + 2552, 30156);

    test::writeFile("die.img", dieFile());
    auto dice = display::loadDieImages(files);
    EXPECT_EQ(files.lastFileName(), "die.img");
    for (int face = 1; face <= 6; ++face) {
        auto normal = recordBlock(static_cast<size_t>(face - 1));
        auto highlighted = recordBlock(static_cast<size_t>(face + 5));
        EXPECT_EQ(dice.normal(face).width, normal.width) << "face " << face;
        EXPECT_EQ(dice.normal(face).height, normal.height) << "face " << face;
        EXPECT_EQ(dice.normal(face).data, normal.data) << "face " << face;
        EXPECT_EQ(dice.highlighted(face).width, highlighted.width) << "face " << face;
        EXPECT_EQ(dice.highlighted(face).height, highlighted.height) << "face " << face;
        EXPECT_EQ(dice.highlighted(face).data, highlighted.data) << "face " << face;
    }
}

TEST_F(LoadersTest, MissingDieFileFailsWith53) {
    EXPECT_EQ(loadFailure(files), 53);
    // The name is set even when the file is missing, so a failure can be reported with its file.
    EXPECT_EQ(files.lastFileName(), "die.img");
}

TEST_F(LoadersTest, ShortDieFileFailsWith62) {
    // These cut the file to nothing, inside the first record's 4 bytes of width and height, one
    // byte before that record's end, before the whole last record and one byte before its end.
    const size_t lengths[] = {0, 3, 2551, 27604, 30155};
    for (size_t length : lengths) {
        test::writeFile("die.img", dieFile(length));
        EXPECT_EQ(loadFailure(files), 62) << length << " bytes";
    }
}

TEST_F(LoadersTest, DieRecordAskingForMoreThanItHoldsFailsWith62) {
    auto bytes = dieFile();
    // 10 bytes per plane row * 200 rows * 4 planes = 8000, but the record has 2496 bytes after its
    // size. The file itself holds more than 8000 bytes from here on, so the failure must come from
    // the record's own length and not from the end of the file.
    bytes[2552] = 80;  // record 2: 80 by 200 pixels would need 8000 bytes
    bytes[2553] = 0;
    bytes[2554] = 200;
    bytes[2555] = 0;
    test::writeFile("die.img", bytes);
    EXPECT_EQ(loadFailure(files), 62);
}

// A plane file: marker, segment and offset (all ignored), the length n, then the data and
// whatever else the file holds.
std::vector<uint8_t> planeFile(const std::vector<uint8_t>& data, size_t extraBytes = 0) {
    std::vector<uint8_t> bytes = {0x12, 0x34, 0x56, 0x78, 0x9A};
    // The length goes low byte first and counts the data without the extra bytes; two bytes limit
    // it to 65535.
    bytes.push_back(static_cast<uint8_t>(data.size() & 0xFF));
    bytes.push_back(static_cast<uint8_t>(data.size() >> 8));
    bytes.insert(bytes.end(), data.begin(), data.end());
    bytes.insert(bytes.end(), extraBytes, 0xFF);
    return bytes;
}

std::vector<uint8_t> planeData(size_t count, int plane) {
    std::vector<uint8_t> data(count);
    // The plane enters the value, so data loaded into a wrong plane shows: byte 0 is 0 for plane 0
    // and 71 for plane 1.
    for (size_t i = 0; i < count; ++i)
        data[i] = static_cast<uint8_t>(i * 13 + static_cast<size_t>(plane) * 71 + i / 80);
    return data;
}

TEST_F(LoadersTest, FourPlaneFilesPaintTheBoard) {
    std::vector<std::vector<uint8_t>> planes;
    for (int k = 0; k < 4; ++k) {
        planes.push_back(planeData(28000, k));
        test::writeFile("homain" + std::to_string(k) + ".ega", planeFile(planes.back()));
    }
    platform::Trace trace;
    display::Surface surface(platform->framebuffer(), trace);
    // Painting first gives the planes old contents, which the load must replace completely.
    test::paintPattern(platform->framebuffer());
    surface.setWorldWindow(true);  // ignored: the data is raw plane data
    display::loadScreenPlanes(files, surface);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(surface.planeBytes(k), planes[static_cast<size_t>(k)]) << "plane " << k;
    EXPECT_EQ(files.lastFileName(), "homain3.ega");
}

TEST_F(LoadersTest, ShortPlaneLeavesTheRestOfThatPlaneAsItWas) {
    const size_t lengths[] = {0, 1, 100, 27999};
    for (size_t length : lengths) {
        auto& frame = platform->framebuffer();
        test::paintPattern(frame);
        platform::Trace trace;
        display::Surface surface(frame, trace);
        std::vector<std::vector<uint8_t>> before;
        for (int k = 0; k < 4; ++k)
            before.push_back(surface.planeBytes(k));
        std::vector<std::vector<uint8_t>> planes;
        for (int k = 0; k < 4; ++k) {
            // Plane 2 is short; its file holds bytes past n that must not be loaded.
            planes.push_back(planeData(k == 2 ? length : 28000, k));
            test::writeFile("homain" + std::to_string(k) + ".ega",
                            planeFile(planes.back(), k == 2 ? 500 : 0));
        }
        display::loadScreenPlanes(files, surface);
        auto plane2 = surface.planeBytes(2);
        // For n = 100 this is 100 bytes from the file and then bytes 100 to 27999 from before; for
        // n = 0 it is the whole old plane.
        std::vector<uint8_t> expected = planes[2];
        expected.insert(expected.end(), before[2].begin() + static_cast<long>(length),
                        before[2].end());
        EXPECT_EQ(plane2, expected) << "n = " << length;
        EXPECT_EQ(surface.planeBytes(1), planes[1]) << "n = " << length;
    }
}

TEST_F(LoadersTest, MissingPlaneFileFailsWith53) {
    for (int k = 0; k < 4; ++k)
        if (k != 1) test::writeFile("homain" + std::to_string(k) + ".ega", planeFile({1, 2, 3}));
    platform::Trace trace;
    display::Surface surface(platform->framebuffer(), trace);
    try {
        display::loadScreenPlanes(files, surface);
        // Without this line a load that throws nothing would pass unnoticed.
        ADD_FAILURE() << "loaded without homain1.ega";
    } catch (const platform::StepFailure& failure) {
        EXPECT_EQ(failure.errorNumber, 53);
        EXPECT_EQ(files.lastFileName(), "homain1.ega");
    }
}

TEST_F(LoadersTest, PlaneFileBytesAreReadBackByTheLoader) {
    std::vector<uint8_t> data = planeData(1234, 0);
    auto bytes = display::planeFileBytes(data);
    // The later checks read past the header, so a wrong size ends the test first. 1234 is 4 * 256
    // + 210, so byte 5 holds 210 and byte 6 holds 4.
    ASSERT_EQ(bytes.size(), 7 + data.size());
    EXPECT_EQ(bytes[5] | (bytes[6] << 8), 1234);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), bytes.begin() + 7));
}

}  // namespace
}  // namespace ehoardy
