// Whole runs of the remote edition in the scripted mode: started from a hand-off file or by
// the local edition's hand-off (the script and the clock going on), the bytes a terminal
// sends, the line dropping in mid-game, and a hand-off file that cannot be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "scripted/ScriptedRun.h"
#include "support/CallerFiles.h"
#include "support/HeldLock.h"
#include "support/TerminalDecoders.h"

namespace ehoardy::test {
namespace {

RunOptions remote() {
    RunOptions options;
    options.program = HOARDY_BINARY;
    return options;
}

// The keys the program read, as traced, in order.
std::vector<std::string> keysRead(const RunResult& run) {
    std::vector<std::string> keys;
    for (const auto& line : run.lines("key "))
        keys.push_back(line.substr(4));
    return keys;
}

// The cells of row `row` of a decoded screen as text.
std::string rowText(const remote::CellScreen& screen, int row) {
    std::string text;
    for (int column = 1; column <= remote::CellScreen::columns; ++column)
        text += static_cast<char>(screen.at(row, column).code);
    return text;
}

TEST(RemoteEdition, StartsAtTheTitleWithTheCallerOfTheHandOffFile) {
    GameFolder folder;
    folder.write("horemote.dta", handOffFile());
    auto run = folder.run({}, "until Select:\nkey 4\n", {}, remote());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ASSERT_FALSE(run.trace.empty());
    EXPECT_EQ(run.trace.front(), "file open horemote.dta");
    int title = run.findPart("H O A R D Y");
    EXPECT_GT(title, 0);
    EXPECT_GT(run.findPart("Select: [ ]", title), title);
    int farewell = run.findPart("Thanks for playing, ");
    EXPECT_GT(farewell, title);
    EXPECT_GE(run.findPart("Ann", farewell), farewell);
    // No name was asked for, no usage shown: the caller is known.
    EXPECT_TRUE(run.lines("input ").empty());
    EXPECT_TRUE(run.lines("console ").empty());
    EXPECT_EQ(run.trace.back(), "exit 0");
    // What the caller was sent is on standard output.
    AnsiTerminal terminal(remote::CharacterSet::codePage437);
    terminal.apply(run.out);
    EXPECT_NE(rowText(terminal.screen(), 5).find("Thanks for playing,  Ann!"), std::string::npos);
}

TEST(RemoteEdition, AHandOffFileMissingOrCutShortIsLoggedAndEndsTheRun) {
    struct Case {
        const char* name;
        std::string file;  // empty: no file at all
        const char* logged;
    };
    std::string cut = handOffFile();
    cut.resize(cut.find("38400"));
    for (const auto& c : std::vector<Case>{{"missing", "", "File not found error # 53"},
                                           {"cut short", cut, "error # 62"}}) {
        GameFolder folder;
        if (!c.file.empty()) folder.write("horemote.dta", c.file);
        auto run = folder.run({}, "key 4\n", {}, remote());
        EXPECT_EQ(run.exitCode, 0) << c.name;
        EXPECT_TRUE(run.has("console An unrecoverable error has occured!")) << c.name;
        EXPECT_NE(folder.read("ehoerror.log").find(c.logged), std::string::npos)
            << c.name << "\n"
            << folder.read("ehoerror.log");
        EXPECT_NE(folder.read("ehoerror.log").find("horemote.dta"), std::string::npos) << c.name;
        EXPECT_EQ(run.findPart("H O A R D Y"), -1) << c.name;
        EXPECT_FALSE(folder.exists("hoplayer.dta")) << c.name;
    }
}

TEST(RemoteEdition, TheLocalEditionsHandOffGoesOnWithTheScriptAndTheClock) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::map<std::string, std::string> environment;
        std::string script;
    };
    // A serial caller is handed over before any input; a console without graphics after the
    // name was typed, so the remote edition goes on after the type line.
    std::vector<Case> cases = {
        {"serial caller", {"DOOR32.SYS"}, {}, "until Select:\nkey 4\n"},
        {"console without graphics",
         {"LOCAL"},
         {{"EHOARDY_VIDEO", "none"}},
         "type ann lee\nuntil Select:\nkey 4\n"},
    };
    for (const auto& c : cases) {
        GameFolder folder;
        folder.addRemoteEdition();
        folder.write("door32.sys", door32Sys("1"));
        auto run = folder.run(c.arguments, c.script, c.environment);
        EXPECT_EQ(run.exitCode, 0) << c.name << run.err;
        int exec = run.find("exec ./hoardy");
        ASSERT_GE(exec, 0) << c.name;
        EXPECT_EQ(run.find("file open horemote.dta", exec), exec + 1) << c.name;
        int menu = run.findPart("Select: [ ]", exec);
        EXPECT_GT(menu, exec) << c.name;
        EXPECT_EQ(keysRead(run), std::vector<std::string>{"4"}) << c.name;
        EXPECT_GT(run.findPart("Thanks for playing, ", menu), menu) << c.name;
        EXPECT_EQ(run.trace.back(), "exit 0") << c.name;
        // Only the remote edition's end is traced as the program's end.
        EXPECT_EQ(run.lines("exit ").size(), 1u) << c.name;
    }
}

TEST(RemoteEdition, KeysArriveAsTheBytesOfACallersTerminal) {
    struct Case {
        const char* line;
        std::vector<std::string> keys;  // as traced, the first keys read at the menu
    };
    std::vector<Case> cases = {
        {"key Enter", {"<13>"}},
        {"bytes 13 10", {"<13>"}},
        {"bytes 13 0", {"<13>"}},
        {"bytes 10", {"<13>"}},
        {"key Backspace", {"<8>"}},
        {"bytes 127", {"<8>"}},
        {"key Up Down Left Right", {"<0><72>", "<0><80>", "<0><75>", "<0><77>"}},
        {"bytes 27 91 65 27 79 66", {"<0><72>", "<0><80>"}},
        {"key F1 F5 F10", {"<0><59>", "<0><63>", "<0><68>"}},
        {"key Alt+M", {"<0><50>"}},
        {"key Esc", {"<27>"}},
        {"key Ctrl+V", {"<22>"}},
        {"type ab", {"A", "B", "<13>"}},
        {"bytes 120 121", {"X", "Y"}},
    };
    for (const auto& c : cases) {
        GameFolder folder;
        folder.write("horemote.dta", handOffFile());
        auto run =
            folder.run({}, std::string("until Select:\n") + c.line + "\nkey 4\n", {}, remote());
        // Enter at the menu starts a game; the run ends by the caller's inactivity there.
        auto keys = keysRead(run);
        keys.resize(std::min(keys.size(), c.keys.size()));
        EXPECT_EQ(keys, c.keys) << c.line;
        EXPECT_EQ(run.exitCode, 0) << c.line;
    }
}

TEST(RemoteEdition, ALineDroppedInMidGameEndsTheRunThroughTheClosingSteps) {
    GameFolder folder;
    folder.write("horemote.dta", handOffFile());
    auto run = folder.run({},
                          "until Select:\ndraw 0.9\nkey 1\ndice 1 2 5 3 1 4 6 2 3\n"
                          "until Make your selection(s)\nkey A\nhangup\nkey Enter\n",
                          {}, remote());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    int hangup = run.find("hangup");
    ASSERT_GE(hangup, 0);
    EXPECT_EQ(run.lines("hangup").size(), 1u);
    // Nothing typed after the line dropped reached the program.
    EXPECT_EQ(keysRead(run), (std::vector<std::string>{"1", "A"}));
    // The closing steps: the bulletins, and the game's start booked in the player file.
    EXPECT_GT(run.find("file create hotopten.ans", hangup), hangup);
    EXPECT_GT(run.find("file create hotopten.avt", hangup), hangup);
    std::string players = folder.read("hoplayer.dta");
    ASSERT_EQ(players.size(), 53u);
    EXPECT_EQ(players.substr(0, 25), "Ann Lee                  ");
    EXPECT_EQ(run.trace.back(), "exit 0");
}

// The exit is the trace's last line: the plain text of the farewell and of the inactivity
// end is sent, and traced, before it.
TEST(RemoteEdition, PlainTextsLastLinesAreTracedBeforeTheExit) {
    struct Case {
        const char* name;
        const char* script;
        const char* lastShown;
    };
    const Case cases[] = {
        {"the farewell", "until Select:\nkey 4\n", "Performing house-keeping, please wait..."},
        {"the inactivity end", "until Select:\nwait 300\n", "No action for 3+ min! Exiting game."},
    };
    for (const Case& c : cases) {
        GameFolder folder;
        folder.write("horemote.dta", handOffFile("0"));
        auto run = folder.run({}, c.script, {}, remote());
        EXPECT_EQ(run.exitCode, 0) << c.name << run.err;
        ASSERT_FALSE(run.trace.empty()) << c.name;
        EXPECT_EQ(run.trace.back(), "exit 0") << c.name;
        EXPECT_EQ(run.lines("exit ").size(), 1u) << c.name;
        EXPECT_GE(run.findPart(c.lastShown), 0) << c.name;
        EXPECT_NE(run.out.find(c.lastShown), std::string::npos) << c.name;
    }
}

// Another node holds the league's lock for two seconds: the start-up says on the caller's
// line (standard output here) that the game waits for it, then goes on. The local edition
// says it before it hands a remote caller over.
TEST(RemoteEdition, ACallerWaitingForAnotherNodeIsToldBeforeTheTitle) {
    struct Case {
        const char* name;
        bool handOff;  // ehoardy with a DOOR32.SYS caller on standard I/O
        const char* emulation;
    };
    const Case cases[] = {
        {"plain text", false, "0"},
        {"ANSI", false, "1"},
        {"the local edition before the hand-off", true, "1"},
    };
    for (const Case& c : cases) {
        GameFolder folder;
        RunOptions options = remote();
        std::vector<std::string> arguments;
        if (c.handOff) {
            folder.addRemoteEdition();
            folder.write("door32.sys", door32Sys("1"));
            options.program.clear();
            arguments = {"DOOR32.SYS"};
        } else {
            folder.write("horemote.dta", handOffFile(c.emulation));
        }
        auto otherNode = std::make_unique<HeldLock>(folder.file("hoardy.lck"));
        auto started = folder.start(arguments, "until Select:\nkey 4\n", {}, "wait", options);
        std::this_thread::sleep_for(std::chrono::seconds(2));
        otherNode.reset();
        RunResult run = folder.finish(started);
        EXPECT_EQ(run.exitCode, 0) << c.name << run.err;
        int told = run.find("console Waiting for another node...");
        EXPECT_GE(told, 0) << c.name;
        EXPECT_GT(run.findPart("H O A R D Y"), told) << c.name;
        if (c.handOff) {
            EXPECT_GT(run.find("exec ./hoardy"), told) << c.name;
        }
        EXPECT_NE(run.out.find("Waiting for another node..."), std::string::npos) << c.name;
        EXPECT_EQ(run.trace.back(), "exit 0") << c.name;
    }
}

TEST(RemoteEdition, ANoMouseScriptLineHasNoEffect) {
    GameFolder folder;
    folder.write("horemote.dta", handOffFile());
    auto run = folder.run({}, "nomouse\nuntil Select:\nmouse 10 10 1\nclick 300 200\nkey 4\n", {},
                          remote());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(keysRead(run), std::vector<std::string>{"4"});
}

TEST(RemoteEdition, EachTerminalGetsOnlyItsOwnCodes) {
    const std::string toTheBoard =
        "until Select:\ndraw 0.9\nkey 1\ndice 1 2 5 3 1 4 6 2 3\n"
        "until Make your selection(s)\nkey 6\nhangup\n";
    for (const char* emulation : {"1", "2"}) {
        GameFolder folder;
        folder.write("horemote.dta", handOffFile(emulation));
        auto run = folder.run({}, toTheBoard, {}, remote());
        ASSERT_EQ(run.exitCode, 0) << emulation;
        std::unique_ptr<DecodedTerminal> terminal;
        if (std::string(emulation) == "1")
            terminal = std::make_unique<AnsiTerminal>(remote::CharacterSet::codePage437);
        else
            terminal = std::make_unique<AvatarTerminal>(remote::CharacterSet::codePage437);
        terminal->apply(run.out);
        EXPECT_TRUE(terminal->faults().empty())
            << emulation << ": " << (terminal->faults().empty() ? "" : terminal->faults()[0]);
        // The board as the caller's terminal shows it: the message line and the status line.
        EXPECT_NE(rowText(terminal->screen(), 3).find("Make your selection(s)"), std::string::npos)
            << emulation;
        EXPECT_NE(rowText(terminal->screen(), 24).find("Ann Lee"), std::string::npos) << emulation;
        EXPECT_LE(terminal->lowestRow(), 24) << emulation;
    }
    // Plain text: no codes at all, lines of text.
    GameFolder folder;
    folder.write("horemote.dta", handOffFile("0"));
    auto run = folder.run({}, toTheBoard, {}, remote());
    ASSERT_EQ(run.exitCode, 0);
    for (unsigned char byte : run.out)
        EXPECT_TRUE(byte >= 32 || byte == '\r' || byte == '\n' || byte == 7)
            << "code " << static_cast<int>(byte);
    EXPECT_NE(run.out.find("Make your selection(s)"), std::string::npos);
}

}  // namespace
}  // namespace ehoardy::test
