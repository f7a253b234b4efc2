// The trace lines of a run, byte for byte: every event's format, the escapes, the file
// steps, and console lines that are traced when ended or followed by input.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/Console.h"
#include "platform/Files.h"
#include "platform/Trace.h"
#include "support/Scripted.h"
#include "support/TempFolder.h"

namespace ehoardy {
namespace {

using platform::traceEscape;
using platform::traceKey;

TEST(Trace, EscapesBytesOutsidePrintableAsciiAndTheLessThanSign) {
    struct Case {
        std::string text, traced;
    };
    const Case cases[] = {
        {"Hello, world", "Hello, world"},
        {" ~ ", " ~ "},
        {"a<b", "a<60>b"},
        {"<<", "<60><60>"},
        {"\r", "<13>"},
        {std::string("\0x", 2), "<0>x"},
        {"\x1f\x7f", "<31><127>"},
        {"\xff\x80\xdb", "<255><128><219>"},
        {"trailing  ", "trailing  "},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(traceEscape(c.text), c.traced) << c.traced;
}

TEST(Trace, KeysAreTracedAsThemselvesOrAsCodes) {
    struct Case {
        std::string key, traced;
    };
    const Case cases[] = {
        {"a", "a"},
        {"Y", "Y"},
        {"<", "<60>"},
        {"\r", "<13>"},
        {"\x1b", "<27>"},
        {std::string("\0"
                     "2",
                     2),
         "<0><50>"},
        {std::string("\0H", 2), "<0><72>"},
        {std::string("\0;", 2), "<0><59>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(traceKey(c.key), c.traced) << c.traced;
}

TEST(Trace, EveryEventHasItsLineFormat) {
    test::TempFolder folder;
    test::writeFile("trace.txt", "earlier run\n");
    {
        platform::Trace trace;
        ASSERT_TRUE(trace.open("trace.txt"));
        trace.text(3, 36, 15, 1, true, "Your Turn ");
        trace.text(25, 1, 11, 0, false, "a<b");
        trace.platformText(1, 1, "Invalid Character Size");
        trace.console("Enter your name: ");
        trace.input("ann lee");
        trace.message("I'll keep these.");
        trace.key("y");
        trace.key("\r");
        trace.key(
            std::string("\0"
                        "2",
                        2));
        trace.clear();
        trace.mode(true);
        trace.mode(false);
        trace.file(platform::FileOp::open, "hoplayer.dta");
        trace.step(12, platform::FileOp::flush, "hotopten.ans");
        trace.exec("./hoardy");
        trace.exit(0);
    }
    EXPECT_EQ(test::readFile("trace.txt"),
              "earlier run\n"
              "text 3 36 15 1 1 Your Turn \n"
              "text 25 1 11 0 0 a<60>b\n"
              "ptext 1 1 Invalid Character Size\n"
              "console Enter your name: \n"
              "input ann lee\n"
              "message I'll keep these.\n"
              "key y\n"
              "key <13>\n"
              "key <0><50>\n"
              "clear\n"
              "mode graphics\n"
              "mode failed\n"
              "file open hoplayer.dta\n"
              "step 12 flush hotopten.ans\n"
              "exec ./hoardy\n"
              "exit 0\n");
}

TEST(Trace, WithoutAFileNothingIsWrittenButShownTextsStillFeedTheScript) {
    platform::Trace trace;
    std::string shown;
    trace.setShownListener([&](std::string_view text) { shown += std::string(text) + "|"; });
    trace.text(1, 1, 15, 0, false, "one");
    trace.platformText(1, 1, "two");
    trace.console("three");
    trace.message("not shown");
    trace.input("not shown");
    trace.key("x");
    trace.clear();
    EXPECT_FALSE(trace.enabled());
    EXPECT_EQ(shown, "one|two|three|");
}

TEST(Trace, FileStepsAreTracedWithTheirNames) {
    test::TempFolder folder;
    auto platform = test::scriptedPlatform("");
    ASSERT_TRUE(platform->trace().open("trace.txt"));
    platform::Files files(*platform);
    files.create("a.txt").write("one\n");
    files.append("a.txt").write("two\n");
    {
        auto file = files.openRead("a.txt");
        file.readLine();
        file.readAt(0, 2);
    }
    files.openRecords("records.dta").writeAt(0, "x");
    files.rename("a.txt", "b.txt");
    files.remove("b.txt");
    EXPECT_EQ(test::readFile("trace.txt"),
              "file create a.txt\n"
              "file append a.txt\n"
              "file open a.txt\n"
              "file open records.dta\n"
              "file rename a.txt\n"
              "file remove b.txt\n");
}

class ConsoleTrace : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(trace.open("trace.txt")); }
    void TearDown() override {
        if (out != nullptr) std::fclose(out);
    }
    std::string traced() {
        trace.flush();
        return test::readFile("trace.txt");
    }

    test::TempFolder folder;
    platform::Trace trace;
    std::FILE* out = std::tmpfile();
    platform::Console console{trace, out};
};

TEST_F(ConsoleTrace, ALineIsTracedWhenItIsEnded) {
    console.write("Name: ", 14, 0, false);
    EXPECT_EQ(traced(), "");
    console.write("Ann<", 15, 0, true);
    console.write("", 15, 0, true);
    EXPECT_EQ(traced(), "console Name: Ann<60>\nconsole \n");
}

TEST_F(ConsoleTrace, ALineWithoutItsEndIsTracedBeforeInput) {
    console.write("Enter your name: ", 14, 0, false);
    console.echoInput("ann", false);
    EXPECT_EQ(traced(), "console Enter your name: \ninput ann\n");
    // Nothing is left over to trace twice.
    console.write("next", 15, 0, true);
    EXPECT_EQ(traced(), "console Enter your name: \ninput ann\nconsole next\n");
}

TEST_F(ConsoleTrace, ALineWithoutItsEndIsTracedByAClearOrTheEnd) {
    console.write("first", 15, 0, false);
    console.clear();
    console.write("second", 15, 0, false);
    console.finish();
    EXPECT_EQ(traced(), "console first\nconsole second\n");
}

TEST_F(ConsoleTrace, TextGoesToTheScreenAsWritten) {
    console.write("one ", 15, 0, false);
    console.write("two", 15, 0, true);
    console.echoInput("typed", false);
    std::fflush(out);
    std::rewind(out);
    char buffer[64] = {};
    size_t n = std::fread(buffer, 1, sizeof buffer - 1, out);
    EXPECT_EQ(std::string(buffer, n), "one two\ntyped\n");  // not a terminal: no colour codes
}

TEST(ConsoleInput, ScriptedInputTracesThePromptFirst) {
    test::TempFolder folder;
    auto platform = test::scriptedPlatform("type ann lee\nkey y\n");
    ASSERT_TRUE(platform->trace().open("trace.txt"));
    platform->console().write("Enter your name: ", 14, 0, false);
    EXPECT_EQ(platform->readLine(), "ann lee");
    platform->console().write("Is that right? ", 14, 0, false);
    EXPECT_EQ(platform->readKey(), "y");
    platform->trace().flush();
    EXPECT_EQ(test::readFile("trace.txt"),
              "console Enter your name: \n"
              "input ann lee\n"
              "console Is that right? \n");
}

TEST(ConsoleInput, APromptIsTracedWhenTheKeyboardIsRead) {
    // So that an until can wait for a prompt that has no line end yet.
    test::TempFolder folder;
    auto platform = test::scriptedPlatform("until Is that right?\nkey y\n");
    ASSERT_TRUE(platform->trace().open("trace.txt"));
    platform->console().write("Is that right? ", 14, 0, false);
    EXPECT_EQ(platform->readKey(), "y");
}

TEST(ConsoleInput, TextWrittenAfterAKeyOnTheSameLineIsTracedOnItsOwn) {
    test::TempFolder folder;
    auto platform = test::scriptedPlatform("key y\n");
    ASSERT_TRUE(platform->trace().open("trace.txt"));
    platform->console().write("Is that right? ", 14, 0, false);
    EXPECT_EQ(platform->readKey(), "y");
    platform->console().write("Yes", 14, 0, true);
    platform->console().write("Bye", 14, 0, false);
    platform->shutdown();
    platform->trace().flush();
    EXPECT_EQ(test::readFile("trace.txt"),
              "console Is that right? \n"
              "console Yes\n"
              "console Bye\n");
}

}  // namespace
}  // namespace ehoardy
