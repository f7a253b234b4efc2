// The bytes sent to the caller: applied by a strict ANSI or AVATAR terminal they give the
// screen wanted after any sequence of screens, with the shortest moves, colours only when
// they change, repeats and line clears; and what a board and a roll cost in bytes.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "remote/TerminalEncoder.h"
#include "rules/TerminalCodes.h"
#include "shared/CodePage437.h"
#include "support/ByteText.h"
#include "support/TerminalDecoders.h"

namespace ehoardy::remote {
namespace {

using test::AnsiTerminal;
using test::AvatarTerminal;
using test::bytesOf;
using test::DecodedTerminal;
using test::shownBytes;

struct Setting {
    Emulation emulation;
    CharacterSet characters;
    const char* name;
};
const Setting settings[] = {
    {Emulation::ansi, CharacterSet::codePage437, "ANSI, code page 437"},
    {Emulation::ansi, CharacterSet::utf8, "ANSI, UTF-8"},
    {Emulation::avatar, CharacterSet::codePage437, "AVATAR, code page 437"},
    {Emulation::avatar, CharacterSet::utf8, "AVATAR, UTF-8"},
    {Emulation::ansi, CharacterSet::ascii, "ANSI, ASCII"},
    {Emulation::avatar, CharacterSet::ascii, "AVATAR, ASCII"},
};

// Empty when the terminal shows the screen wanted (the last cell is never sent), else the
// first cell that differs.
std::string difference(const TerminalEncoder& encoder, const CellScreen& wanted,
                       const CellScreen& decoded) {
    for (int row = 1; row <= 25; ++row)
        for (int column = 1; column <= 80; ++column) {
            if (row == 25 && column == 80) continue;
            Cell want = encoder.sentForm(wanted.at(row, column));
            Cell got = decoded.at(row, column);
            if (!looksSame(want, got))
                return "row " + std::to_string(row) + " column " + std::to_string(column) +
                       ": wanted " + std::to_string(want.code) + " in " +
                       std::to_string(want.foreground) + "/" + std::to_string(want.background) +
                       ", shown " + std::to_string(got.code) + " in " +
                       std::to_string(got.foreground) + "/" + std::to_string(got.background);
            if (!looksSame(encoder.shown().at(row, column), got))
                return "the encoder's idea of the screen differs at row " + std::to_string(row) +
                       " column " + std::to_string(column);
        }
    return {};
}

// An encoder and the strict terminal of its caller, which starts with something on the screen
// that the first update must clear.
struct Caller {
    explicit Caller(const Setting& s) : setting(s), encoder(s.emulation, s.characters) {
        if (s.emulation == Emulation::ansi)
            terminal = std::make_unique<AnsiTerminal>(s.characters);
        else
            terminal = std::make_unique<AvatarTerminal>(s.characters);
        terminal->screen().fill(1, 1, 25, 80, 'X', 5, 1);
    }

    // Sends the screen, applies the bytes, checks what the terminal shows; gives the bytes.
    std::string send(const CellScreen& wanted, const std::string& context = "") {
        std::string bytes = encoder.update(wanted);
        terminal->apply(bytes);
        for (const auto& fault : terminal->faults())
            ADD_FAILURE() << setting.name << context << ": " << fault;
        EXPECT_EQ(difference(encoder, wanted, terminal->screen()), "") << setting.name << context;
        return bytes;
    }

    Setting setting;
    TerminalEncoder encoder;
    std::unique_ptr<DecodedTerminal> terminal;
};

TEST(TerminalEncoder, ShortestMovesAndColoursOnlyWhenTheyChange) {
    struct Step {
        const char* what;
        int row, column;
        std::string text;
        int foreground, background;
        std::string bytes;  // of the update after the put
    };
    const std::string csi = "\x1b[";
    const Step ansiSteps[] = {
        {"nothing changed", 1, 1, "", 7, 0, ""},
        {"home", 1, 1, "A", 7, 0, csi + "HA"},
        {"the blank between written again", 1, 3, "B", 7, 0, " B"},
        {"next line: CR LF", 2, 1, "C", 7, 0, "\r\nC"},
        {"far: absolute", 20, 40, "D", 7, 0, csi + "20;40HD"},
        {"bright yellow: brightness and colour", 20, 41, "E", 14, 0, csi + "1;33mE"},
        {"back to light grey needs a reset", 20, 42, "F", 7, 0, csi + "0;37;40mF"},
        {"same colours: no code", 20, 43, "G", 7, 0, "G"},
        {"background only", 20, 44, "H", 7, 4, csi + "41mH"},
        {"back one: BS", 20, 44, "I", 7, 4, "\bI"},
        {"up one", 19, 45, "J", 7, 4, csi + "AJ"},
        {"to column 1 of the row: CR", 19, 1, "K", 7, 4, "\rK"},
        {"bright background sent dim", 19, 2, "L", 7, 12, "L"},
        {"row 25 column 80 is never written", 25, 80, "M", 7, 0, ""},
    };
    const Step avatarSteps[] = {
        {"home, colours unknown after the clear", 1, 1, "A", 7, 0,
         bytesOf({22, 8, 1, 1, 22, 1, 7}) + "A"},
        {"a run: repeat", 3, 1, std::string(10, '='), 7, 0, bytesOf({22, 8, 3, 1, 25, '=', 10})},
        {"short run: written out", 4, 1, "===", 7, 0, "\r\n==="},
        {"colour", 4, 4, "x", 15, 1, bytesOf({22, 1, 0x1f}) + "x"},
        {"right one", 4, 6, "y", 15, 1, bytesOf({22, 6}) + "y"},
        {"right three: absolute is shorter", 4, 10, "z", 15, 1, bytesOf({22, 8, 4, 10}) + "z"},
    };
    for (const auto& [steps, count, setting] :
         {std::tuple{ansiSteps, std::size(ansiSteps), settings[0]},
          std::tuple{avatarSteps, std::size(avatarSteps), settings[2]}}) {
        Caller caller(setting);
        CellScreen wanted;
        caller.send(wanted);
        for (size_t i = 0; i < count; ++i) {
            const Step& s = steps[i];
            wanted.put(s.row, s.column, s.text, s.foreground, s.background);
            EXPECT_EQ(shownBytes(caller.send(wanted, s.what)), shownBytes(s.bytes))
                << setting.name << ": " << s.what;
        }
    }
}

TEST(TerminalEncoder, FirstUpdateAndRedrawClearFirst) {
    for (const auto& setting : settings) {
        Caller caller(setting);
        CellScreen wanted;
        wanted.put(3, 5, "Hoardy", 14, 1);
        std::string first = caller.send(wanted);
        EXPECT_EQ(caller.encoder.update(wanted), "") << setting.name;
        // Line noise garbles the caller's screen; "R" puts it right.
        caller.terminal->screen().fill(1, 1, 25, 80, '#', 2, 3);
        caller.encoder.redrawAll();
        EXPECT_EQ(caller.send(wanted), first) << setting.name;
    }
}

// The session's last bytes: the colours put back, the cursor on a line of its own below the
// lowest row that shows anything (a coloured blank counts), the line end last.
TEST(TerminalEncoder, ClosingPutsTheColoursBackAndEndsTheLineBelowTheScreen) {
    struct Case {
        const char* what;
        int row;  // of the one text; 0: an empty screen
        int background;
        std::string ansi, avatar;
    };
    const std::string csi = "\x1b[";
    const Case cases[] = {
        {"the status line", 24, 1, csi + "0m" + csi + "24H\r\n",
         bytesOf({22, 1, 7, 22, 8, 24, 1, 13, 10})},
        {"a farewell's row", 6, 0, csi + "0m" + csi + "6H\r\n",
         bytesOf({22, 1, 7, 22, 8, 6, 1, 13, 10})},
        {"an empty screen", 0, 0, csi + "0m" + csi + "H", bytesOf({22, 1, 7, 22, 8, 1, 1})},
    };
    for (const Case& c : cases)
        for (const Setting& setting : {settings[0], settings[2]}) {
            Caller caller(setting);
            CellScreen wanted;
            if (c.row != 0) wanted.put(c.row, 30, "  ", 15, c.background);
            if (c.row != 0 && c.background == 0) wanted.put(c.row, 30, "Bye", 15, 0);
            caller.send(wanted);
            std::string closing = caller.encoder.closing();
            EXPECT_EQ(shownBytes(closing),
                      shownBytes(setting.emulation == Emulation::ansi ? c.ansi : c.avatar))
                << setting.name << ": " << c.what;
            // The terminal takes it with no fault: the last line end may go into row 25.
            caller.terminal->apply(closing);
            EXPECT_TRUE(caller.terminal->faults().empty()) << setting.name << ": " << c.what;
            EXPECT_EQ(caller.terminal->foreground(), 7) << setting.name << ": " << c.what;
            EXPECT_EQ(caller.terminal->background(), 0) << setting.name << ": " << c.what;
        }
}

TEST(TerminalEncoder, BlankRestOfALineIsOneClear) {
    for (const auto& setting : settings) {
        Caller caller(setting);
        CellScreen wanted;
        wanted.put(22, 1, "The computer holds on 650 points and passes the dice.", 11, 0);
        caller.send(wanted);
        wanted.fill(22, 1, 22, 80, ' ', 11, 0);
        std::string bytes = caller.send(wanted);
        EXPECT_LE(bytes.size(), 8u) << setting.name << ": " << shownBytes(bytes);
    }
}

TEST(TerminalEncoder, BlankLastRowIsNeverVisited) {
    // On a 24-row terminal a move to row 25 lands on row 24, the status line.
    for (const auto& setting : settings) {
        Caller caller(setting);
        CellScreen wanted;
        wanted.fill(1, 1, 24, 80, ' ', 15, 1);
        wanted.put(24, 1, " Ann Smith   Hoardy 1.2 ", 0, 7);
        caller.send(wanted);
        caller.encoder.redrawAll();
        caller.send(wanted);
        wanted.put(24, 70, "41 minutes", 0, 7);
        caller.send(wanted);
        EXPECT_EQ(caller.terminal->lowestRow(), 24) << setting.name;
    }
}

TEST(TerminalEncoder, EveryCodeArrivesAsItsGlyphAndNoControlCodeGoesRaw) {
    for (const auto& setting : settings) {
        Caller caller(setting);
        CellScreen wanted;
        for (int code = 0; code < 256; ++code)
            wanted.set(1 + code / 64, 1 + code % 64,
                       Cell{static_cast<uint8_t>(code), static_cast<uint8_t>(code % 16), 0});
        caller.send(wanted);
        if (setting.characters != CharacterSet::utf8) continue;
        for (int code = 1; code < 256; ++code) {
            if (isBlank(static_cast<uint8_t>(code))) continue;
            EXPECT_EQ(caller.terminal->screen().at(1 + code / 64, 1 + code % 64).code, code)
                << setting.name << ": code " << code;
        }
    }
}

// ASCII: every code of the screen as its 7-bit look-alike, no byte above 127 on the line.
TEST(TerminalEncoder, AsciiSendsSevenBitsAlone) {
    for (const auto& setting : settings) {
        if (setting.characters != CharacterSet::ascii) continue;
        Caller caller(setting);
        CellScreen wanted;
        for (int code = 0; code < 256; ++code)
            wanted.set(1 + code / 64, 1 + code % 64,
                       Cell{static_cast<uint8_t>(code), static_cast<uint8_t>(code % 16), 0});
        std::string bytes = caller.send(wanted);
        for (char c : bytes)
            EXPECT_LT(static_cast<unsigned char>(c), 128) << setting.name;
        for (int code = 0; code < 256; ++code)
            EXPECT_EQ(caller.terminal->screen().at(1 + code / 64, 1 + code % 64).code,
                      code == 0 ? ' ' : asciiOf(static_cast<uint8_t>(code)))
                << setting.name << ": code " << code;
        std::string notice = caller.encoder.notice(24, "Waiting \xcd\xfe\x07");
        EXPECT_EQ(notice.substr(notice.size() - 11), "Waiting -o.") << setting.name;
    }
}

TEST(TerminalEncoder, AnsiColoursAreTheBulletinsColours) {
    for (int bright = 0; bright <= 1; ++bright)
        for (int foreground = 0; foreground < 8; ++foreground)
            for (int background = 0; background < 8; ++background) {
                AnsiTerminal terminal(CharacterSet::codePage437);
                terminal.apply(rules::colorCodeOf(1, bright, foreground, background, 0));
                EXPECT_EQ(terminal.foreground(), foreground + 8 * bright);
                EXPECT_EQ(terminal.background(), background);
                EXPECT_TRUE(terminal.faults().empty());
            }
}

// Random screens one after another, and now and then a redraw of a garbled screen.
TEST(TerminalEncoder, AnySequenceOfScreensArrivesWhole) {
    // One literal of its whole length: a pool put together with + would end at the NUL.
    using namespace std::string_view_literals;
    constexpr std::string_view pool =
        "ab Z9.:\x07\x0a\x0d\x1b\x16\x19\x0c\x00\x7f\xff\xcd\xba\xc9\xbb\xfe\xf9\xdb\xb0"sv;
    for (const auto& setting : settings) {
        std::mt19937 random(20260514);
        auto pick = [&](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        Caller caller(setting);
        CellScreen wanted;
        for (int step = 0; step < 400; ++step) {
            int action = pick(0, 99);
            if (action < 40) {
                std::string text;
                for (int n = pick(1, 24); n > 0; --n)
                    text += pool[static_cast<size_t>(pick(0, static_cast<int>(pool.size()) - 1))];
                wanted.put(pick(1, 25), pick(-3, 80), text, pick(0, 15), pick(0, 15));
            } else if (action < 55) {
                int top = pick(1, 25), left = pick(1, 80);
                wanted.fill(top, left, pick(top, 27), pick(left, 82),
                            static_cast<uint8_t>(pool[static_cast<size_t>(pick(0, 8))]),
                            pick(0, 15), pick(0, 15));
            } else if (action < 65) {
                int row = pick(1, 25);
                wanted.fill(row, pick(1, 80), row, 80, ' ', pick(0, 15), pick(0, 1) * pick(0, 15));
            } else if (action < 70) {
                wanted.clear();
            } else if (action < 75) {
                caller.terminal->screen().fill(pick(1, 25), 1, 25, 80, '#', 2, 3);
                caller.encoder.redrawAll();
            } else if (action < 90) {
                for (int n = pick(1, 6); n > 0; --n)
                    wanted.set(
                        pick(1, 25), pick(1, 80),
                        Cell{static_cast<uint8_t>(pick(0, 255)), static_cast<uint8_t>(pick(0, 15)),
                             static_cast<uint8_t>(pick(0, 15))});
            }
            caller.send(wanted, ", step " + std::to_string(step));
            if (::testing::Test::HasFailure()) return;
        }
    }
}

// A screen like the board: a frame, labels, nine dice of 7 by 3 cells, the message line and
// the status line on row 24.
void drawDie(CellScreen& screen, int top, int left, int face) {
    static const char* const pips[6] = {"    o    ", "o       o", "o   o   o",
                                        "o o   o o", "o o o o o", "o oo oo o"};
    screen.fill(top, left, top + 2, left + 6, ' ', 0, 7);
    for (int i = 0; i < 9; ++i)
        if (pips[face - 1][i] == 'o')
            screen.set(top + i / 3, left + 1 + 2 * (i % 3), Cell{254, 0, 7});
}

void drawBoard(CellScreen& screen, const std::vector<int>& faces, int turnPoints,
               const std::string& message) {
    screen.clear();
    screen.fill(1, 1, 23, 80, ' ', 15, 1);
    screen.fill(1, 1, 1, 80, 205, 11, 1);
    screen.fill(23, 1, 23, 80, 205, 11, 1);
    screen.fill(2, 1, 22, 1, 186, 11, 1);
    screen.fill(2, 80, 22, 80, 186, 11, 1);
    screen.put(3, 4, "Player: Ann Smith", 14, 1);
    screen.put(4, 4, "Minutes left:  42     Games today: 1 of 3", 15, 1);
    screen.put(6, 50, "Your score      1,250", 15, 1);
    screen.put(7, 50, "Computer        1,900", 15, 1);
    screen.put(9, 50, "Turn points  " + std::to_string(turnPoints), 14, 1);
    for (int i = 0; i < 9; ++i)
        drawDie(screen, 6 + 5 * (i / 3), 8 + 10 * (i % 3), faces[static_cast<size_t>(i)]);
    screen.put(21, 4, message, 11, 1);
    screen.put(24, 1, " Ann Smith   Hoardy 1.2   42 minutes left", 0, 7);
}

TEST(TerminalEncoder, BytesOfABoardAndOfARoll) {
    const std::vector<int> before = {1, 2, 3, 4, 5, 6, 1, 2, 3};
    const std::vector<int> after = {6, 5, 4, 3, 2, 1, 6, 5, 4};
    CellScreen board, rolled, busy;
    drawBoard(board, before, 0, "Press Space to roll the dice.");
    drawBoard(rolled, after, 350, "Select the dice to set aside.");
    std::mt19937 random(7);
    for (int row = 1; row <= 24; ++row)
        for (int column = 1; column <= 80; ++column)
            busy.set(row, column,
                     Cell{static_cast<uint8_t>(33 + random() % 90),
                          static_cast<uint8_t>(random() % 16), static_cast<uint8_t>(random() % 8)});
    for (const auto& setting : settings) {
        Caller caller(setting);
        size_t boardBytes = caller.send(board).size();
        size_t rollBytes = caller.send(rolled).size();
        caller.encoder.redrawAll();
        size_t busyBytes = caller.send(busy).size();
        std::cout << setting.name << ": whole board " << boardBytes << " bytes, a roll's update "
                  << rollBytes << " bytes, a full 80x24 screen of mixed colours " << busyBytes
                  << " bytes\n";
        EXPECT_LE(rollBytes, 800u) << setting.name;
        EXPECT_LT(boardBytes, 3000u) << setting.name;
    }
}

}  // namespace
}  // namespace ehoardy::remote
