// The remote front-end as the program draws through it: the screens reach a strict ANSI or
// AVATAR terminal cell for cell, with the console's texts at its rows and columns, nothing on
// row 25, only the changes sent and the whole screen after a board opened; plain text as
// lines without a code; the trace's text lines; the caller's screen as a PNG. The program's
// own steps (the board of a game in play, the instructions from the game's file, the high
// scores from a player file) draw through it too.
#include <gtest/gtest.h>

#include <png.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "look/ScreenTexts.h"
#include "remote/BoardClicks.h"
#include "remote/DieFaces.h"
#include "remote/PlainText.h"
#include "remote/RemoteFrontEnd.h"
#include "rules/PlayerRecord.h"
#include "session/GameBoard.h"
#include "session/Run.h"
#include "session/ScoreScreens.h"
#include "shared/CodePage437.h"
#include "support/BoardDraws.h"
#include "support/ByteText.h"
#include "support/Scripted.h"
#include "support/TempFolder.h"
#include "support/TerminalDecoders.h"

namespace ehoardy::remote {
namespace {

using session::DieLook;

constexpr int felt = 2;       // the board's colour on the terminal: green
constexpr int dieWhite = 7;   // a die on the table: white, sent as light grey
constexpr int dieYellow = 6;  // a selected die: yellow, sent as brown
// This is a uint8_t to match the codes of cells. Text from shownRow is made of char, which may be
// signed, so comparisons with that text cast the constant to char first; without the cast 254
// would be compared with -2.
constexpr uint8_t pip = 254;

// One way of sending to the caller. The name takes no part in the drawing; the tests put it in
// failure messages, so that a failure inside a loop says which setting it belongs to.
struct Setting {
    Terminal terminal;
    CharacterSet characters;
    const char* name;
};
// The tests that read cells off a decoded screen loop over these four. Plain text is left out
// because it has no decoded terminal. The order matters: some tests pick index 0 (ANSI) or index 2
// (AVATAR) directly, both in code page 437.
const Setting codeSettings[] = {
    {Terminal::ansi, CharacterSet::codePage437, "ANSI, code page 437"},
    {Terminal::ansi, CharacterSet::utf8, "ANSI, UTF-8"},
    {Terminal::avatar, CharacterSet::codePage437, "AVATAR, code page 437"},
    {Terminal::avatar, CharacterSet::utf8, "AVATAR, UTF-8"},
};

// A front-end with its caller: every send is applied to a strict terminal (for the codes)
// and kept; the trace goes to a file of a temporary folder.
struct Caller {
    explicit Caller(const Setting& s, CallerLineTerminal line = {}) : setting(s) {
        trace.open(folder.file("trace.txt").string());
        if (s.terminal == Terminal::ansi)
            terminal = std::make_unique<test::AnsiTerminal>(s.characters);
        else if (s.terminal == Terminal::avatar)
            terminal = std::make_unique<test::AvatarTerminal>(s.characters);
        if (terminal) terminal->screen().fill(1, 1, 25, 80, '#', 5, 1);
        frontEnd = makeRemoteFrontEnd(
            {s.terminal, s.characters},
            [this](std::string_view bytes) { sends.emplace_back(bytes); }, trace, std::move(line));
    }

    session::Board& board() { return frontEnd->parts().board; }
    session::Screens& screens() { return frontEnd->parts().screens; }

    // Flushes and gives the bytes sent, after checking what the terminal shows.
    std::string flush(const std::string& context = "") {
        sends.clear();
        frontEnd->flush();
        std::string bytes;
        for (const std::string& s : sends)
            bytes += s;
        everything += bytes;
        if (terminal) {
            terminal->apply(bytes);
            for (const auto& fault : terminal->faults())
                ADD_FAILURE() << setting.name << " " << context << ": " << fault;
            // A notice of the screen's size stands over row 1 until the screen is sent whole
            // (the test says when it draws a whole screen: `noticeShown` false).
            if (bytes.find("This game needs") != std::string::npos) noticeShown = true;
            EXPECT_EQ(difference(noticeShown ? 2 : 1), "") << setting.name << " " << context;
            EXPECT_LE(terminal->lowestRow(), 24) << setting.name << " " << context;
        }
        return bytes;
    }

    // Empty when the terminal shows the screen drawn, else the first cell that differs.
    std::string difference(int firstRow = 1) const {
        TerminalEncoder forms(Emulation::ansi, setting.characters);
        for (int row = firstRow; row <= 25; ++row)
            for (int column = 1; column <= 80; ++column) {
                if (row == 25 && column == 80) continue;
                Cell want = forms.sentForm(frontEnd->screen().at(row, column));
                Cell got = terminal->screen().at(row, column);
                if (!looksSame(want, got))
                    return "row " + std::to_string(row) + " column " + std::to_string(column) +
                           ": wanted " + std::to_string(want.code) + " shown " +
                           std::to_string(got.code);
            }
        return {};
    }

    // This follows the terminal pointer without a check, so it and the helpers built on it must
    // not be used with a plain text caller.
    const CellScreen& shown() const { return terminal->screen(); }

    // The codes are those of code page 437 in the UTF-8 settings too, so one expected text does
    // for all four. The run must end by column 80: column 1 with length 80 is a whole row.
    std::string shownRow(int row, int column, size_t length) const {
        std::string text;
        for (size_t i = 0; i < length; ++i)
            text += static_cast<char>(shown().at(row, column + static_cast<int>(i)).code);
        return text;
    }

    // The trace is still open for writing while it is read here, so it is flushed first. Each call
    // reads the file from its beginning and gives every line since the Caller was made.
    std::vector<std::string> traceLines() {
        trace.flush();
        std::ifstream in(folder.file("trace.txt"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    Setting setting;
    test::TempFolder folder{test::TempFolder::Enter::no};
    platform::Trace trace;
    std::unique_ptr<test::DecodedTerminal> terminal;
    std::vector<std::string> sends;
    std::string everything;  // every byte sent
    bool noticeShown = false;
    // Declared last and so destroyed first, while the trace and the list of sends that it writes
    // to still exist.
    std::unique_ptr<RemoteFrontEnd> frontEnd;
};

void drawBoard(Caller& c, const test::Faces& faces) {
    test::drawWholeBoard(c.frontEnd->parts(), faces);
}

// Draws just what a roll changes, on a board already drawn. This is what lets a test compare the
// bytes of an update with those of the whole board.
void roll(Caller& c, const test::Faces& faces) {
    test::drawRoll(c.board(), faces);
}

using test::firstFaces;
using test::rolledFaces;

class RemoteFrontEndTest : public ::testing::Test {
  protected:
    // The script is empty, so no key waits for the program. The platform is declared before the
    // files because they are built from it. The member has the name of a namespace, but platform::
    // on the next line still finds the namespace, since a lookup before :: passes over variables.
    std::unique_ptr<platform::Platform> platform = test::scriptedPlatform("");
    platform::Files files{*platform};
};

// The pips of a face read off the terminal: the face's cells as a 3x7 picture.
std::array<std::string, 3> shownFace(const Caller& c, int top, int left) {
    // The top and left given are the first cell of the face itself, one row and one column inside
    // the selection frame: a frame whose corner is at row 6 column 38 surrounds a face that starts
    // at row 7 column 39.
    std::array<std::string, 3> rows;
    for (int i = 0; i < 3; ++i)
        rows[static_cast<size_t>(i)] = c.shownRow(top + i, left, 7);
    return rows;
}

TEST(DieFaces, EachFaceHasItsPipsOnThePattern) {
    // The table starts at index 0 and the faces at 1, so face 6 is compared with entry 5.
    const char* expected[6][3] = {
        {"       ", "   *   ", "       "}, {"     * ", "       ", " *     "},
        {"     * ", "   *   ", " *     "}, {" *   * ", "       ", " *   * "},
        {" *   * ", "   *   ", " *   * "}, {" *   * ", " *   * ", " *   * "},
    };
    for (int face = 1; face <= 6; ++face) {
        auto rows = dieFaceRows(face);
        for (size_t r = 0; r < 3; ++r) {
            std::string picture = rows[r];
            // The pips are turned into asterisks so that the expected pictures can be typed, and
            // read in a failure message.
            std::replace(picture.begin(), picture.end(), static_cast<char>(pip), '*');
            EXPECT_EQ(picture, expected[face - 1][r]) << "face " << face << " row " << r;
        }
    }
    // Face 0 is accepted and gives blanks, so a die without a number can be asked for like the
    // others.
    EXPECT_EQ(dieFaceRows(0)[1], "       ");
}

TEST_F(RemoteFrontEndTest, BoardReachesTheTerminalWithTextsAtTheConsolesPlaces) {
    for (const Setting& setting : codeSettings) {
        Caller c(setting);
        drawBoard(c, firstFaces);
        c.flush("board");
        // The 22 characters centred in the 48 of the message line from column 32.
        EXPECT_EQ(c.shownRow(3, 45, 22), "Make your selection(s)") << setting.name;
        EXPECT_EQ(c.shown().at(3, 45).foreground, 15) << setting.name;
        EXPECT_EQ(c.shown().at(3, 45).background, felt) << setting.name;
        EXPECT_EQ(c.shownRow(1, 49, 13), "[ Your Turn ]") << setting.name;
        EXPECT_EQ(c.shownRow(3, 2, 12), "Minutes left") << setting.name;
        EXPECT_EQ(c.shownRow(3, 21, 3), " 41") << setting.name;
        EXPECT_EQ(c.shownRow(6, 22, 5), "1,250") << setting.name;
        EXPECT_EQ(c.shownRow(7, 22, 5), "3,400") << setting.name;
        EXPECT_EQ(c.shownRow(9, 21, 6), " 4 / 2") << setting.name;
        EXPECT_EQ(c.shownRow(21, 52, 7), "  1,250") << setting.name;
        EXPECT_EQ(c.shownRow(13, 10, 18), "[Enter] Roll [A]ll") << setting.name;
        EXPECT_EQ(c.shownRow(21, 3, 14), "Three 1s 1,000") << setting.name;
        // The status line one row up; row 25 blank.
        EXPECT_EQ(c.shownRow(24, 2, 9), "Ann Smith") << setting.name;
        EXPECT_EQ(c.shownRow(24, 69, 7), " 41 min") << setting.name;
        for (int col = 1; col < 80; ++col)
            EXPECT_EQ(c.shown().at(25, col).code, ' ') << setting.name << " column " << col;
        // Face 1 at row 1 column 1 (rows 7-9, columns 39-45), face 5 at row 2 column 2.
        auto one = shownFace(c, 7, 39);
        EXPECT_EQ(one[1][3], static_cast<char>(pip)) << setting.name;
        EXPECT_EQ(std::count(one[0].begin(), one[0].end(), static_cast<char>(pip)), 0);
        EXPECT_EQ(c.shown().at(8, 42).background, dieWhite) << setting.name;
        EXPECT_EQ(c.shown().at(8, 42).foreground, 0) << setting.name;
        auto five = shownFace(c, 11, 51);
        int pips = 0;
        for (const auto& row : five)
            pips += static_cast<int>(std::count(row.begin(), row.end(), static_cast<char>(pip)));
        EXPECT_EQ(pips, 5) << setting.name;
        // The keyboard selection's frame around the first die.
        EXPECT_EQ(c.shown().at(6, 38).code, 218) << setting.name;
        EXPECT_EQ(c.shown().at(10, 46).code, 217) << setting.name;
        EXPECT_EQ(c.shown().at(8, 38).code, 179) << setting.name;
    }
}

TEST_F(RemoteFrontEndTest, OnlyChangesAreSentAndAnOpenedBoardIsSentWhole) {
    for (const Setting& setting : codeSettings) {
        Caller c(setting);
        drawBoard(c, firstFaces);
        std::string whole = c.flush("board");
        EXPECT_EQ(c.flush("nothing changed"), "") << setting.name;
        roll(c, rolledFaces);
        std::string update = c.flush("roll");
        EXPECT_LE(update.size(), 800u) << setting.name;
        EXPECT_LT(update.size(), whole.size() / 2) << setting.name;
        EXPECT_EQ(c.flush("nothing changed after the roll"), "") << setting.name;
        // "R": line noise garbled the caller's screen; the board opened anew puts it right.
        c.terminal->screen().fill(1, 1, 24, 80, '#', 5, 1);
        drawBoard(c, rolledFaces);
        std::string redraw = c.flush("redraw");
        std::string clear = setting.terminal == Terminal::ansi ? "\x1b[2J" : "\x0c";
        EXPECT_NE(redraw.find(clear), std::string::npos) << setting.name;
        EXPECT_GT(redraw.size(), update.size()) << setting.name;
    }
}

TEST_F(RemoteFrontEndTest, SelectedAndSetAsideDiceAndTheMovingFrame) {
    for (const Setting& setting : codeSettings) {
        Caller c(setting);
        drawBoard(c, firstFaces);
        c.flush("board");
        session::Board& b = c.board();
        // Space on the first die, a move down, set-aside dice after a scoring.
        b.die({1, 1}, DieLook::highlighted, 1);
        b.hideSelectionFrame({1, 1});
        b.showSelectionFrame({2, 1});
        c.flush("selection");
        EXPECT_EQ(c.shown().at(8, 42).background, dieYellow) << setting.name;
        EXPECT_EQ(c.shown().at(8, 42).code, pip) << setting.name;
        EXPECT_EQ(c.shown().at(12, 54).background, dieWhite) << setting.name;
        // The frame below shares row 10 with the one above: its top is whole.
        EXPECT_EQ(c.shown().at(6, 38).code, ' ') << setting.name;
        EXPECT_EQ(c.shown().at(10, 38).code, 218) << setting.name;
        EXPECT_EQ(c.shown().at(10, 42).code, 196) << setting.name;
        EXPECT_EQ(c.shown().at(14, 46).code, 217) << setting.name;
        b.die({1, 1}, DieLook::erased, 0);
        b.die({1, 2}, DieLook::erased, 0);
        c.flush("set aside");
        for (int row = 7; row <= 9; ++row)
            for (int column = 39; column <= 57; ++column) {
                if (column > 45 && column < 51) continue;
                EXPECT_EQ(c.shown().at(row, column).background, felt)
                    << setting.name << " " << row << "," << column;
            }
        // Hidden where it was shown: the rows it shared are the felt again.
        b.hideSelectionFrame({2, 1});
        c.flush("frame hidden");
        for (int column = 38; column <= 46; ++column) {
            EXPECT_EQ(c.shown().at(10, column).code, ' ') << setting.name;
            EXPECT_EQ(c.shown().at(14, column).code, ' ') << setting.name;
        }
    }
}

void drawTitleAndMenu(Caller& c) {
    session::Screens& s = c.screens();
    // The set-up comes first because the front-end sends nothing until then; the test below checks
    // that a flush before it stays empty.
    s.setUp();
    s.title();
    s.statusLine("Ann Smith", 41);
    s.version();
    s.mainMenu();
}

TEST_F(RemoteFrontEndTest, TitleAndMenuWithTheKeyEchoed) {
    for (const Setting& setting : codeSettings) {
        Caller c(setting);
        // Before the screen is set up the caller has the console's lines: nothing clears them.
        c.frontEnd->flush();
        EXPECT_TRUE(c.sends.empty()) << setting.name;
        drawTitleAndMenu(c);
        c.flush("menu");
        EXPECT_EQ(c.shownRow(7, 20, 11), "H O A R D Y") << setting.name;
        EXPECT_EQ(c.shownRow(10, 26, 30), "The Game of Dice and Decisions") << setting.name;
        EXPECT_EQ(c.shownRow(5, 62, 8), "EGA v1.2") << setting.name;
        EXPECT_EQ(c.shownRow(17, 32, 15), "[1] Play Hoardy") << setting.name;
        EXPECT_EQ(c.shownRow(20, 32, 8), "[4] Quit") << setting.name;
        EXPECT_EQ(c.shownRow(22, 35, 11), "Select: [1]") << setting.name;
        EXPECT_EQ(c.shown().at(22, 44).foreground, 15) << setting.name;
        c.screens().texts(look::menuKey("7"));
        std::string echo = c.flush("key 7");
        EXPECT_EQ(c.shownRow(22, 35, 11), "Select: [7]") << setting.name;
        EXPECT_LE(echo.size(), 12u) << setting.name << ": " << test::shownBytes(echo);
        c.screens().texts(look::menuKey("\r"));
        EXPECT_EQ(c.flush("Enter draws nothing"), "") << setting.name;
    }
}

void drawHighScores(Caller& c, int players) {
    session::Screens& s = c.screens();
    s.clear();
    s.statusLine("Ann Smith", 41);
    s.highScoresHeading({"04", "Bob Jones", "9,870"});
    int row = look::firstStandingsRow;
    for (int rank = 1; rank <= players; ++rank) {
        s.texts(look::standingsLine(row, std::to_string(rank) + ". Player " + std::to_string(rank),
                                    std::to_string(1000 * rank)));
        if (++row == look::pageEndRow) {
            s.texts(look::pagingPrompt());
            c.flush("page of rank " + std::to_string(rank));
            row = look::firstStandingsRow;
            s.clearStandings();
        }
    }
    s.hallOfFameQuestion();
}

TEST_F(RemoteFrontEndTest, HighScoresPageByPageAndTheHallOfFame) {
    for (const Setting& setting : codeSettings) {
        Caller c(setting);
        drawHighScores(c, 14);
        c.flush("second page");
        EXPECT_EQ(c.shownRow(1, 31, 19), "--* H O A R D Y *--") << setting.name;
        EXPECT_EQ(c.shownRow(11, 2, 12), "11. Player 1") << setting.name;
        EXPECT_EQ(c.shownRow(14, 2, 12), "14. Player 1") << setting.name;
        EXPECT_EQ(c.shownRow(15, 2, 3), "   ") << setting.name;
        EXPECT_EQ(c.shownRow(22, 29, 24), "View Hall of Fame? (y/N)") << setting.name;
        EXPECT_EQ(c.shownRow(22, 1, 5), "     ") << setting.name;
        EXPECT_EQ(c.shownRow(24, 2, 9), "Ann Smith") << setting.name;
        session::Screens& s = c.screens();
        s.clear();
        s.statusLine("Ann Smith", 41);
        s.hallOfFameHeading();
        s.texts(look::hallOfFameEntry(16, "April", "Bob Jones", "9,870"));
        s.texts(look::hallOfFameEntry(15, "March", "Ann Smith", "10,200"));
        s.texts({&look::pressAKey, 1});
        c.flush("hall of fame");
        EXPECT_EQ(c.shownRow(2, 35, 12), "Hall of Fame") << setting.name;
        EXPECT_EQ(c.shownRow(16, 18, 5), "April") << setting.name;
        EXPECT_EQ(c.shownRow(15, 58, 6), "10,200") << setting.name;
        EXPECT_EQ(c.shownRow(19, 28, 26), "Press a key to continue...") << setting.name;
    }
}

TEST_F(RemoteFrontEndTest, InstructionsPagesShowNoStatusLine) {
    for (const Setting& setting : codeSettings) {
        Caller c(setting);
        drawTitleAndMenu(c);
        c.flush("menu");
        session::Screens& s = c.screens();
        s.clearPlain();
        s.instructionsBegin();
        for (int i = 1; i <= 23; ++i)
            s.instructionLine("Line " + std::to_string(i) + " of the first page");
        s.pageEnd();
        // The status line and its minutes are drawn on purpose after the instructions began. Both
        // calls must leave row 24 to the prompt, which takes columns 28 to 53; the checks below
        // look at the cells on either side of it.
        s.statusLine("Ann Smith", 41);
        s.statusMinutes(40);
        c.flush("page end");
        EXPECT_EQ(c.shownRow(1, 1, 6), "Line 1") << setting.name;
        EXPECT_EQ(c.shownRow(23, 1, 7), "Line 23") << setting.name;
        EXPECT_EQ(c.shownRow(24, 1, 27), std::string(27, ' ')) << setting.name;
        EXPECT_EQ(c.shownRow(24, 28, 26), "Press a key to continue...") << setting.name;
        EXPECT_EQ(c.shownRow(24, 69, 6), "      ") << setting.name;
        // A page longer than the screen scrolls above row 25.
        s.clearPlain();
        for (int i = 1; i <= 26; ++i)
            s.instructionLine("Row " + std::to_string(i));
        c.flush("long page");
        EXPECT_EQ(c.shownRow(1, 1, 5), "Row 4") << setting.name;
        EXPECT_EQ(c.shownRow(23, 1, 6), "Row 26") << setting.name;
        // The title after the instructions has its status line again.
        s.title();
        s.statusLine("Ann Smith", 41);
        c.flush("title");
        EXPECT_EQ(c.shownRow(24, 2, 9), "Ann Smith") << setting.name;
    }
}

void drawCalendar(Caller& c) {
    drawBoard(c, firstFaces);
    session::Board& b = c.board();
    b.clearCalendarArea();
    b.calendar("May");
    for (int day = 1; day <= 13; ++day)
        b.calendarDay(day, day % 3 == 0);
    b.clearMessage();
    b.message("Enter the day to make up: ");
    b.entryCharacter(1, "1");
    b.entryCharacter(2, "2");
}

TEST_F(RemoteFrontEndTest, MakeUpCalendarOverTheDiceTable) {
    for (const Setting& setting : codeSettings) {
        Caller c(setting);
        drawCalendar(c);
        c.flush("calendar");
        EXPECT_EQ(c.shownRow(18, 43, 30), "Available Make-up days for May") << setting.name;
        EXPECT_EQ(c.shownRow(7, 47, 20), " 1  2  3  4  5  6  7") << setting.name;
        EXPECT_EQ(c.shownRow(8, 48, 7), "O  O  X") << setting.name;
        EXPECT_EQ(c.shownRow(19, 44, 27), "X = Played   O = Not Played") << setting.name;
        EXPECT_EQ(c.shownRow(5, 55, 2), "12") << setting.name;
        // No die, frame, sum or delay is left on the right.
        for (int row = 5; row <= 23; ++row)
            for (int column = 33; column <= 80; ++column)
                EXPECT_NE(c.shown().at(row, column).code, pip) << row << "," << column;
        c.board().clearEntry();
        c.flush("entry cleared");
        EXPECT_EQ(c.shownRow(5, 53, 10), std::string(10, ' ')) << setting.name;
    }
}

TEST_F(RemoteFrontEndTest, FarewellAndTheErrorTrapsPlainText) {
    for (const Setting& setting : codeSettings) {
        Caller c(setting);
        drawTitleAndMenu(c);
        c.flush("menu");
        session::Screens& s = c.screens();
        s.clear();
        s.texts(look::farewell("Ann      "));
        c.flush("farewell");
        EXPECT_EQ(c.shownRow(5, 30, 25), "Thanks for playing,  Ann!") << setting.name;
        EXPECT_EQ(c.shownRow(6, 24, 40), "Performing house-keeping, please wait...")
            << setting.name;
        s.clearPlain();
        s.printPlain("Error 61 occured in section 0.");
        s.printPlain("Press R to Retry, S to Skip");
        c.flush("error trap");
        EXPECT_EQ(c.shownRow(1, 1, 30), "Error 61 occured in section 0.") << setting.name;
        EXPECT_EQ(c.shownRow(2, 1, 27), "Press R to Retry, S to Skip") << setting.name;
    }
}

// Every text of the program is traced where it stands, in the colours sent; the board's
// fixed content is not (it is the console's picture), and no text is on row 25.
TEST_F(RemoteFrontEndTest, TraceHasEveryTextAtItsPlaceInTheColoursSent) {
    Caller c(codeSettings[0]);
    drawBoard(c, firstFaces);
    c.flush();
    drawTitleAndMenu(c);
    c.flush();
    std::vector<std::string> lines = c.traceLines();
    auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has("text 3 45 15 2 0 Make your selection(s)"));
    EXPECT_TRUE(has("text 1 49 15 2 0 [ Your Turn ]"));
    EXPECT_TRUE(has("text 24 2 15 2 0 Ann Smith"));
    EXPECT_TRUE(has("text 24 27 15 2 0  |            EGA Hoardy v1.2            | 41 min"));
    EXPECT_TRUE(has("text 21 52 15 1 0   1,250"));
    EXPECT_TRUE(has("text 22 35 14 2 0 Select: [ ]"));
    EXPECT_TRUE(has("text 7 20 15 2 0 H O A R D Y"));
    for (const std::string& line : lines) {
        EXPECT_EQ(line.rfind("text ", 0), 0u) << line;
        EXPECT_EQ(line.find("Minutes left"), std::string::npos) << line;
        std::istringstream fields(line.substr(5));
        int row = 0, col = 0, fg = -1, bg = -1;
        fields >> row >> col >> fg >> bg;
        EXPECT_TRUE(row >= 1 && row <= 24 && col >= 1 && col <= 80) << line;
        EXPECT_TRUE(fg >= 0 && fg <= 15 && bg >= 0 && bg <= 7) << line;
    }
}

// Plain text: no code at all, the board as a few lines, sent when they change.
TEST_F(RemoteFrontEndTest, PlainTextIsLinesWithoutCodes) {
    for (CharacterSet characters : {CharacterSet::codePage437, CharacterSet::utf8}) {
        Caller c({Terminal::plain, characters, "plain"});
        std::string all;
        drawTitleAndMenu(c);
        all += c.flush();
        c.screens().texts(look::menuKey("2"));
        std::string echo = c.flush();
        EXPECT_EQ(echo, std::string(34, ' ') + "Select: [2]\r\n");
        all += echo;
        drawBoard(c, firstFaces);
        std::string board = c.flush();
        all += board;
        EXPECT_EQ(c.flush(), "");
        EXPECT_NE(board.find("Ann Smith - Games today 1 of 3 - Days played 5\r\n"
                             "Month score 12,345 - Won / lost 4 / 2\r\n"),
                  std::string::npos)
            << board;
        EXPECT_NE(board.find("[ Your Turn ]  Your score 1,250  My score 3,400\r\n"
                             "Turn points 0  Sum 1,250  Delay 2\r\n"),
                  std::string::npos)
            << board;
        EXPECT_NE(board.find("1: [1 ]  2    3\r\n2:  4    5    6\r\n3:  1    2    3\r\n"),
                  std::string::npos)
            << board;
        EXPECT_TRUE(board.ends_with("Make your selection(s)\r\n")) << board;
        // A pick and a move: the points and the dice block again, nothing else.
        c.board().die({1, 1}, DieLook::highlighted, 1);
        c.board().hideSelectionFrame({1, 1});
        c.board().showSelectionFrame({1, 2});
        c.board().points(100);
        std::string pick = c.flush();
        all += pick;
        EXPECT_EQ(pick,
                  "Turn points 100  Sum 1,250  Delay 2\r\n1:  1*  [2 ]  3\r\n2:  4    5    6\r\n3: "
                  " 1    2    3\r\n");
        c.board().die({1, 1}, DieLook::erased, 0);
        c.board().clearMessage();
        c.board().message("Play again? (Y/n)");
        std::string prompt = c.flush();
        all += prompt;
        EXPECT_EQ(prompt,
                  "1:  .   [2 ]  3\r\n2:  4    5    6\r\n3:  1    2    3\r\nPlay again? (Y/n)\r\n");
        drawHighScores(c, 12);
        all += c.flush();
        drawCalendar(c);
        all += c.flush();
        c.screens().clear();
        c.screens().texts(look::farewell("Ann"));
        all += c.flush();
        all = c.everything;
        for (char byte : all) {
            EXPECT_NE(byte, 27);
            EXPECT_NE(byte, 22);
            EXPECT_NE(byte, 12);
            EXPECT_NE(byte, 25);
        }
        EXPECT_NE(all.find("View Hall of Fame? (y/N)"), std::string::npos);
        EXPECT_NE(all.find("Available Make-up days for May"), std::string::npos);
        EXPECT_NE(all.find("Thanks for playing,  Ann!"), std::string::npos);
        // Each line sent is a console line of the trace, and no text line is.
        std::vector<std::string> lines = c.traceLines();
        int consoleLines = 0;
        for (const std::string& line : lines) {
            EXPECT_NE(line.rfind("text ", 0), 0u) << line;
            if (line.rfind("console ", 0) == 0) ++consoleLines;
        }
        int sentLines = 0;
        for (size_t at = all.find("\r\n"); at != std::string::npos; at = all.find("\r\n", at + 2))
            ++sentLines;
        EXPECT_EQ(consoleLines, sentLines);
        EXPECT_NE(std::find(lines.begin(), lines.end(), "console Play again? (Y/n)"), lines.end());
    }
}

TEST_F(RemoteFrontEndTest, PlainTextPagesSendTheirChangedRowsWithThePrompt) {
    Caller c({Terminal::plain, CharacterSet::codePage437, "plain"});
    session::Screens& s = c.screens();
    s.clear();
    s.statusLine("Ann Smith", 41);
    s.highScoresHeading({"04", "Bob Jones", "9,870"});
    for (int row = 11; row <= 20; ++row)
        s.texts(look::standingsLine(row, "Player " + std::to_string(row), ""));
    s.texts(look::pagingPrompt());
    std::string first = c.flush();
    EXPECT_NE(first.find("Ann Smith"), std::string::npos) << first;
    s.clearStandings();
    s.texts(look::standingsLine(11, "Player 21", ""));
    s.statusMinutes(40);
    std::string second = c.flush();
    EXPECT_EQ(second, " Player 21\r\n" + std::string(30, ' ') + "[C]ontinue or [q]uit\r\n");
}

// The shot is a real PNG of the caller's 80 by 25 screen: a die's body and the felt.
TEST_F(RemoteFrontEndTest, ShotIsAPngOfTheCallersScreen) {
    Caller c(codeSettings[2]);
    drawBoard(c, firstFaces);
    std::string path = c.folder.file("board.png").string();
    ASSERT_TRUE(c.frontEnd->writeShot(path));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&image, path.c_str()), 0);
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_NE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr), 0);
    EXPECT_EQ(image.width, 640u);
    EXPECT_EQ(image.height, 400u);
    auto pixel = [&](int row, int column, int x, int y) {
        size_t at = (static_cast<size_t>((row - 1) * 16 + y) * 640 +
                     static_cast<size_t>((column - 1) * 8 + x)) *
                    3;
        return (rgb[at] << 16) | (rgb[at + 1] << 8) | rgb[at + 2];
    };
    EXPECT_EQ(pixel(7, 39, 0, 0), 0xAAAAAA);   // a die on the table: light grey
    EXPECT_EQ(pixel(12, 70, 0, 0), 0x00AA00);  // the felt: green
    EXPECT_FALSE(c.frontEnd->writeShot(c.folder.file("missing/board.png").string()));
}

// The program's own drawing of the board, in its order, from a game in play: a selected die,
// two set aside, the keyboard selection on the middle die.
TEST_F(RemoteFrontEndTest, TheProgramsBoardOfAGameInPlay) {
    for (const Setting& setting : codeSettings) {
        Caller c(setting);
        session::Run run(*platform, files, c.frontEnd->parts());
        run.caller.info.setFullName("Ann Smith");
        run.caller.info.minutesLeft = 3;
        run.league.callerRecord.name = "Ann Smith" + std::string(16, ' ');
        run.game.grid.at(1, 1) = 11;  // a 1 selected
        run.game.grid.at(1, 2) = -5;  // set aside
        run.game.grid.at(1, 3) = -5;
        for (int row = 2; row <= 3; ++row)
            for (int column = 1; column <= 3; ++column)
                run.game.grid.at(row, column) = static_cast<int16_t>(row + column);
        run.game.selection = {2, 2};
        session::drawBoard(run);
        session::showSelectionFrame(run);
        session::message(run, "Make your selection(s)");
        c.flush("the program's board");
        EXPECT_EQ(c.shown().at(8, 42).background, dieYellow) << setting.name;
        EXPECT_EQ(c.shown().at(8, 54).background, felt) << setting.name;
        EXPECT_EQ(c.shown().at(8, 66).background, felt) << setting.name;
        EXPECT_EQ(c.shown().at(12, 54).background, dieWhite) << setting.name;
        EXPECT_EQ(c.shown().at(10, 50).code, 218) << setting.name;
        // Under 4 minutes the board's minutes are red.
        EXPECT_EQ(c.shownRow(3, 21, 2), " 3") << setting.name;
        EXPECT_EQ(c.shown().at(3, 22).foreground, 4) << setting.name;
        // Centred in the left panel's 34 columns, the half column to the even side.
        EXPECT_EQ(c.shownRow(2, 12, 9), "Ann Smith") << setting.name;
        EXPECT_EQ(c.shownRow(24, 2, 9), "Ann Smith") << setting.name;
        std::vector<std::string> lines = c.traceLines();
        std::string shown = "text 3 45 15 2 0 Make your selection(s)";
        EXPECT_NE(std::find(lines.begin(), lines.end(), shown), lines.end()) << setting.name;
    }
}

// The program's instructions from the game's own file, a key at each page's end: no status
// line is drawn on their pages, though the program asks for it after each prompt.
TEST(RemoteFrontEndSession, InstructionsFromTheGamesFileShowNoStatusLine) {
    test::TempFolder folder;
    test::writeFile("hoplayer.doc",
                    test::readFile(std::string(EHOARDY_GAME_DIR) + "/hoplayer.doc"));
    auto platform = test::scriptedPlatform("key a\nkey a\nkey a\nkey a\nkey a\nkey a\n");
    Caller c(codeSettings[2]);
    platform::Files files(*platform);
    session::Run run(*platform, files, c.frontEnd->parts());
    run.caller.info.setFullName("Ann Smith");
    run.caller.info.minutesLeft = 41;
    c.screens().setUp();
    session::showInstructions(run);
    c.flush("the last page");
    EXPECT_EQ(c.shownRow(24, 28, 26), "Press a key to continue...");
    EXPECT_EQ(c.shownRow(24, 1, 27), std::string(27, ' '));
    EXPECT_EQ(c.shownRow(24, 54, 26), std::string(26, ' '));
    int prompts = 0;
    for (const std::string& line : c.traceLines()) {
        EXPECT_EQ(line.find("Ann Smith"), std::string::npos) << line;
        if (line.rfind("text 24 28 ", 0) == 0) ++prompts;
    }
    EXPECT_EQ(prompts, 6);
}

// The program's high scores of a league of 14 from its player file: a full page, "C", the
// last four, the hall of fame's question answered "N".
TEST(RemoteFrontEndSession, HighScoresOfALeaguePageByPage) {
    for (const Setting& setting :
         {codeSettings[0], Setting{Terminal::plain, CharacterSet::codePage437, "plain"}}) {
        test::TempFolder folder;
        std::string league;
        for (int i = 1; i <= 14; ++i) {
            rules::PlayerRecord r;
            r.name = "Player " + std::to_string(i);
            r.name.resize(rules::PlayerRecord::nameWidth, ' ');
            r.lastDate = "05-13-2026";
            r.monthScore = 1000 * (15 - i);
            r.wonLost = 2 * 512 + 1;
            auto encoded = r.encode();
            league.append(encoded.begin(), encoded.end());
        }
        test::writeFile("hoplayer.dta", league);
        auto platform = test::scriptedPlatform("key C\nkey N\n");
        Caller c(setting);
        platform::Files files(*platform);
        session::Run run(*platform, files, c.frontEnd->parts());
        run.caller.info.setFullName("Ann Smith");
        run.caller.info.minutesLeft = 41;
        run.league.playerCount = 14;
        c.screens().setUp();
        session::showHighScores(run);
        c.flush("after the question");
        if (setting.terminal == Terminal::plain) {
            EXPECT_NE(c.everything.find("Player 14"), std::string::npos) << c.everything;
            EXPECT_TRUE(c.everything.ends_with("View Hall of Fame? (y/N)\r\n")) << c.everything;
            continue;
        }
        EXPECT_EQ(c.shownRow(11, 2, 13), " 11  Player 1") << c.shownRow(11, 1, 40);
        EXPECT_EQ(c.shownRow(14, 2, 13), " 14  Player 1") << c.shownRow(14, 1, 40);
        EXPECT_EQ(c.shownRow(15, 1, 80), std::string(80, ' '));
        EXPECT_EQ(c.shownRow(22, 29, 24), "View Hall of Fame? (y/N)");
        EXPECT_EQ(c.shownRow(24, 2, 9), "Ann Smith");
        int standings = 0;
        for (const std::string& line : c.traceLines())
            if (line.rfind("text ", 0) == 0 && line.find(" Player ") != std::string::npos)
                ++standings;
        EXPECT_EQ(standings, 14);
    }
}

// Every message the board shows is printed, each time it is shown: one drawn over before the
// next send ("Rolling..."), and the same prompt again after a roll; the prompt, drawn last,
// is the last line.
TEST_F(RemoteFrontEndTest, PlainTextPrintsEveryMessageEachTimeItIsShown) {
    Caller c({Terminal::plain, CharacterSet::codePage437, "plain"});
    drawBoard(c, firstFaces);
    c.flush();
    roll(c, rolledFaces);
    EXPECT_EQ(c.flush(),
              "Rolling...\r\n"
              "Turn points 350  Sum 1,600  Delay 2\r\n"
              "1: [6 ]  5    4\r\n2:  3    2    1\r\n3:  6    5    4\r\n"
              "Make your selection(s)\r\n");
    // The computer's comments without a wait between them, and the same one twice.
    for (const char* comment : {"Rolling...", "Thinking...", "My selection.", "My selection."}) {
        c.board().clearMessage();
        c.board().message(comment);
    }
    EXPECT_EQ(c.flush(), "Rolling...\r\nThinking...\r\nMy selection.\r\nMy selection.\r\n");
    // Each printed line is traced once, when it is printed.
    std::vector<std::string> lines = c.traceLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "console Rolling..."), 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "console Make your selection(s)"), 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "console My selection."), 2);
}

// No line is wider than 79 columns: an 80th column wraps, or leaves an empty line, on an
// 80-column terminal.
TEST(PlainText, LinesFitSeventyNineColumns) {
    struct Case {
        const char* what;
        std::string line;
        std::vector<std::string> lines;
    };
    const std::string words = "Rank  Name  Score  Played  " + std::string(60, 'x') + " end";
    const Case cases[] = {
        {"79 columns as they are", std::string(79, 'a'), {std::string(79, 'a')}},
        {"leading blanks give way first",
         std::string(10, ' ') + std::string(75, 'b'),
         {std::string(4, ' ') + std::string(75, 'b')}},
        {"then a break at the last blank that fits",
         words,
         {"Rank  Name  Score  Played", std::string(60, 'x') + " end"}},
        {"a word wider than the line is cut",
         std::string(100, 'c'),
         {std::string(79, 'c'), std::string(21, 'c')}},
        {"an empty line stays", "", {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fittedLines(c.line), c.lines) << c.what;
}

// The board at its widest: a name of 25 characters and every number at the edge of its
// field, each line within 79 columns.
TEST_F(RemoteFrontEndTest, PlainTextBoardAtItsWidestFits) {
    Caller c({Terminal::plain, CharacterSet::codePage437, "plain"});
    session::Board& b = c.board();
    b.open();
    b.background();
    b.playerName("Maximilian Bartholomew Jr");
    b.minutes(32767);
    b.dayCounters({-32768, 32767, std::numeric_limits<int32_t>::min(), 4194303, 511});
    b.daysPlayed(-32768);
    b.scores(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min());
    b.points(std::numeric_limits<int32_t>::min());
    b.turnLabel(" Your Turn ");
    b.sumBox();
    b.sum(std::numeric_limits<int32_t>::min());
    b.delayIndicator(4);
    b.clearMessage();
    b.message("Quit, forfeit game and $10,000 points? (y/N)");
    std::string sent = c.flush();
    std::istringstream lines(sent);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        ASSERT_TRUE(line.ends_with("\r")) << line;
        EXPECT_LE(line.size() - 1, 79u) << line;
    }
    EXPECT_GE(count, 10) << sent;
    EXPECT_NE(sent.find("Month score -2,147,483,648 - Won / lost 4194303 / 511"), std::string::npos)
        << sent;
}

TEST(PlainText, DiceAndLineBytes) {
    struct DieCase {
        DieShown die;
        bool chosen;
        const char* text;
    };
    // Each text has four characters: the bracket or a blank, the face, the mark of a selected die
    // or a blank, and the closing bracket or a blank. The equal width keeps the dice in columns
    // whichever one is chosen. A die set aside shows a dot in place of its number.
    const DieCase dice[] = {
        {{DieLook::normal, 4}, false, " 4  "},      {{DieLook::normal, 4}, true, "[4 ]"},
        {{DieLook::highlighted, 5}, false, " 5* "}, {{DieLook::highlighted, 5}, true, "[5*]"},
        {{DieLook::erased, 0}, false, " .  "},      {{DieLook::erased, 0}, true, "[. ]"},
    };
    for (const DieCase& d : dice)
        EXPECT_EQ(plainDie(d.die, d.chosen), d.text) << d.text;
    struct LineCase {
        std::string line;
        CharacterSet characters;
        std::string bytes;
    };
    const LineCase lines[] = {
        {"Play again? (Y/n)", CharacterSet::codePage437, "Play again? (Y/n)\r\n"},
        {"", CharacterSet::utf8, "\r\n"},
        // A name in code page 437: as it is, or in UTF-8.
        {"Ren\x82", CharacterSet::codePage437, "Ren\x82\r\n"},
        {"Ren\x82", CharacterSet::utf8, "Ren\xC3\xA9\r\n"},
        // Control codes never reach the line: escape, ^V, ^L, ^Y, bell as look-alikes.
        {"a\x1b\x16\x0c\x19\x07z", CharacterSet::codePage437,
         std::string("a") + static_cast<char>(printableCode(27)) +
             static_cast<char>(printableCode(22)) + static_cast<char>(printableCode(12)) +
             static_cast<char>(printableCode(25)) + static_cast<char>(249) + "z\r\n"},
    };
    for (const LineCase& l : lines) {
        std::string bytes = plainBytes(l.line, l.characters);
        // Both sides are compared in their readable form, so that a failure does not print control
        // codes to the console.
        EXPECT_EQ(test::shownBytes(bytes), test::shownBytes(l.bytes)) << l.line;
        // The carriage return and line feed at the end are the two control codes allowed, so they
        // are cut off before the check. The cast matters: as a signed char, 0x82 would be negative
        // and fail although it is a letter.
        for (char c : bytes.substr(0, bytes.size() - 2))
            EXPECT_GE(static_cast<uint8_t>(c), 32) << test::shownBytes(l.line);
    }
}

// A click's meaning on the caller's board: the key help's words of rows 13 to 15 where the look
// puts them, the delay's arrows, a die's face; nothing between them.
TEST(BoardClicks, TheKeyHelpsWordsTheArrowsAndTheDice) {
    struct Case {
        int row, column;
        std::optional<std::string> key;
        std::optional<rules::Place> die;
    };
    const Case cases[] = {
        {13, 10, "\r", {}},
        {13, 21, "\r", {}},
        {13, 22, {}, {}},
        {13, 23, "A", {}},
        {13, 27, "A", {}},
        {13, 28, {}, {}},
        {14, 10, "E", {}},
        {14, 17, "E", {}},
        {14, 18, {}, {}},
        {14, 22, "H", {}},
        {14, 27, "H", {}},
        {15, 10, "R", {}},
        {15, 17, "R", {}},
        {15, 18, {}, {}},
        {15, 19, "Q", {}},
        {15, 24, "Q", {}},
        {15, 3, {}, {}},
        {16, 3, {}, {}},
        {18, 18, {}, {}},
        {21, 67, "<", {}},
        {21, 73, ">", {}},
        {21, 68, {}, {}},
        {7, 39, {}, rules::Place{1, 1}},
        {9, 45, {}, rules::Place{1, 1}},
        {10, 39, {}, {}},
        {8, 46, {}, {}},
        {11, 51, {}, rules::Place{2, 2}},
        {17, 69, {}, rules::Place{3, 3}},
        {15, 63, {}, rules::Place{3, 3}},
        {1, 1, {}, {}},
    };
    for (const Case& c : cases) {
        rules::Click click = clickAt(c.row, c.column);
        std::string where = std::to_string(c.row) + "," + std::to_string(c.column);
        EXPECT_EQ(click.areaKey, c.key) << where;
        EXPECT_EQ(click.die.has_value(), c.die.has_value()) << where;
        if (click.die && c.die) {
            EXPECT_EQ(click.die->row, c.die->row) << where;
            EXPECT_EQ(click.die->column, c.die->column) << where;
        }
    }
}

// The terminal's mouse as the pointer: there once the line gives one, off at a game's start
// until the caller has switched its reports on, switched by Alt+M, a click by its cell.
TEST(RemotePointer, TheTerminalsMouse) {
    bool on = false;
    std::vector<bool> switches;
    platform::MouseReading at{8, 42, 1};
    TerminalMouseLine line;
    line.read = [&] { return at; };
    line.switchReports = [&](bool to) {
        switches.push_back(to);
        on = to;
    };
    line.reportsOn = [&] { return on; };
    RemotePointer pointer(line);
    EXPECT_TRUE(pointer.reset());
    EXPECT_FALSE(pointer.onAtStart());
    pointer.switched(true);
    EXPECT_TRUE(pointer.onAtStart());  // switched on in an earlier game, it stays on
    session::PointerReading reading = pointer.read();
    EXPECT_EQ(reading.buttons, 1);
    ASSERT_TRUE(reading.click.die.has_value());
    EXPECT_EQ(reading.click.die->column, 1);
    at = {15, 12, 0};
    EXPECT_EQ(pointer.read().click.areaKey, "R");
    pointer.switched(false);
    EXPECT_EQ(switches, (std::vector<bool>{true, false}));
    // A terminal of plain text has no cells to click: no pointer, whatever the line gives.
    Caller plain({Terminal::plain, CharacterSet::codePage437, "plain"},
                 CallerLineTerminal{line, nullptr});
    EXPECT_FALSE(plain.frontEnd->parts().pointer.reset());
    Caller ansi({Terminal::ansi, CharacterSet::codePage437, "ANSI"},
                CallerLineTerminal{line, nullptr});
    EXPECT_TRUE(ansi.frontEnd->parts().pointer.reset());
}

// A terminal smaller than 80 by 24 is told so in one line at the top, at each whole screen and
// each change of its size; one of the game's size, or of no size known, is told nothing.
TEST_F(RemoteFrontEndTest, ASmallTerminalIsToldTheSizeTheGameNeeds) {
    std::optional<platform::line::TerminalSize> size = platform::line::TerminalSize{70, 20};
    const std::string notice = "This game needs 80x24; your screen is 70x20.";
    for (const Setting& setting :
         {codeSettings[0], codeSettings[2],
          Setting{Terminal::plain, CharacterSet::codePage437, "plain text"}}) {
        size = platform::line::TerminalSize{70, 20};
        Caller c(setting, CallerLineTerminal{{}, [&] { return size; }});
        drawBoard(c, firstFaces);
        std::string whole = c.flush("a small screen");
        EXPECT_NE(whole.find(notice), std::string::npos) << setting.name;
        if (c.terminal) {
            EXPECT_EQ(c.shownRow(1, 1, notice.size()), notice) << setting.name;
            EXPECT_EQ(c.shown().at(1, static_cast<int>(notice.size()) + 1).code, ' ');
        }
        // Told once: a roll's update says nothing more and leaves the notice where it is.
        roll(c, rolledFaces);
        EXPECT_EQ(c.flush("a roll").find(notice), std::string::npos) << setting.name;
        if (c.terminal) {
            EXPECT_EQ(c.shownRow(1, 1, notice.size()), notice) << setting.name;
        }
        // The caller's "R": told again.
        c.noticeShown = false;
        drawBoard(c, rolledFaces);
        EXPECT_NE(c.flush("redraw").find(notice), std::string::npos) << setting.name;
        // The window made larger, then smaller again at once.
        size = platform::line::TerminalSize{80, 24};
        EXPECT_EQ(c.flush("80x24").find("This game needs"), std::string::npos) << setting.name;
        c.noticeShown = false;
        drawBoard(c, rolledFaces);
        EXPECT_EQ(c.flush("80x24 redraw").find("This game needs"), std::string::npos);
        size = platform::line::TerminalSize{132, 20};
        EXPECT_NE(c.flush("132x20").find("This game needs 80x24; your screen is 132x20."),
                  std::string::npos)
            << setting.name;
        size = std::nullopt;
        c.noticeShown = false;
        drawBoard(c, firstFaces);
        EXPECT_EQ(c.flush("no size").find("This game needs"), std::string::npos) << setting.name;
        auto lines = c.traceLines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "console " + notice), 2) << setting.name;
    }
}

TEST(RemoteFrontEnd, HasNoPointer) {
    platform::Trace trace;
    auto frontEnd = makeRemoteFrontEnd({}, nullptr, trace);
    session::Pointer& pointer = frontEnd->parts().pointer;
    EXPECT_FALSE(pointer.reset());
    session::PointerReading reading = pointer.read();
    EXPECT_EQ(reading.buttons, 0);
    EXPECT_FALSE(reading.click.die.has_value());
    EXPECT_FALSE(reading.click.areaKey.has_value());
}

}  // namespace
}  // namespace ehoardy::remote
