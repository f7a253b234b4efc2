// The plain text screen drawn in the window: teletype writing with its wrap and scroll, the
// echo of a Backspace, and the drawing of cells, colours and cursor with the glyphs.
#include <gtest/gtest.h>

#include <string>

#include "display/Glyphs.h"
#include "platform/TextScreen.h"

namespace ehoardy {
namespace {

using platform::Framebuffer;
using platform::TextScreen;

std::string rowText(const TextScreen& screen, int row) {
    std::string text;
    for (int column = 0; column < TextScreen::columns; ++column)
        text += static_cast<char>(screen.at(row, column).character);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST(TextScreen, WritesAtTheCursorInTheColoursSetAndEndsLines) {
    TextScreen screen;
    screen.setColour(15, 0);
    screen.write("Enter your FIRST and LAST names: ");
    screen.setColour(3, 1);
    screen.write("ann");
    EXPECT_EQ(rowText(screen, 0), "Enter your FIRST and LAST names: ann");
    EXPECT_EQ(screen.at(0, 0).attribute, 0x0F);
    EXPECT_EQ(screen.at(0, 33).attribute, 0x13);
    EXPECT_EQ(screen.cursorColumn(), 36);
    screen.eraseBack();
    EXPECT_EQ(rowText(screen, 0), "Enter your FIRST and LAST names: an");
    EXPECT_EQ(screen.cursorColumn(), 35);
    screen.newLine();
    EXPECT_EQ(screen.cursorRow(), 1);
    EXPECT_EQ(screen.cursorColumn(), 0);
    screen.eraseBack();  // nothing before the cursor on its row
    EXPECT_EQ(screen.cursorColumn(), 0);
    EXPECT_EQ(screen.cursorRow(), 1);
}

TEST(TextScreen, WrapsAfterTheLastColumnAndScrollsAfterTheLastRow) {
    TextScreen screen;
    screen.write(std::string(80, 'a'));
    // As the teletype does: the cursor is on the next row at once.
    EXPECT_EQ(screen.cursorRow(), 1);
    EXPECT_EQ(screen.cursorColumn(), 0);
    screen.write(std::string(81, 'b'));
    EXPECT_EQ(rowText(screen, 2), "b");
    for (int row = 3; row < TextScreen::rows; ++row)
        screen.newLine();
    EXPECT_EQ(screen.cursorRow(), 24);
    screen.write("last");
    screen.newLine();
    EXPECT_EQ(screen.cursorRow(), 24);
    EXPECT_EQ(rowText(screen, 0), std::string(80, 'b'));
    EXPECT_EQ(rowText(screen, 23), "last");
    EXPECT_EQ(rowText(screen, 24), "");
    uint64_t before = screen.generation();
    screen.clear();
    EXPECT_GT(screen.generation(), before);
    EXPECT_EQ(rowText(screen, 0), "");
    EXPECT_EQ(screen.at(0, 0), (TextScreen::Cell{' ', 7}));
    EXPECT_EQ(screen.cursorRow(), 0);
}

TEST(TextScreen, DrawsEachCellWithItsGlyphInTheTextModeColoursAndTheCursorUnderItsCell) {
    auto glyphs = display::glyphTable(14);
    TextScreen screen;
    screen.setColour(14, 1);
    screen.write("A");
    Framebuffer frame;
    uint64_t before = frame.generation;
    screen.draw(frame, glyphs);
    EXPECT_GT(frame.generation, before);
    EXPECT_EQ(frame.palette[6], 20);  // brown
    EXPECT_EQ(frame.palette[14], 62);
    for (int line = 0; line < 14; ++line)
        for (int x = 0; x < 8; ++x) {
            bool set = (glyphs[size_t{'A'} * 14 + static_cast<size_t>(line)] & (0x80 >> x)) != 0;
            EXPECT_EQ(frame.at(x, line), set ? 14 : 1) << "pixel " << x << "," << line;
            // The cursor stands in the next cell, on the blank's grey.
            bool cursor = line == 11 || line == 12;
            EXPECT_EQ(frame.at(8 + x, line), cursor ? 7 : 0) << "cursor " << x << "," << line;
        }
    EXPECT_EQ(frame.at(639, 349), 0);
}

}  // namespace
}  // namespace ehoardy
