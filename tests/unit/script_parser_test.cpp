// Reading the lines of a script for the scripted mode: every line form, comments, line ends,
// and the lines it refuses.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/script/Script.h"

namespace ehoardy {
namespace {

using platform::FileOp;
using platform::script::LineKind;
using platform::script::parseScript;
using platform::script::ScriptError;
using platform::script::ScriptLine;

std::string ext(int scan) {
    return std::string{'\0', static_cast<char>(scan)};
}

ScriptLine onlyLine(const std::string& text) {
    auto lines = parseScript(text);
    EXPECT_EQ(lines.size(), 1u) << text;
    return lines.empty() ? ScriptLine{} : lines[0];
}

struct KeyCase {
    const char* name;
    std::string key;
};

TEST(ScriptParser, KeyNamesGiveWhatTheKeyboardGives) {
    std::vector<KeyCase> cases = {
        {"a", "a"},        {"1", "1"},          {"<", "<"},         {"#", "#"},
        {"Enter", "\r"},   {"Backspace", "\b"}, {"Esc", "\x1b"},    {"Tab", "\t"},
        {"Space", " "},    {"Ctrl+V", "\x16"},  {"Alt+M", ext(50)}, {"Up", ext(72)},
        {"Down", ext(80)}, {"Left", ext(75)},   {"Right", ext(77)},
    };
    for (const auto& c : cases) {
        auto line = onlyLine(std::string("key ") + c.name);
        EXPECT_EQ(line.kind, LineKind::key) << c.name;
        ASSERT_EQ(line.keys.size(), 1u) << c.name;
        EXPECT_EQ(line.keys[0], c.key) << c.name;
    }
    for (int f = 1; f <= 10; ++f) {
        auto line = onlyLine("key F" + std::to_string(f));
        ASSERT_EQ(line.keys.size(), 1u) << "F" << f;
        EXPECT_EQ(line.keys[0], ext(58 + f)) << "F" << f;
    }
}

TEST(ScriptParser, OneKeyLineCanHoldSeveralKeys) {
    auto line = onlyLine("key y Enter Alt+M 7");
    EXPECT_EQ(line.keys, (std::vector<std::string>{"y", "\r", ext(50), "7"}));
}

TEST(ScriptParser, TypeKeepsItsTextVerbatim) {
    struct Case {
        const char* line;
        const char* text;
    };
    const Case cases[] = {
        {"type Ann Lee", "Ann Lee"},
        {"type  two blanks inside  and after  ", " two blanks inside  and after  "},
        {"type Ann ", "Ann "},
        {"type", ""},
        {"type ", ""},
        {"type #1", "#1"},
    };
    for (const auto& c : cases) {
        auto line = onlyLine(c.line);
        EXPECT_EQ(line.kind, LineKind::type) << c.line;
        EXPECT_EQ(line.text, c.text) << c.line;
    }
}

TEST(ScriptParser, ReadsEveryOtherLineForm) {
    auto until = onlyLine("until Play again? (Y/n)");
    EXPECT_EQ(until.kind, LineKind::until);
    EXPECT_EQ(until.text, "Play again? (Y/n)");

    auto wait = onlyLine("wait 3");
    EXPECT_EQ(wait.kind, LineKind::wait);
    EXPECT_DOUBLE_EQ(wait.seconds, 3);

    auto mouse = onlyLine("mouse 10 20");
    EXPECT_EQ(mouse.kind, LineKind::mouse);
    EXPECT_EQ(mouse.horizontal, 10);
    EXPECT_EQ(mouse.vertical, 20);
    EXPECT_EQ(mouse.buttons, 0);
    EXPECT_EQ(onlyLine("mouse 639 349 2").buttons, 2);

    auto click = onlyLine("click 320 175");
    EXPECT_EQ(click.kind, LineKind::click);
    EXPECT_EQ(click.horizontal, 320);
    EXPECT_EQ(click.vertical, 175);
    EXPECT_EQ(click.buttons, 1);

    EXPECT_EQ(onlyLine("nomouse").kind, LineKind::nomouse);

    auto dice = onlyLine("dice 1 2 3 4 5 6");
    EXPECT_EQ(dice.kind, LineKind::dice);
    ASSERT_EQ(dice.draws.size(), 6u);
    for (int face = 1; face <= 6; ++face)
        EXPECT_DOUBLE_EQ(dice.draws[static_cast<size_t>(face - 1)], (face - 0.5) / 6) << face;

    auto draw = onlyLine("draw 0 0.5 0.999999");
    EXPECT_EQ(draw.kind, LineKind::draw);
    EXPECT_EQ(draw.draws, (std::vector<double>{0, 0.5, 0.999999}));

    auto shot = onlyLine("shot board.png");
    EXPECT_EQ(shot.kind, LineKind::shot);
    EXPECT_EQ(shot.text, "board.png");
}

TEST(ScriptParser, FailNamesStepFileErrorAndCount) {
    struct Case {
        const char* line;
        FileOp op;
        const char* name;
        int err;
        int count;
    };
    const Case cases[] = {
        {"fail open hoplayer.dta EACCES 2", FileOp::open, "hoplayer.dta", EACCES, 2},
        {"fail create hoardy.tmp ENOSPC", FileOp::create, "hoardy.tmp", ENOSPC, 1},
        {"fail append ehoerror.log EIO", FileOp::append, "ehoerror.log", EIO, 1},
        {"fail read die.img EIO 3", FileOp::read, "die.img", EIO, 3},
        {"fail write hoplayer.dta ENOSPC", FileOp::write, "hoplayer.dta", ENOSPC, 1},
        {"fail remove hoplayer.dta ENOENT", FileOp::remove, "hoplayer.dta", ENOENT, 1},
        {"fail rename hoardy.tmp EMFILE", FileOp::rename, "hoardy.tmp", EMFILE, 1},
        {"fail open * ENOTDIR 10", FileOp::open, "*", ENOTDIR, 10},
        {"fail flush hotopten.ans EIO", FileOp::flush, "hotopten.ans", EIO, 1},
        {"fail lock hoardy.lck EAGAIN 9", FileOp::lock, "hoardy.lck", EAGAIN, 9},
    };
    for (const auto& c : cases) {
        auto line = onlyLine(c.line);
        EXPECT_EQ(line.kind, LineKind::fail) << c.line;
        EXPECT_EQ(line.op, c.op) << c.line;
        EXPECT_EQ(line.name, c.name) << c.line;
        EXPECT_EQ(line.err, c.err) << c.line;
        EXPECT_EQ(line.count, c.count) << c.line;
    }
}

TEST(ScriptParser, StepLinesNameTheStepsNumberAndTheError) {
    struct Case {
        const char* line;
        LineKind kind;
        int step;
        int err;
    };
    const Case cases[] = {
        {"failstep 1 ENOSPC", LineKind::failstep, 1, ENOSPC},
        {"failstep 207 EACCES", LineKind::failstep, 207, EACCES},
        {"killstep 12", LineKind::killstep, 12, 0},
        {"stopstep 3", LineKind::stopstep, 3, 0},
        {"tracesteps", LineKind::tracesteps, 0, 0},
    };
    for (const auto& c : cases) {
        auto line = onlyLine(c.line);
        EXPECT_EQ(line.kind, c.kind) << c.line;
        EXPECT_EQ(line.step, c.step) << c.line;
        EXPECT_EQ(line.err, c.err) << c.line;
        EXPECT_FALSE(line.deliversInput()) << c.line;
    }
}

TEST(ScriptParser, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
    auto lines = parseScript(
        "# a game of one roll\n"
        "\n"
        "   \n"
        "  # indented comment\n"
        "\t\n"
        "key a\n"
        "  key b\n"
        "# key c\n"
        "wait 1");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].lineNumber, 6);
    EXPECT_EQ(lines[0].keys[0], "a");
    EXPECT_EQ(lines[1].lineNumber, 7);
    EXPECT_EQ(lines[1].keys[0], "b");
    EXPECT_EQ(lines[2].lineNumber, 9);  // the last line needs no line end
    EXPECT_EQ(lines[2].kind, LineKind::wait);
    EXPECT_TRUE(parseScript("").empty());
    EXPECT_TRUE(parseScript("\n\n# only comments\n").empty());
}

TEST(ScriptParser, ReadsScriptsWithCrLfLineEnds) {
    auto lines = parseScript("# comment\r\nkey Enter\r\ntype Ann Lee \r\n\r\nuntil Name\r\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].keys[0], "\r");
    EXPECT_EQ(lines[1].text, "Ann Lee ");
    EXPECT_EQ(lines[2].text, "Name");
    EXPECT_EQ(lines[2].lineNumber, 5);
}

TEST(ScriptParser, RefusesBadLinesWithTheirLineNumber) {
    const char* bad[] = {
        "frobnicate",
        "Key a",
        "key",
        "key Foo",
        "key alt+m",
        "key F13x",
        "until",
        "wait",
        "wait soon",
        "wait -1",
        "wait 1 2",
        "mouse 10",
        "mouse 10 20 1 4",
        "mouse x 20",
        "mouse 10 20 left",
        "click 10",
        "click 10 20 1",
        "dice",
        "dice 0",
        "dice 7",
        "dice 2.5",
        "draw",
        "draw 1",
        "draw -0.1",
        "draw half",
        "shot",
        "shot a.png b.png",
        "fail open hoplayer.dta",
        "fail open",
        "fail peek hoplayer.dta EIO",
        "fail open hoplayer.dta ENOPE",
        "fail open hoplayer.dta EIO 0",
        "fail open hoplayer.dta EIO two",
        "fail open hoplayer.dta EIO 1 2",
        "failstep",
        "failstep 3",
        "failstep 0 EIO",
        "failstep -2 EIO",
        "failstep three EIO",
        "failstep 3 ENOPE",
        "failstep 3 EIO 1",
        "killstep",
        "killstep 0",
        "killstep 2 EIO",
        "stopstep",
        "stopstep x",
        "tracesteps on",
    };
    for (const char* line : bad) {
        try {
            parseScript(std::string("# first\nkey a\n") + line + "\nkey b\n");
            ADD_FAILURE() << "accepted '" << line << "'";
        } catch (const ScriptError& error) {
            EXPECT_EQ(error.lineNumber, 3) << line;
            EXPECT_FALSE(error.message.empty()) << line;
        }
    }
}

}  // namespace
}  // namespace ehoardy
