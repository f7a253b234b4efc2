// The colour and cursor codes of the caller's terminal under each emulation, and the ANSI
// colour numbers the colour code leaves in its caller's variables.
#include <gtest/gtest.h>

#include <string>

#include "rules/TerminalCodes.h"

namespace ehoardy {
namespace {

TEST(ColorCode, Table) {
    struct Case {
        int emulation;
        int16_t bright, foreground, background, blink;
        std::string code;
    };
    const Case cases[] = {
        {1, 1, 7, 0, 0, "\x1b[1;37;40m"},
        {1, 0, 3, 0, 1, "\x1b[0;36;40m\x1b[5m"},
        {1, 1, 3, 0, 0, "\x1b[1;36;40m"},
        {1, 0, 1, 4, 0, "\x1b[0;34;41m"},
        {1, 0, 4, 1, 0, "\x1b[0;31;44m"},
        {1, 0, 6, 2, 0, "\x1b[0;33;42m"},
        {1, 1, 5, 6, 0, "\x1b[1;35;43m"},
        {1, 0, 2, 5, 0, "\x1b[0;32;45m"},
        {1, 0, 0, 7, 0, "\x1b[0;30;47m"},
        {1, 0, 0, 3, 0, "\x1b[0;30;46m"},
        // Only 1 means blinking.
        {1, 0, 7, 0, 2, "\x1b[0;37;40m"},
        {1, 0, 7, 0, -1, "\x1b[0;37;40m"},
        // Colours outside the eight are written as they are.
        {1, 1, 9, 8, 0, "\x1b[1;9;8m"},
        {1, 0, -1, 12, 0, "\x1b[0;-1;12m"},
        // AVATAR: bright * 8 + background * 16 + foreground.
        {2, 1, 7, 0, 0, std::string{22, 1, 15}},
        {2, 0, 3, 0, 1, std::string{22, 1, 3, 22, 2}},
        {2, 1, 3, 0, 0, std::string{22, 1, 11}},
        {2, 0, 4, 1, 0, std::string{22, 1, 20}},
        {2, 0, 7, 7, 1, std::string{22, 1, 119, 22, 2}},
        {2, 1, 7, 15, 0, std::string{22, 1, '\xff'}},
        {2, 0, 0, 0, 0, std::string{22, 1, 0}},
        {5, 1, 7, 0, 0, std::string{22, 1, 15}},
        {5, 0, 3, 0, 1, std::string{22, 1, 3, 22, 2}},
        // No emulation, or one the codes do not know.
        {0, 1, 7, 0, 1, ""},
        {3, 1, 7, 0, 0, ""},
        {4, 1, 7, 0, 0, ""},
        {-1, 1, 7, 0, 0, ""},
    };
    for (const Case& c : cases) {
        int16_t bright = c.bright, foreground = c.foreground, background = c.background,
                blink = c.blink;
        EXPECT_EQ(rules::colorCode(c.emulation, bright, foreground, background, blink), c.code)
            << "emulation " << c.emulation << " colours " << c.bright << "," << c.foreground << ","
            << c.background << "," << c.blink;
        EXPECT_EQ(rules::colorCodeOf(c.emulation, c.bright, c.foreground, c.background, c.blink),
                  c.code);
    }
}

TEST(ColorCode, AnsiLeavesTheAnsiNumbersInTheCallersColours) {
    const int16_t foregrounds[8] = {30, 34, 32, 36, 31, 35, 33, 37};
    const int16_t backgrounds[8] = {40, 44, 42, 46, 41, 45, 43, 47};
    for (int16_t colour = 0; colour < 8; ++colour) {
        int16_t bright = 1, foreground = colour, background = static_cast<int16_t>(7 - colour),
                blink = 1;
        rules::colorCode(1, bright, foreground, background, blink);
        EXPECT_EQ(foreground, foregrounds[colour]) << colour;
        EXPECT_EQ(background, backgrounds[7 - colour]) << colour;
        EXPECT_EQ(bright, 1);
        EXPECT_EQ(blink, 1);
    }
    // A second call with the changed values writes them unchanged: the same sequence.
    int16_t bright = 1, foreground = 7, background = 0, blink = 0;
    std::string first = rules::colorCode(1, bright, foreground, background, blink);
    EXPECT_EQ(foreground, 37);
    EXPECT_EQ(background, 40);
    EXPECT_EQ(rules::colorCode(1, bright, foreground, background, blink), first);
    EXPECT_EQ(foreground, 37);
    EXPECT_EQ(background, 40);
    // Out of range: unchanged.
    foreground = 12;
    background = -3;
    rules::colorCode(1, bright, foreground, background, blink);
    EXPECT_EQ(foreground, 12);
    EXPECT_EQ(background, -3);
}

TEST(ColorCode, OnlyAnsiChangesTheCallersColours) {
    for (int emulation : {0, 2, 5}) {
        int16_t bright = 1, foreground = 7, background = 0, blink = 0;
        rules::colorCode(emulation, bright, foreground, background, blink);
        EXPECT_EQ(foreground, 7) << emulation;
        EXPECT_EQ(background, 0) << emulation;
    }
}

TEST(CursorCode, Table) {
    struct Case {
        int emulation;
        int16_t row, column;
        std::string code;
    };
    const Case cases[] = {
        {1, 5, 32, "\x1b[5;32H"},
        {1, 1, 1, "\x1b[1;1H"},
        {1, 21, 1, "\x1b[21;1H"},
        {1, 25, 80, "\x1b[25;80H"},
        {1, 100, 200, "\x1b[100;200H"},
        {2, 5, 32, std::string{22, 8, 5, 32}},
        {2, 1, 31, std::string{22, 8, 1, 31}},
        {2, 10, 13, std::string{22, 8, 10, 13}},  // a row that is LF, a column that is CR
        {2, 25, 80, std::string{22, 8, 25, 80}},
        {5, 11, 47, std::string{22, 8, 11, 47}},
        {0, 5, 32, ""},
        {3, 5, 32, ""},
    };
    for (const Case& c : cases) {
        int16_t row = c.row, column = c.column;
        EXPECT_EQ(rules::cursorCode(c.emulation, row, column), c.code)
            << "emulation " << c.emulation << " at " << c.row << "," << c.column;
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(column, c.column);
        EXPECT_EQ(rules::cursorCodeOf(c.emulation, c.row, c.column), c.code);
    }
}

}  // namespace
}  // namespace ehoardy
