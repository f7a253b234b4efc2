// The text renderer against a painting model built from the glyph table: cells, boxes,
// shadows, clipping, the carriage return, the write-backs, the widened and slanted title.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "display/Glyphs.h"
#include "display/TextRenderer.h"
#include "platform/RunEnd.h"
#include "support/Pixels.h"
#include "support/TempFolder.h"

namespace ehoardy {
namespace {

using display::TextParams;
using platform::Framebuffer;
using test::ExpectedScreen;

uint8_t glyphRow(unsigned char code, int row) {
    return display::glyphTable(14)[static_cast<size_t>(code) * 14 + static_cast<size_t>(row)];
}

// What the text cell draw with the normal settings paints: per character its box (the
// last one 8 pixels wide, the others reaching under the next one), then per glyph row the
// shadow two pixels right and down in 0, then glyph columns 0 to 6 one pixel right of the
// cell's edge and one row down.
void paintNormalText(ExpectedScreen& screen, int row, int column, int fore, int back, bool shadow,
                     std::string_view text) {
    int y = (row - 1) * 14;
    for (size_t i = 0; i < text.size(); ++i) {
        int x0 = (column - 1 + static_cast<int>(i)) * 8;
        if (back != 0) screen.fill(x0, y, x0 + (i + 1 == text.size() ? 7 : 14), y + 13, back);
        for (int r = 0; r < 14; ++r) {
            uint8_t bits = glyphRow(static_cast<unsigned char>(text[i]), r);
            for (int j = 0; j < 7; ++j)
                if (shadow && (bits & (0x80 >> j))) screen.paint(x0 + 3 + j, y + 3 + r, 0);
            for (int j = 0; j < 7; ++j)
                if (bits & (0x80 >> j)) screen.paint(x0 + 1 + j, y + 1 + r, fore);
        }
    }
}

// Pixel columns, from the character's x, that glyph columns 0 to 6 of the widened title
// cover on an unshifted row.
struct Span {
    int from, to;
};
constexpr Span titleColumns[7] = {{4, 7},   {7, 10},  {11, 14}, {14, 17},
                                  {18, 21}, {22, 24}, {25, 28}};

// A styled line painted by hand: bit 15 on the left end, one bit a pixel, repeating.
void paintStyled(ExpectedScreen& screen, int from, int to, int row, uint16_t style, int attribute) {
    for (int column = from; column <= to; ++column)
        if (style & (0x8000 >> ((column - from) % 16))) screen.paint(column, row, attribute);
}

// The title: tall rows (each glyph row two pixel rows), the row pattern spread over four
// 16-bit patterns and drawn as 16 styled lines, shifted left by r div slant (at most 1 with
// slant 7); the box reaches `pitch` + 7 right and 27 rows down.
void paintTitleText(ExpectedScreen& screen, int x, int y, int pitch, int slant, int fore, int back,
                    bool shadow, std::string_view text) {
    struct Spread {
        int bit;      // of the row pattern
        int pattern;  // A0 to A3
        uint16_t run;
    };
    constexpr Spread spread[8] = {{15, 0, 0xF000}, {14, 0, 0x0F00}, {13, 1, 0xF000},
                                  {12, 1, 0x0F00}, {11, 2, 0x01E0}, {10, 2, 0x001E},
                                  {9, 3, 0x00E0},  {8, 3, 0x001E}};
    struct Line {
        int pattern, from, to, row;  // from: off x - s; to: off x; row: off the row's top
    };
    constexpr Line lines[8] = {{0, 0, 7, 0},  {1, 7, 15, 0},  {0, 0, 8, 1},  {1, 7, 16, 1},
                               {2, 7, 23, 0}, {3, 14, 31, 0}, {2, 7, 24, 1}, {3, 14, 32, 1}};
    int x0 = x;
    for (char ch : text) {
        if (back != 0) screen.fill(x0, y, x0 + pitch + 7, y + 26, back);
        bool stepAtRow6 = false;
        for (int r = 0; r < 14; ++r) {
            int s = r / slant;
            if (slant == 7 && s > 1) s = 1;
            if (r == 6 && s == 0) stepAtRow6 = true;
            auto p = static_cast<uint16_t>(glyphRow(static_cast<unsigned char>(ch), r) * 128);
            uint16_t a[4] = {};
            for (const auto& part : spread)
                if (p & (1 << part.bit)) a[part.pattern] |= part.run;
            int yb = y + 2 * r;
            // The shadow is every line moved two right and two down, drawn first.
            for (int pass = shadow ? 0 : 1; pass < 2; ++pass) {
                int d = pass == 0 ? 2 : 0;
                for (const auto& line : lines)
                    paintStyled(screen, x0 - s + line.from + d, x0 + line.to + d, yb + line.row + d,
                                a[line.pattern], pass == 0 ? 0 : fore);
            }
        }
        x0 += pitch + (stepAtRow6 ? 1 : 0);
    }
}

class TextRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The values the title screen leaves for all later text.
        auto& p = cell.params();
        p.pitch = 7;
        p.charHeight = 16;
        p.widen = 0;
        p.slant = 0;
        p.screenMode = 9;
        surface.setWorldWindow(true);
    }

    Framebuffer frame;
    platform::Trace trace;
    display::Surface surface{frame, trace};
    display::TextCell cell{surface, trace};
};

struct CellCase {
    const char* name;
    int row, column, fore, back;
    bool shadow;
    std::string text;
};

TEST_F(TextRendererTest, TextCellDrawPaintsBoxShadowAndGlyphs) {
    const CellCase cases[] = {
        {"boxed", 5, 10, 15, 1, false, "Hello, world"},
        {"boxed with shadow", 5, 10, 15, 1, true, "Hoardy 9,950"},
        {"glyphs over the picture", 7, 1, 14, 0, false, "Ag|#"},
        {"shadow over the picture", 7, 1, 14, 0, true, "Wg_|"},
        {"to the right edge", 12, 78, 2, 4, true, "xyz"},
        {"past the right edge", 12, 79, 2, 4, true, "xyz"},
        {"row 25 loses its lowest glyph row", 25, 1, 15, 0, true, "\xdbg_y"},
        {"row 25 with a box", 25, 40, 15, 3, true, "Ql\xdb"},
        {"carriage return inside", 3, 20, 15, 1, false, "a\rb"},
        {"blank", 1, 1, 15, 2, true, " "},
        {"blanks", 9, 30, 15, 6, true, "   "},
    };
    for (const auto& c : cases) {
        test::paintPattern(frame);
        ExpectedScreen expected(frame);
        cell.setShadow(c.shadow);
        cell.draw(c.row, c.column, c.fore, c.back, c.text);
        paintNormalText(expected, c.row, c.column, c.fore, c.back, c.shadow, c.text);
        EXPECT_EQ(expected.differenceFrom(frame), "") << c.name;
        EXPECT_TRUE(surface.worldWindow()) << c.name;
    }
}

TEST_F(TextRendererTest, EveryCharacterCodeIsDrawnFromTheGlyphTable) {
    for (int first = 0; first < 256; first += 64) {
        std::string text;
        for (int code = first; code < first + 64; ++code)
            text += static_cast<char>(code);
        for (bool shadow : {false, true}) {
            test::paintPattern(frame);
            ExpectedScreen expected(frame);
            cell.setShadow(shadow);
            cell.draw(10, 5, 13, shadow ? 0 : 8, text);
            paintNormalText(expected, 10, 5, 13, shadow ? 0 : 8, shadow, text);
            EXPECT_EQ(expected.differenceFrom(frame), "")
                << "codes " << first << " to " << first + 63 << ", shadow " << shadow;
        }
    }
}

TEST_F(TextRendererTest, ABoxCoversExactlyTheCellsOfItsCharacters) {
    struct Case {
        int column;
        std::string text;
    };
    const Case cases[] = {{1, "I"}, {10, "ab"}, {40, "W W W"}, {76, "12345"}, {20, "    "}};
    for (const auto& c : cases) {
        test::paintPattern(frame);
        const auto before = frame.pixels;
        cell.setShadow(false);
        cell.draw(6, c.column, 15, 9, c.text);
        int left = (c.column - 1) * 8, right = left + 8 * static_cast<int>(c.text.size()) - 1;
        int top = 5 * 14, bottom = top + 13;
        int wrong = 0;
        std::string first;
        for (int row = 0; row < Framebuffer::height; ++row)
            for (int column = 0; column < Framebuffer::width; ++column) {
                int got = frame.at(column, row);
                int was = before[static_cast<size_t>(row * Framebuffer::width + column)];
                bool underText = column >= left && column <= right;
                bool ok = underText && row >= top && row <= bottom
                              ? got == 9 || got == 15
                              // the lowest glyph row lies one pixel row under the cell
                              : got == was || (underText && row == bottom + 1 && got == 15);
                if (!ok && wrong++ == 0)
                    first = std::to_string(column) + "," + std::to_string(row) + " is " +
                            std::to_string(got);
            }
        EXPECT_EQ(wrong, 0) << "column " << c.column << " '" << c.text << "': first " << first;
    }
}

TEST_F(TextRendererTest, ShadowReachesThreePixelRowsBelowTheCell) {
    // The full block has every glyph row set, so its lowest rows throw the deepest shadow.
    frame.pixels.fill(7);
    cell.setShadow(true);
    cell.draw(4, 3, 15, 0, "\xdb");
    int top = 3 * 14, left = 2 * 8;
    auto rowHas = [&](int row, int attribute) {
        for (int column = left; column < left + 16; ++column)
            if (frame.at(column, row) == attribute) return true;
        return false;
    };
    EXPECT_TRUE(rowHas(top + 14, 15));  // glyph row 13
    EXPECT_TRUE(rowHas(top + 16, 0));   // shadow of glyph row 13
    EXPECT_FALSE(rowHas(top + 17, 0));
    EXPECT_FALSE(rowHas(top - 1, 0));
    EXPECT_FALSE(rowHas(top, 15));
}

TEST_F(TextRendererTest, ALoneCarriageReturnAndAnEmptyTextDrawNothing) {
    for (const char* text : {"\r", ""}) {
        test::paintPattern(frame);
        ExpectedScreen expected(frame);
        cell.setShadow(true);
        cell.draw(2, 2, 15, 1, text);
        EXPECT_EQ(expected.differenceFrom(frame), "") << "text of " << std::string(text).size();
    }
}

TEST_F(TextRendererTest, ALoneCarriageReturnIsNotTraced) {
    test::TempFolder folder;
    platform::Trace traced;
    ASSERT_TRUE(traced.open("trace.txt"));
    display::TextCell tracedCell(surface, traced);
    tracedCell.params() = cell.params();
    tracedCell.draw(1, 1, 15, 0, "\r");
    tracedCell.draw(1, 1, 15, 0, "a\r");
    traced.flush();
    EXPECT_EQ(test::readFile("trace.txt"), "text 1 1 15 0 0 a<13>\n");
}

TEST_F(TextRendererTest, TheCellDrawKeepsItsValuesForTheNextCall) {
    test::paintPattern(frame);
    ExpectedScreen expected(frame);
    cell.draw(8, 12, 14, 5, "one");
    cell.text = "two";
    cell.column = 30;
    cell.draw();
    paintNormalText(expected, 8, 12, 14, 5, false, "one");
    paintNormalText(expected, 8, 30, 14, 5, false, "two");
    EXPECT_EQ(expected.differenceFrom(frame), "");
}

struct WriteBackCase {
    int screenMode;
    int16_t heightIn, heightOut;
    int16_t slantIn, slantOut;
    int16_t fontIn, fontOut;
};

TEST_F(TextRendererTest, DrawTextWritesBackSlantFontAndHeight) {
    const WriteBackCase cases[] = {
        {9, 16, 14, 0, 7, 0, 1}, {3, 16, 14, 2, 2, 1, 1},  {11, 32, 28, 0, 7, 3, 3},
        {9, 14, 14, 5, 5, 0, 1}, {9, 28, 28, 2, 2, 1, 1},  {9, 8, 8, 0, 7, 0, 1},
        {2, 16, 16, 0, 7, 0, 1}, {12, 16, 16, 0, 7, 0, 1}, {12, 32, 32, 0, 7, 0, 1},
        {0, 32, 32, 0, 7, 0, 1},
    };
    surface.setWorldWindow(false);
    for (const auto& c : cases) {
        TextParams p;
        p.pitch = 7;
        p.screenMode = static_cast<int16_t>(c.screenMode);
        p.charHeight = c.heightIn;
        p.slant = c.slantIn;
        p.defaultFontFile = c.fontIn;
        display::drawText(surface, "", p);
        EXPECT_EQ(p.charHeight, c.heightOut) << "mode " << c.screenMode << " height " << c.heightIn;
        EXPECT_EQ(p.slant, c.slantOut) << "slant " << c.slantIn;
        EXPECT_EQ(p.defaultFontFile, c.fontOut) << "font file " << c.fontIn;
        EXPECT_EQ(p.screenMode, c.screenMode);
    }
}

TEST_F(TextRendererTest, AnEmptyTextStillMovesX) {
    surface.setWorldWindow(false);
    TextParams plain;
    plain.x = 100;
    plain.pitch = 7;
    plain.charHeight = 16;
    plain.screenMode = 9;
    display::drawText(surface, "", plain);
    EXPECT_EQ(plain.x, 108);  // 14 div 4 - 1, then pitch - 1

    TextParams title = plain;
    title.x = 100;
    title.pitch = 30;
    title.charHeight = 28;
    title.widen = 2;
    title.slant = 2;
    display::drawText(surface, "", title);
    EXPECT_EQ(title.x, 105);  // 14 div 4 - 1, then pitch div 8
}

TEST_F(TextRendererTest, AnInvalidHeightClearsTheScreenAndEndsTheProgram) {
    const int16_t heights[] = {0, 10, 12, 15, 20, 33};
    for (int16_t height : heights) {
        test::paintPattern(frame);
        surface.setColors(11, 0);
        surface.setWorldWindow(false);
        TextParams p;
        p.charHeight = height;
        p.screenMode = 9;
        try {
            display::drawText(surface, "Hi", p);
            ADD_FAILURE() << "height " << height << " drew";
        } catch (const platform::RunEnd& end) {
            EXPECT_EQ(end.exitCode, 0);
        }
        ExpectedScreen expected(frame);
        expected.fill(0, 0, 639, 349, 0);
        std::string_view message = "Invalid Character Size";
        for (size_t i = 0; i < message.size(); ++i)
            expected.platformCell(1, 1 + static_cast<int>(i),
                                  static_cast<unsigned char>(message[i]), 11);
        EXPECT_EQ(expected.differenceFrom(frame), "") << "height " << height;
    }
}

TEST_F(TextRendererTest, ValidHeightsDoNotEndTheProgram) {
    const int16_t heights[] = {8, 14, 16, 28, 32};
    surface.setWorldWindow(false);
    for (int16_t height : heights) {
        TextParams p;
        p.charHeight = height;
        p.screenMode = 12;  // no write-back of 16 and 32
        p.pitch = 7;
        EXPECT_NO_THROW(display::drawText(surface, "Hi", p)) << "height " << height;
    }
}

TEST_F(TextRendererTest, SlantSevenShiftsARowAtMostOnePixel) {
    // Sixteen glyph rows (height 16 is kept outside screen modes 3 to 11): no step after row
    // 6, so rows from 7 on lie one pixel left, and rows 14 and 15 would lie two pixels left
    // without the limit.
    surface.setWorldWindow(false);
    test::paintPattern(frame);
    ExpectedScreen expected(frame);
    TextParams p;
    p.x = 80;
    p.y = 30;
    p.pitch = 7;
    p.charHeight = 16;
    p.screenMode = 12;
    p.foreColor = 13;
    const std::string text = "\xdb|Ag";
    display::drawText(surface, text, p);
    auto glyphs = display::glyphTable(16);
    for (size_t i = 0; i < text.size(); ++i) {
        int x0 = 80 + 7 * static_cast<int>(i);
        for (int r = 0; r < 16; ++r) {
            int s = r < 7 ? 0 : 1;
            uint8_t bits = glyphs[static_cast<size_t>(static_cast<unsigned char>(text[i])) * 16 +
                                  static_cast<size_t>(r)];
            for (int j = 0; j < 7; ++j)
                if (bits & (0x80 >> j)) expected.paint(x0 + 1 + j - s, 31 + r, 13);
        }
    }
    EXPECT_EQ(expected.differenceFrom(frame), "");
}

struct TitleCase {
    const char* name;
    int slant;
    int back;
    bool shadow;
};

TEST_F(TextRendererTest, WidenedTitleSpreadsAndSlantsEveryGlyphRow) {
    const TitleCase cases[] = {
        {"slant 2", 2, 0, false},
        {"slant 2 with shadow", 2, 0, true},
        {"slant 2 with box and shadow", 2, 4, true},
        {"slant 7", 7, 0, true},
        {"no shift", 14, 0, true},
    };
    for (const auto& c : cases) {
        for (int16_t height : {int16_t{28}, int16_t{32}}) {
            test::paintPattern(frame);
            ExpectedScreen expected(frame);
            surface.setWorldWindow(false);
            TextParams p;
            p.x = 40;
            p.y = 20;
            p.pitch = 30;
            p.charHeight = height;
            p.widen = 2;
            p.slant = static_cast<int16_t>(c.slant);
            p.defaultFontFile = 1;
            p.screenMode = 9;
            p.foreColor = 14;
            p.backColor = static_cast<int16_t>(c.back);
            p.shadow = c.shadow ? -1 : 0;
            display::drawText(surface, "Hoardy\xdbM", p);
            paintTitleText(expected, 40, 20, 30, c.slant, 14, c.back, c.shadow, "Hoardy\xdbM");
            EXPECT_EQ(expected.differenceFrom(frame), "") << c.name << ", height " << height;
        }
    }
}

TEST_F(TextRendererTest, WidenedGlyphColumnsLandOnTheirPixels) {
    // Every glyph row of every code covers the union of its set columns' spans; with slant 2
    // the row moves r div 2 pixels left (checked on the upper pixel row, whose lines are
    // never long enough for their style to start again).
    surface.setWorldWindow(false);
    int wrong = 0;
    for (int slant : {14, 2})
        for (int code = 0; code < 256; ++code) {
            frame.pixels.fill(0);
            TextParams p;
            p.x = 100;
            p.y = 50;
            p.pitch = 30;
            p.charHeight = 28;
            p.widen = 2;
            p.slant = static_cast<int16_t>(slant);
            p.screenMode = 9;
            p.foreColor = 5;
            display::drawText(surface, std::string(1, static_cast<char>(code)), p);
            for (int r = 0; r < 14; ++r) {
                uint8_t bits = glyphRow(static_cast<unsigned char>(code), r);
                int s = r / slant;
                for (int pixelRow = 50 + 2 * r; pixelRow <= 51 + 2 * r; ++pixelRow) {
                    if (slant == 2 && pixelRow == 51 + 2 * r) continue;
                    for (int column = 80; column < 150; ++column) {
                        bool want = false;
                        for (int j = 0; j < 7; ++j)
                            want = want || ((bits & (0x80 >> j)) &&
                                            column >= 100 + titleColumns[j].from - s &&
                                            column <= 100 + titleColumns[j].to - s);
                        if ((frame.at(column, pixelRow) == 5) != want && wrong++ < 5)
                            ADD_FAILURE()
                                << "code " << code << " glyph row " << r << " slant " << slant
                                << ": pixel " << column - 100 << " is " << (want ? "clear" : "set");
                    }
                }
            }
        }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace ehoardy
