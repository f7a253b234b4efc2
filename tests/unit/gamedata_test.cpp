// The data files that come with the game, as the build made them: the die images fit the
// places and mouse bands of the board, the board background leaves the live elements their
// colours and puts the key help over the click areas, and the text files keep their format.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "display/ImageBlock.h"
#include "display/ScreenSetup.h"
#include "display/Surface.h"
#include "platform/Framebuffer.h"
#include "platform/Trace.h"
#include "support/TempFolder.h"

namespace ehoardy {
namespace {

constexpr int board = 1;
constexpr int panel = 4;
constexpr int keyColour = 14;

std::string gameFile(const std::string& name) {
    return test::readFile(std::string(EHOARDY_GAME_DIR) + "/" + name);
}

// The span only points into the text, so the string must live as long as the span is used; a
// temporary string would leave it dangling.
std::span<const uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::vector<display::ImageBlock> dieImages(const std::string& file) {
    std::vector<display::ImageBlock> images(display::dieRecords.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const auto& record = display::dieRecords[i];
        // subspan does not check its range, so the caller must have made sure of the file's
        // length. A record that fails to parse is reported but keeps its place, so the others
        // still match their numbers.
        auto bytes = bytesOf(file).subspan(static_cast<size_t>(record.offset), record.length);
        EXPECT_TRUE(display::ImageBlock::parse(bytes, images[i])) << "record " << i + 1;
    }
    return images;
}

// Pips are the blobs of black that the die body surrounds; the drop shadow touches the
// board colour and so is not counted.
int countPips(const display::ImageBlock& image) {
    std::vector<bool> seen(static_cast<size_t>(image.width * image.height), false);
    auto at = [&](int c, int r) { return static_cast<size_t>(r * image.width + c); };
    int pips = 0;
    for (int row = 0; row < image.height; ++row)
        for (int column = 0; column < image.width; ++column) {
            if (seen[at(column, row)] || image.pixel(column, row) != 0) continue;
            bool enclosed = true;
            std::vector<std::pair<int, int>> stack{{column, row}};
            // A pixel is marked when it goes on the stack, so it goes there once however many
            // neighbours reach it.
            seen[at(column, row)] = true;
            while (!stack.empty()) {
                auto [c, r] = stack.back();
                stack.pop_back();
                // Only the four direct neighbours join a blob; blobs that touch at a corner are
                // separate.
                constexpr int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
                for (const auto& step : steps) {
                    int nc = c + step[0], nr = r + step[1];
                    if (nc < 0 || nr < 0 || nc >= image.width || nr >= image.height ||
                        image.pixel(nc, nr) == board) {
                        // The fill goes on after the blob has proved open: stopping here would
                        // leave black pixels unmarked, and the outer loop would start on them
                        // again and might count them as a pip.
                        enclosed = false;
                        continue;
                    }
                    if (image.pixel(nc, nr) == 0 && !seen[at(nc, nr)]) {
                        seen[at(nc, nr)] = true;
                        stack.emplace_back(nc, nr);
                    }
                }
            }
            if (enclosed) ++pips;
        }
    return pips;
}

int commonestVisibleColour(const display::ImageBlock& image) {
    // Pixel values index the 16 counts. The board colour is left out, since the table around the
    // die could outnumber its body; on a tie the lower colour wins, and an image of board colour
    // alone gives 0.
    std::array<int, 16> counts{};
    for (int row = 0; row < image.height; ++row)
        for (int column = 0; column < image.width; ++column)
            if (image.pixel(column, row) != board) ++counts[image.pixel(column, row)];
    return static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

TEST(GameDataDice, RecordsHoldBlocksThatFitTheirPlacesAndShowTheirFaces) {
    std::string file = gameFile("die.img");
    ASSERT_EQ(file.size(), display::dieFileBytes);
    auto images = dieImages(file);
    for (size_t i = 0; i < images.size(); ++i) {
        const auto& image = images[i];
        const auto& record = display::dieRecords[i];
        // The records run through the faces twice, normal ones first: index 2 is face 3, and index
        // 8 is face 3 highlighted.
        int face = static_cast<int>(i % 6) + 1;
        SCOPED_TRACE("record " + std::to_string(i + 1));
        // Inside the erase box of the place, so that erasing a die removes all of it.
        EXPECT_LE(image.width, 94);
        EXPECT_LE(image.height, 53);
        // What follows the block in its record must be zero. A block of 94 by 53 pixels takes 4 +
        // 4 * 12 * 53 = 2548 bytes, so in a record of 2552 bytes 4 are left.
        auto filler = bytesOf(file).subspan(static_cast<size_t>(record.offset) + image.byteSize(),
                                            record.length - image.byteSize());
        EXPECT_TRUE(std::all_of(filler.begin(), filler.end(), [](uint8_t b) { return b == 0; }));
        // Rows 1 to 50 and columns 2 to 60 are the die's mouse band; the rest is table.
        for (int row = 0; row < image.height; ++row)
            for (int column = 0; column < image.width; ++column)
                if (row < 1 || row > 50 || column < 2 || column > 60) {
                    ASSERT_EQ(image.pixel(column, row), board)
                        << "column " << column << " row " << row;
                }
        EXPECT_EQ(countPips(image), face);
    }
    for (int face = 1; face <= 6; ++face) {
        const auto& normal = images[static_cast<size_t>(face - 1)];
        const auto& highlighted = images[static_cast<size_t>(face + 5)];
        // Taking the commonest colour as that of the die's body, the two states of a face must
        // differ in it.
        EXPECT_NE(commonestVisibleColour(normal), commonestVisibleColour(highlighted))
            << "face " << face;
    }
}

class GameDataBoard : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int k = 0; k < 4; ++k) {
            std::string file = gameFile("homain" + std::to_string(k) + ".ega");
            // A failure here keeps the test body from running on a half-loaded board. A plane
            // holds one bit per pixel, 640 / 8 * 350 = 28000 bytes.
            ASSERT_EQ(file.size(), display::planeHeaderBytes + 28000) << "plane " << k;
            // The length stands low byte first, 0x60 then 0x6D for 28000. Without the casts a byte
            // above 127 would turn negative where char is signed.
            EXPECT_EQ(static_cast<uint8_t>(file[5]) | (static_cast<uint8_t>(file[6]) << 8), 28000)
                << "plane " << k;
            surface.loadPlane(k, bytesOf(file).subspan(display::planeHeaderBytes));
        }
    }
    // The first pixel of the rectangle (inclusive) that is not `colour`, as text.
    std::string otherThan(int colour, int left, int top, int right, int bottom) const {
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column)
                if (surface.pixel(column, row) != colour)
                    return "column " + std::to_string(column) + " row " + std::to_string(row) +
                           " holds " + std::to_string(surface.pixel(column, row));
        return "";
    }
    int count(int colour, int left, int top, int right, int bottom) const {
        int n = 0;
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column)
                if (surface.pixel(column, row) == colour) ++n;
        return n;
    }

    std::unique_ptr<platform::Framebuffer> frame = std::make_unique<platform::Framebuffer>();
    platform::Trace trace;
    // The surface refers to the frame and the trace, so it must be declared after them: members
    // are built in this order and destroyed in reverse.
    display::Surface surface{*frame, trace};
};

TEST_F(GameDataBoard, LiveElementsFindTheirBackgrounds) {
    struct Area {
        const char* what;
        int colour, left, top, right, bottom;
    };
    // Turns text cells counted from 1, 8 by 14 pixels each, into inclusive pixel bounds. Row 2,
    // columns 4 to 28 become pixel columns 24 to 223 and pixel rows 14 to 27.
    auto cells = [](const char* what, int row, int first, int last) {
        return Area{what, panel, (first - 1) * 8, (row - 1) * 14, last * 8 - 1, row * 14 - 1};
    };
    const Area areas[] = {
        {"message line", board, 256, 27, 635, 44},
        {"turn box", board, 369, 0, 487, 17},
        {"status line", board, 0, 336, 639, 349},
        {"sum box", board, 385, 264, 497, 318},
        {"delay indicator", board, 525, 266, 592, 301},
        cells("player's name", 2, 4, 28),
        cells("minutes left", 3, 21, 25),
        cells("games today", 4, 15, 17),
        cells("games allowed", 4, 21, 23),
        cells("turn points", 5, 21, 28),
        cells("player score", 6, 22, 28),
        cells("computer score", 7, 22, 28),
        cells("month score", 8, 22, 29),
        cells("won and lost", 9, 21, 28),
        cells("days played", 10, 21, 24),
    };
    for (const Area& area : areas)
        EXPECT_EQ(otherThan(area.colour, area.left, area.top, area.right, area.bottom), "")
            << area.what;
}

TEST_F(GameDataBoard, DiceTableIsBoardColourBesideTheRingsAroundThePlaces) {
    // The selection frames and the erase boxes of the dice cover this whole rectangle but
    // for one pixel ring around each place.
    constexpr int ringLeft[3] = {300, 399, 497}, ringRight[3] = {397, 495, 594};
    constexpr int ringTop[3] = {74, 134, 194}, ringBottom[3] = {132, 192, 252};
    auto onRing = [&](int column, int row) {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                // Both conditions are needed, as the edge lines taken alone run across the whole
                // table. Column 300, row 133 is on the line of a left edge but between two places,
                // so it must have the board colour.
                bool inside = column >= ringLeft[c] && column <= ringRight[c] &&
                              row >= ringTop[r] && row <= ringBottom[r];
                bool edge = column == ringLeft[c] || column == ringRight[c] || row == ringTop[r] ||
                            row == ringBottom[r];
                if (inside && edge) return true;
            }
        return false;
    };
    // The rectangle reaches one pixel beyond the outer rings, which span columns 300 to 594 and
    // rows 74 to 252.
    for (int row = 73; row <= 253; ++row)
        for (int column = 299; column <= 595; ++column)
            if (!onRing(column, row)) {
                ASSERT_EQ(surface.pixel(column, row), board)
                    << "column " << column << " row " << row;
            }
}

TEST_F(GameDataBoard, KeyNamesLieOverTheirClickAreas) {
    struct KeyHelp {
        const char* key;
        int row, firstColumn, lastColumn;                  // the text cells of the key name
        int clickTop, clickBottom, clickLeft, clickRight;  // inclusive pixels
    };
    // Each click area lies inside the cells of its key name. [Enter] has pixel columns 72 to 127
    // and rows 168 to 181, its click area columns 75 to 126 and rows 171 to 180.
    const KeyHelp keys[] = {
        {"[Enter]", 13, 10, 16, 171, 180, 75, 126}, {"[A]", 13, 23, 25, 171, 180, 179, 198},
        {"[E]", 14, 10, 12, 185, 193, 75, 94},      {"[H]", 14, 22, 24, 185, 193, 171, 189},
        {"[R]", 15, 10, 12, 199, 207, 75, 94},      {"[Q]", 15, 19, 21, 199, 207, 147, 166},
    };
    for (const KeyHelp& key : keys) {
        int top = (key.row - 1) * 14, bottom = key.row * 14 - 1;
        EXPECT_GT(count(keyColour, key.clickLeft, key.clickTop, key.clickRight, key.clickBottom),
                  20)
            << key.key;
        // The cells before and after the name hold none of it.
        int before = (key.firstColumn - 2) * 8, after = key.lastColumn * 8;
        // For [Enter] these are the cells at pixel columns 64 to 71 and 128 to 135; key colour
        // there would mean that the name reaches outside its stated cells.
        EXPECT_EQ(count(keyColour, before, top, before + 7, bottom), 0) << key.key;
        EXPECT_EQ(count(keyColour, after, top, after + 7, bottom), 0) << key.key;
    }
}

// Lines without their CR LF; false when a line end is missing or a CR or LF stands alone.
bool splitLines(const std::string& text, std::vector<std::string>& lines) {
    size_t start = 0;
    while (start < text.size()) {
        // Text after the last CR LF makes the result false; empty text gives true and no lines.
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos) return false;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    // The text is split at the pair alone, so a stray CR or LF is still inside a line: of CR CR
    // LF, the first CR stays at the line's end and is found here.
    return std::none_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find_first_of("\r\n") != std::string::npos;
    });
}

TEST(GameDataText, InstructionsArePagesOfShortPlainLines) {
    std::vector<std::string> lines;
    ASSERT_TRUE(splitLines(gameFile("hoplayer.doc"), lines));
    const std::string pageEnd(1, static_cast<char>(255));
    // The first page has no page end before it, so the count starts at 1.
    int pages = 1, pageLines = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line == pageEnd) {
            ++pages;
            pageLines = 0;
            continue;
        }
        ++pageLines;
        EXPECT_LE(pageLines, 22) << "page " << pages;
        EXPECT_LE(line.size(), 79u) << "line " << i + 1;
        // Bytes above 127 fail whether char is signed, which makes them negative, or not; tabs
        // fail too.
        EXPECT_TRUE(
            std::all_of(line.begin(), line.end(), [](char ch) { return ch >= 32 && ch <= 126; }))
            << "line " << i + 1;
    }
    EXPECT_GT(pages, 1);
    EXPECT_NE(lines.back(), pageEnd);  // no empty page at the end
}

TEST(GameDataText, SampleConfigurationHasSevenLines) {
    std::vector<std::string> lines;
    ASSERT_TRUE(splitLines(gameFile("hoconfig.dta"), lines));
    // The count must hold before the lines are indexed. Positions 2 to 5 are those that
    // parseConfig reads as the bulletin paths, the games per day and the make-up allowance.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[2], "hotopten.ans");
    EXPECT_EQ(lines[3], "hotopten.avt");
    EXPECT_EQ(lines[4], "3");
    EXPECT_EQ(lines[5], "2");
}

}  // namespace
}  // namespace ehoardy
