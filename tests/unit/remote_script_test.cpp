// The scripted mode of the remote edition: the bytes a caller's terminal sends for each key
// line, the bytes and hangup lines, the line a run started by the hand-off goes on from, and
// the scripted caller's line that decodes them into keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Signals.h"
#include "platform/script/Script.h"
#include "platform/script/ScriptRunner.h"
#include "platform/script/ScriptedLinePlatform.h"

namespace ehoardy {
namespace {

using platform::script::LineKind;
using platform::script::parseClockStart;
using platform::script::parseScript;
using platform::script::ScriptedLinePlatform;
using platform::script::ScriptError;

std::string ext(int scan) {
    return std::string{'\0', static_cast<char>(scan)};
}

TEST(RemoteScript, KeyLinesDeliverTheBytesOfACallersTerminal) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::vector<Case> cases = {
        {"a", "a"},         {"<", "<"},          {"Enter", "\r"},     {"Backspace", "\b"},
        {"Esc", "\x1b"},    {"Tab", "\t"},       {"Space", " "},      {"Ctrl+V", "\x16"},
        {"Up", "\x1b[A"},   {"Down", "\x1b[B"},  {"Right", "\x1b[C"}, {"Left", "\x1b[D"},
        {"F1", "\x1bOP"},   {"F2", "\x1bOQ"},    {"F3", "\x1bOR"},    {"F4", "\x1bOS"},
        {"F5", "\x1b[15~"}, {"F6", "\x1b[17~"},  {"F7", "\x1b[18~"},  {"F8", "\x1b[19~"},
        {"F9", "\x1b[20~"}, {"F10", "\x1b[21~"}, {"Alt+M", "\x1bm"},
    };
    for (const auto& c : cases) {
        auto lines = parseScript(std::string("key ") + c.name);
        ASSERT_EQ(lines.size(), 1u) << c.name;
        ASSERT_EQ(lines[0].arrivals.size(), 1u) << c.name;
        EXPECT_EQ(lines[0].arrivals[0], c.bytes) << c.name;
    }
}

TEST(RemoteScript, TypeBytesAndHangupLines) {
    auto lines = parseScript("type ann lee\ntype\nbytes 13 10 255 251 1\nhangup\n");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].arrivals, std::vector<std::string>{"ann lee\r"});
    EXPECT_EQ(lines[1].arrivals, std::vector<std::string>{"\r"});
    EXPECT_EQ(lines[2].kind, LineKind::bytes);
    EXPECT_EQ(lines[2].arrivals, std::vector<std::string>{std::string("\r\n\xff\xfb\x01", 5)});
    EXPECT_EQ(lines[3].kind, LineKind::hangup);
    for (const auto& line : lines)
        EXPECT_TRUE(line.deliversInput());
    for (const char* bad : {"bytes", "bytes 256", "bytes -1", "bytes x", "bytes 1.5", "hangup now"})
        EXPECT_THROW(parseScript(bad), ScriptError) << bad;
}

// A scripted caller's line over the script's text, from line `startLine`.
struct ScriptedCaller {
    explicit ScriptedCaller(const std::string& script, int startLine = 1)
        : line(parseScript(script), *parseClockStart("2026-05-14 10:00:30"), ".", startLine) {}

    // The keys the program would read, `reads` reads long.
    std::vector<std::string> keys(int reads = 50) {
        std::vector<std::string> got;
        for (int i = 0; i < reads; ++i)
            if (auto key = line.readKey(); !key.empty()) got.push_back(key);
        return got;
    }

    ScriptedLinePlatform line;
};

TEST(RemoteScript, TheScriptedLineDecodesArrivalsIntoKeys) {
    ScriptedCaller caller("key Up a F10\nbytes 13 10 27 91 66 13 0\ntype 12\nbytes 127 8\n");
    EXPECT_EQ(caller.keys(), (std::vector<std::string>{ext(72), "a", ext(68), "\r", ext(80), "\r",
                                                       "1", "2", "\r", "\b", "\b"}));
    EXPECT_FALSE(caller.line.keyboardClosed());
}

TEST(RemoteScript, AHangupEndsTheInputAfterTheKeysBeforeIt) {
    platform::clearCallerLeft();
    ScriptedCaller caller("key a\nhangup\nkey b\n");
    EXPECT_FALSE(caller.line.leaveRequested());
    EXPECT_EQ(caller.keys(), std::vector<std::string>{"a"});
    EXPECT_TRUE(caller.line.leaveRequested());
    EXPECT_TRUE(caller.line.keyboardClosed());
    EXPECT_EQ(caller.line.readLine(), std::nullopt);
}

TEST(RemoteScript, ARunStartedByTheHandOffGoesOnFromItsLine) {
    // Lines 1 to 3 were the console's; from line 4 on, the dice line is in force again and
    // the keys come.
    ScriptedCaller caller("type ann lee\nuntil Select:\nkey 1\ndice 6\nkey 2 3\n", 4);
    EXPECT_EQ(caller.line.scriptedDraw(), 5.5 / 6);
    EXPECT_EQ(caller.keys(), (std::vector<std::string>{"2", "3"}));
}

TEST(RemoteScript, TheResumeLineFollowsDeliveredInputAndMetUntils) {
    platform::Framebuffer frame;
    platform::MouseDriver mouse;
    platform::script::ScriptRunner runner(
        parseScript("# start\n\ntype ann lee\ndice 3\nuntil Select:\n# menu\nkey 1 2\n"),
        *parseClockStart("2026-05-14 10:00:30"), ".", frame, mouse);
    runner.poll();
    EXPECT_EQ(runner.resumeLine(), 1);
    ASSERT_TRUE(runner.takeArrival());
    // After the type line; the dice line after it is run again by the next run.
    EXPECT_EQ(runner.resumeLine(), 4);
    runner.shown("Select: [ ]");
    runner.poll();
    EXPECT_EQ(runner.resumeLine(), 6);
    ASSERT_TRUE(runner.takeArrival());
    EXPECT_EQ(runner.resumeLine(), 6);  // one key of the line delivered, not the line
    ASSERT_TRUE(runner.takeArrival());
    EXPECT_EQ(runner.resumeLine(), 8);
}

TEST(RemoteScript, TheClockStartIsWrittenInItsOwnForm) {
    for (const char* text : {"2026-05-14 10:00:30", "2026-12-31 23:59:59", "2027-01-01 00:00:00"})
        EXPECT_EQ(platform::script::clockStartText(*parseClockStart(text)), text);
    // The milliseconds are left off.
    EXPECT_EQ(platform::script::clockStartText(*parseClockStart("2026-05-14 10:00:30") + 990),
              "2026-05-14 10:00:30");
}

}  // namespace
}  // namespace ehoardy
