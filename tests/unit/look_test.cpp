// The look both front-ends draw: every text of every screen stays on the 80 by 25 screen with
// the widest values the game gives it (a name of 25 characters, scores of millions, the
// longest month), in attributes of the game's palette; the texts composed of pieces make
// their line without an overlap, and the status line's minutes alone stand over its own; Enter
// at the menu shows nothing.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "look/BoardTexts.h"
#include "look/ScreenTexts.h"

namespace ehoardy::look {
namespace {

// Checks the look as plain data, without drawing: each text is words with a row, a column and two
// colours. everyText calls the builders with their widest values, and the first test measures the
// texts it returns against the screen. The other tests build a few lines with short values and
// compare positions and words between pieces.
const std::string widestName(25, 'W');

struct Case {
    const char* what;
    Texts texts;
};

// Only the texts listed here are measured, so a new screen text needs its own entry. The numbers
// are chosen for their width: 32767 is the largest signed 16-bit value, "2,147,483,647" is INT_MAX
// with its commas, and the negative score adds a sign.
std::vector<Case> everyText() {
    rules::HallOfFameEntry champion;
    champion.champion = widestName;
    champion.scoreText = "2,147,483,647";
    std::vector<Case> cases = {
        {"title", {title, subtitle, version}},
        {"status line", statusLine(widestName, 32767)},
        {"status minutes", {statusMinutes(32767)}},
        {"main menu", mainMenu()},
        {"menu key", menuKey("4")},
        {"high scores heading", highScoresHeading(champion)},
        {"paging prompt", pagingPrompt()},
        {"hall of fame question", {hallOfFameBlank, hallOfFameQuestion}},
        {"hall of fame heading", hallOfFameHeading()},
        {"hall of fame entry",
         hallOfFameEntry(newestChampionRow, "September", widestName, "2,147,483,647")},
        {"press a key", {pressAKey, pageEnd}},
        {"farewell", farewell(widestName)},
        {"player name", {playerName(widestName)}},
        {"minutes", minutes(32767)},
        {"day counters", dayCounters({10, 10, INT_MAX, 32767, 32767})},
        {"days played", {daysPlayed(31)}},
        {"scores", scores(9'999'999, -9'999'999)},
        {"points", points(9'999'999)},
        {"turn label", {turnLabel("Computer's Turn")}},
        {"sum", sum(9'999'999)},
        {"delay", {slower, faster, delayLabel}},
        {"message", {message("No action for 3+ min! Exiting game. Game forfeited.")}},
        {"calendar", calendarDays()},
        {"calendar title", {calendarTitle("September"), calendarLegend}},
        {"calendar marks", {calendarMark(1, true), calendarMark(31, false)}},
        {"entry", {entryCharacter(10, "9"), entryBlank}},
    };
    return cases;
}

TEST(Look, EveryTextStaysOnTheScreenInThePalettesAttributes) {
    for (const Case& c : everyText()) {
        // Without this, a builder that returned no texts would pass, as the loop below would have
        // nothing to check.
        ASSERT_FALSE(c.texts.empty()) << c.what;
        for (const Text& t : c.texts) {
            EXPECT_GE(t.row, 1) << c.what << ": " << t.words;
            EXPECT_LE(t.row, 25) << c.what << ": " << t.words;
            EXPECT_GE(t.column, 1) << c.what << ": " << t.words;
            // The last column a text covers is its start plus its length less one: a name of 25
            // characters starting at column 56 ends exactly at 80.
            EXPECT_LE(t.column + static_cast<int>(t.words.size()) - 1, 80)
                << c.what << ": " << t.words;
            for (int colour : {t.colours.foreground, t.colours.background}) {
                EXPECT_GE(colour, 0) << c.what << ": " << t.words;
                EXPECT_LE(colour, 15) << c.what << ": " << t.words;
            }
        }
    }
}

TEST(Look, PiecesOfALineMakeItsWordsWithoutAnOverlap) {
    struct Line {
        const char* what;
        Texts pieces;
        std::string whole;
    };
    const Line lines[] = {
        {"paging prompt", pagingPrompt(), "[C]ontinue or [q]uit"},
        {"farewell",
         {farewell("Ann   ")[0], farewell("Ann   ")[1], farewell("Ann   ")[2]},
         "Thanks for playing,  Ann!"},
    };
    for (const Line& line : lines) {
        // Lays the pieces out as the screen would, filling each gap between the end of one and the
        // start of the next with blanks. A piece at column 10 with 3 characters moves the expected
        // column to 13; a next piece at 15 then adds two blanks first.
        std::string joined;
        int column = line.pieces.front().column;
        for (const Text& t : line.pieces) {
            EXPECT_GE(t.column, column) << line.what << ": " << t.words;
            joined += std::string(static_cast<size_t>(t.column - column), ' ') + t.words;
            column = t.column + static_cast<int>(t.words.size());
        }
        EXPECT_EQ(joined, line.whole) << line.what;
    }
}

TEST(Look, TheStatusMinutesStandWhereTheStatusLineHasThem) {
    Texts line = statusLine("Ann Lee", 7);
    Text minutesAlone = statusMinutes(7);
    const Text& middle = line.back();
    // How far into the last piece the minutes begin. It must not be negative, since the cast would
    // turn it into a huge position and substr would throw. The comparison runs to the end of the
    // piece, so nothing may follow the minutes there.
    int at = minutesAlone.column - middle.column;
    ASSERT_GE(at, 0);
    EXPECT_EQ(middle.words.substr(static_cast<size_t>(at)), minutesAlone.words);
    EXPECT_EQ(minutesAlone.row, middle.row);
}

TEST(Look, EnterAtTheMenuShowsNothing) {
    EXPECT_TRUE(menuKey("\r").empty());
    // The size is asserted first because front() on an empty list is undefined.
    ASSERT_EQ(menuKey("2").size(), 1u);
    EXPECT_EQ(menuKey("2").front().words, "2");
}

}  // namespace
}  // namespace ehoardy::look
