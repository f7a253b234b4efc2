// The caller's terminal in whole runs of the remote edition, in the scripted mode with the
// bytes a terminal sends: each character set's bytes through a whole game, a screen smaller
// than the game's told so, the arrows moving the keyboard selection on the board, and the
// terminal's mouse switched on with Alt+M, clicking a die and "[R]edraw", and switched off at
// every end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/line/MouseReports.h"
#include "scripted/ScriptedRun.h"
#include "shared/Utf8.h"
#include "support/CallerFiles.h"
#include "support/GameScripts.h"
#include "support/TerminalDecoders.h"

namespace ehoardy::test {
namespace {

namespace fs = std::filesystem;

RunOptions remote() {
    RunOptions options;
    options.program = HOARDY_BINARY;
    return options;
}

std::string recorded(const std::string& file) {
    std::ifstream in(fs::path(EHOARDY_REGRESSION_CASES) / "remote_game" / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The recorded case of a whole game on a caller's terminal: its folder and its script, without
// its shots.
std::string wholeGame(const GameFolder& folder) {
    for (const char* file : {"hoconfig.dta", "hoplayer.dta", "hoardy.hof", "horemote.dta"})
        folder.write(file, recorded(std::string("start/") + file));
    std::string script = recorded("script");
    std::string kept;
    for (size_t at = 0; at < script.size();) {
        size_t end = script.find('\n', at);
        std::string line = script.substr(at, end - at);
        if (line.rfind("shot ", 0) != 0) kept += line + "\n";
        at = end == std::string::npos ? script.size() : end + 1;
    }
    return kept;
}

const std::string onBytes(platform::line::mouseReportsOnBytes);
const std::string offBytes(platform::line::mouseReportsOffBytes);

// A `bytes` line of the script for the text's bytes.
std::string bytesLine(const std::string& text) {
    std::string line = "bytes";
    for (char c : text)
        line += " " + std::to_string(static_cast<unsigned char>(c));
    return line + "\n";
}

// A click of the left button at a cell as xterm reports it in SGR form: pressed, released.
std::string clickAt(int row, int column) {
    std::string at = std::to_string(column) + ";" + std::to_string(row);
    return bytesLine("\x1b[<0;" + at + "M\x1b[<0;" + at + "m");
}

// The texts drawn, in order: what the caller's screen shows of the game's values.
std::vector<std::string> texts(const RunResult& run) {
    return run.lines("text ");
}

const std::string toTheBoard =
    "until Select:\ndraw 0.9\nkey 1\ndice 1 2 5 3 1 4 6 2 3\nuntil Make your selection(s)\n";

// A whole game in each character set: code page 437 as ever (its box-drawing bytes), UTF-8
// that a strict reader takes whole, ASCII with no byte above 127 at all. The set comes from
// the drop file (handed over) or from the sysop's HOARDY_CHARSET.
TEST(CallerTerminal, EachCharacterSetsBytesThroughAWholeGame) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> environment;
        remote::CharacterSet characters;
    };
    const Case cases[] = {
        {"code page 437", {}, remote::CharacterSet::codePage437},
        {"UTF-8 from the drop file",
         {{"HOARDY_CALLER_CHARSET", "utf-8"}},
         remote::CharacterSet::utf8},
        {"ASCII from the drop file",
         {{"HOARDY_CALLER_CHARSET", "ascii"}},
         remote::CharacterSet::ascii},
        {"ASCII the sysop's",
         {{"HOARDY_CHARSET", "ascii"}, {"HOARDY_CALLER_CHARSET", "utf-8"}},
         remote::CharacterSet::ascii},
    };
    for (const Case& c : cases) {
        GameFolder folder;
        RunResult run = folder.run({}, wholeGame(folder), c.environment, remote());
        ASSERT_EQ(run.exitCode, 0) << c.what << run.err;
        EXPECT_GE(run.findPart("Thanks for playing, "), 0) << c.what;
        AnsiTerminal terminal(c.characters);
        terminal.apply(run.out);
        EXPECT_TRUE(terminal.faults().empty())
            << c.what << ": " << (terminal.faults().empty() ? "" : terminal.faults()[0]);
        size_t high = 0;
        for (unsigned char byte : run.out)
            if (byte >= 128) ++high;
        switch (c.characters) {
            case remote::CharacterSet::codePage437:
                EXPECT_NE(run.out.find("\xcd\xcd\xcd"), std::string::npos) << c.what;
                EXPECT_FALSE(decodeUtf8(run.out)) << c.what;
                break;
            case remote::CharacterSet::utf8:
                EXPECT_TRUE(decodeUtf8(run.out)) << c.what;
                EXPECT_NE(run.out.find("\xe2\x95\x90\xe2\x95\x90"), std::string::npos) << c.what;
                break;
            case remote::CharacterSet::ascii:
                EXPECT_EQ(high, 0u) << c.what;
                EXPECT_NE(run.out.find("---"), std::string::npos) << c.what;
                break;
        }
    }
}

// The drop file's character set reaches the remote edition through the hand-off: a
// BBSDEV.DRP of a standard-I/O caller in US-ASCII plays in 7 bits.
TEST(CallerTerminal, TheDropFilesCharacterSetCrossesTheHandOff) {
    GameFolder folder;
    folder.addRemoteEdition();
    folder.write("BBSDEV.DRP", bbsDevDrp("stdio", "", "US-ASCII"));
    RunResult run = folder.run({"BBSDEV.DRP"}, toTheBoard + "key 6\nhangup\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.has("exec ./hoardy"));
    EXPECT_TRUE(run.has("text 3 45 15 2 0 Make your selection(s)"));
    for (unsigned char byte : run.out)
        EXPECT_LT(byte, 128);
    EXPECT_NE(run.out.find("o"), std::string::npos);
}

// A terminal smaller than the game's screens, as the drop file gave its size: told in one line
// at the top at each whole screen, and the game plays on.
TEST(CallerTerminal, ASmallScreenIsToldTheSizeTheGameNeeds) {
    GameFolder folder;
    folder.write("horemote.dta", handOffFile());
    RunResult run = folder.run({}, toTheBoard + "key R\nkey 4\nhangup\n",
                               {{"HOARDY_CALLER_SIZE", "70x20"}}, remote());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string notice = "console This game needs 80x24; your screen is 70x20.";
    // The title, the board, the board again after R.
    EXPECT_EQ(run.lines(notice).size(), 3u);
    EXPECT_NE(run.out.find("This game needs 80x24; your screen is 70x20."), std::string::npos);
    EXPECT_EQ(run.lines("key ").back(), "key 4");
    for (const char* size : {"80x24", "132x50"}) {
        GameFolder large;
        large.write("horemote.dta", handOffFile());
        RunResult big =
            large.run({}, toTheBoard + "hangup\n", {{"HOARDY_CALLER_SIZE", size}}, remote());
        EXPECT_TRUE(big.lines("console This game needs").empty()) << size;
    }
}

// On the caller's board the cursor keys move the keyboard selection as the keypad's 8, 2, 4
// and 6 do: every text the runs draw is the same. At the console they move nothing.
TEST(CallerTerminal, ArrowsMoveTheSelectionAsTheKeypadDoes) {
    struct Case {
        const char* arrows;
        const char* keypad;
    };
    const Case cases[] = {
        {"Right Space", "6 Space"},
        {"Down Down Space", "2 2 Space"},
        {"Left Space Up Space", "4 Space 8 Space"},
        {"Right Right Right Down Space", "6 6 6 2 Space"},
    };
    for (const Case& c : cases) {
        auto run = [&](const char* keys) {
            GameFolder folder;
            folder.write("horemote.dta", handOffFile());
            return folder.run({}, toTheBoard + "key " + keys + "\nhangup\n", {}, remote());
        };
        RunResult arrows = run(c.arrows);
        RunResult keypad = run(c.keypad);
        ASSERT_EQ(arrows.exitCode, 0) << arrows.err;
        EXPECT_EQ(texts(arrows), texts(keypad)) << c.arrows;
        // The frame stands where the keypad put it.
        AnsiTerminal byArrows(remote::CharacterSet::codePage437);
        AnsiTerminal byKeypad(remote::CharacterSet::codePage437);
        byArrows.apply(arrows.out);
        byKeypad.apply(keypad.out);
        for (int row = 1; row <= 24; ++row)
            for (int column = 1; column <= 80; ++column)
                ASSERT_EQ(byArrows.screen().at(row, column).code,
                          byKeypad.screen().at(row, column).code)
                    << c.arrows << " at " << row << "," << column;
    }
    // The frame moved: after Right it is round the second die (its corner at row 6, column 50).
    GameFolder folder;
    folder.write("horemote.dta", handOffFile());
    RunResult right = folder.run({}, toTheBoard + "key Right\nhangup\n", {}, remote());
    AnsiTerminal shown(remote::CharacterSet::codePage437);
    shown.apply(right.out);
    EXPECT_EQ(shown.screen().at(6, 50).code, 218);
    EXPECT_NE(shown.screen().at(6, 38).code, 218);
    // The console: the cursor keys are not the keypad's.
    std::string local = "type Ann\n" + toTheBoard;
    GameFolder console;
    RunResult byArrow = console.run({"LOCAL"}, local + "key Right Space\n");
    GameFolder plain;
    RunResult bySpace = plain.run({"LOCAL"}, local + "key Space\n");
    std::vector<std::string> arrowTexts = texts(byArrow), spaceTexts = texts(bySpace);
    EXPECT_EQ(std::vector<std::string>(arrowTexts.begin(), arrowTexts.end()),
              std::vector<std::string>(spaceTexts.begin(), spaceTexts.end()));
}

// The terminal's mouse: Alt+M switches its reports on (xterm's button-event mode with SGR
// coordinates); a click on a die does what "5" on it does, a click on "[R]edraw" redraws;
// Alt+M again switches them off, and every end does. Never on by itself: without Alt+M a
// report moves nothing.
TEST(CallerTerminal, TheMouseOnTheCallersTerminal) {
    auto run = [](const std::string& keys) {
        GameFolder folder;
        folder.write("horemote.dta", handOffFile());
        return folder.run({}, toTheBoard + keys, {}, remote());
    };
    // Die (1,2), its face at rows 7 to 9 and columns 51 to 57, clicked in its middle.
    RunResult clicked = run("key Alt+M\n" + clickAt(8, 54) + "wait 1\nhangup\n");
    RunResult typed = run("key 6 5\nhangup\n");
    RunResult untouched = run("key Alt+M\nhangup\n");
    ASSERT_EQ(clicked.exitCode, 0) << clicked.err;
    EXPECT_EQ(clicked.lines("key "), (std::vector<std::string>{"key 1", "key <0><50>", "key 5"}));
    EXPECT_EQ(texts(clicked), texts(typed));  // the die picked, its points shown
    EXPECT_NE(texts(clicked), texts(untouched));
    size_t on = clicked.out.find(onBytes);
    ASSERT_NE(on, std::string::npos);
    // Off at the end, after the line dropped, and nothing switched on after it.
    size_t off = clicked.out.rfind(offBytes);
    ASSERT_NE(off, std::string::npos);
    EXPECT_GT(off, on);
    EXPECT_EQ(clicked.out.find(onBytes, on + 1), std::string::npos);
    EXPECT_EQ(typed.out.find(onBytes), std::string::npos);

    // "[R]edraw" clicked: the board sent whole again.
    RunResult redrawn = run("key Alt+M\n" + clickAt(15, 12) + "key 4\nhangup\n");
    EXPECT_EQ(redrawn.lines("key "),
              (std::vector<std::string>{"key 1", "key <0><50>", "key R", "key 4"}));
    EXPECT_NE(redrawn.out.find("\x1b[2J", redrawn.out.find(onBytes)), std::string::npos);

    // Alt+M twice: on, then off, and the end sends nothing more.
    RunResult twice = run("key Alt+M Alt+M\n" + clickAt(8, 54) + "key 4\nhangup\n");
    size_t first = twice.out.find(onBytes);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(twice.out.find(offBytes, first), twice.out.rfind(offBytes));
    EXPECT_EQ(twice.lines("key ")[3], "key 4");  // the click after Alt+M again was no key

    // Without Alt+M the report is no key and switches nothing on.
    RunResult never = run(clickAt(8, 54) + "key 4\nhangup\n");
    EXPECT_EQ(never.lines("key "), (std::vector<std::string>{"key 1", "key 4"}));
    EXPECT_EQ(never.out.find(onBytes), std::string::npos);
    EXPECT_EQ(never.out.find(offBytes), std::string::npos);

    // Every end switches the reports off: the farewell, the time used up, a fatal end.
    struct End {
        const char* what;
        std::string script;
    };
    const End ends[] = {
        {"the farewell after a forfeit",
         "key Alt+M Q\nuntil (y/N)\nkey Y\nuntil Play again? (Y/n)\nkey N\n"
         "until View High Scores? (Y/n)\nkey N\nuntil View Hall of Fame? (y/N)\nkey N\n"},
        {"inactivity", "key Alt+M\nwait 300\n"},
        {"a fatal failure",
         "key Alt+M\nfail write hoplayer.dta EIO 9\nkey Q\nuntil (y/N)\n"
         "key Y\n"},
    };
    for (const End& e : ends) {
        RunResult ended = run(e.script);
        EXPECT_EQ(ended.exitCode, 0) << e.what << ended.err;
        size_t switchedOn = ended.out.find(onBytes);
        ASSERT_NE(switchedOn, std::string::npos) << e.what;
        EXPECT_NE(ended.out.find(offBytes, switchedOn), std::string::npos) << e.what;
    }
}

}  // namespace
}  // namespace ehoardy::test
