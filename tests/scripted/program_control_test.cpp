// Whole runs through the scripted mode: start-up, the menu, the ends of a run, the error
// trap and the hand-off.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "scripted/ScriptedRun.h"

namespace ehoardy::test {
namespace {

const std::string quitFromMenu =
    "type john mcdonald\n"
    "until Select:\n"
    "key 4\n";

TEST(StartUp, LocalCallerReachesTheMenuAndQuitsThroughTheFarewell) {
    GameFolder folder;
    RunResult r = folder.run({"LOCAL"}, quitFromMenu);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.has("console Enter your FIRST and LAST names: "));
    EXPECT_TRUE(r.has("input john mcdonald"));
    EXPECT_TRUE(r.has("mode graphics"));
    int title = r.find("text 7 20 15 5 1 H O A R D Y");
    ASSERT_GE(title, 0);
    int subtitle = r.find("text 10 26 15 1 1 The Game of Dice and Decisions", title);
    int status = r.find("text 25 2 15 1 1 John McDonald            ", subtitle);
    int bar = r.find("text 25 27 15 1 1  |            EGA Hoardy v1.2            | 60 min", status);
    int version = r.find("text 5 62 14 1 1 EGA v1.2", bar);
    int menu = r.find("text 17 32 15 1 1 [ ] Play Hoardy", version);
    int select = r.find("text 22 35 14 1 1 Select: [ ]", menu);
    int thanks = r.find("text 5 30 11 0 1 Thanks for playing, ", select);
    EXPECT_GE(subtitle, 0);
    EXPECT_GE(status, 0);
    EXPECT_GE(bar, 0);
    EXPECT_GE(version, 0);
    EXPECT_GE(menu, 0);
    EXPECT_GE(select, 0);
    ASSERT_GE(thanks, 0);
    EXPECT_EQ(r.trace[static_cast<size_t>(thanks + 1)], "text 5 51 15 0 1 John");
    EXPECT_EQ(r.trace[static_cast<size_t>(thanks + 2)], "text 5 55 11 0 1 !");
    EXPECT_TRUE(r.has("text 6 24 11 0 1 Performing house-keeping, please wait..."));
    EXPECT_EQ(r.trace.back(), "exit 0");
    // Quitting from the menu writes neither the record nor the bulletins.
    EXPECT_FALSE(folder.exists("hotopten.ans"));
    EXPECT_FALSE(folder.exists("ehoerror.log"));
}

TEST(StartUp, AnUnknownMenuKeyShowsOneAgain) {
    GameFolder folder;
    RunResult r = folder.run({"LOCAL"}, "type Ann\nuntil Select:\nkey x\nkey 4\n");
    EXPECT_EQ(r.exitCode, 0);
    int x = r.find("text 22 44 15 1 1 X");
    ASSERT_GE(x, 0);
    EXPECT_EQ(r.trace[static_cast<size_t>(x + 1)], "text 22 44 15 1 1 1");
    EXPECT_EQ(r.trace[static_cast<size_t>(x + 2)], "key 4");
}

const char* const usage[] = {
    "Invalid Command Line Parameter!!!",
    "",
    "Format is: HOARDY LOCAL",
    "       or: HOARDY pathname\\BBSDEV.DRP   [/INIT [/CTS] [/B:xxxxx]]",
    "       or: HOARDY pathname\\CALLINFO.BBS [/INIT [/CTS] [/B:xxxxx]]",
    "       or: HOARDY pathname\\DOOR.SYS     [/INIT [/CTS] [/B:xxxxx]]",
    "       or: HOARDY pathname\\DOOR32.SYS   [/INIT [/CTS] [/B:xxxxx]]",
    "       or: HOARDY pathname\\DORINFOx.DEF [/INIT [/CTS] [/B:xxxxx]]",
    "       or: HOARDY pathname\\LASTUSxx.DAT [/INIT [/CTS] [/B:xxxxx]]",
    "       or: HOARDY pathname\\PCBOARD.SYS  [/INIT [/CTS] [/B:xxxxx]]",
    "       or: HOARDY pathname\\RBSINFOx.DEF [/INIT [/CTS] [/B:xxxxx]]",
    "",
    "                  where /INIT will initialize the FOSSIL driver,",
    "                        /CTS declares CTS/RTS flow control, and",
    "                        /B:xxxxx is 5 digits of locked baud rate.",
    "",
    "           NOTE: /INIT must be specified if /CTS or /B: is used.",
    "",
};

TEST(CommandLine, UsageTextForCommandLinesThatNameNothing) {
    const std::vector<std::vector<std::string>> commandLines = {
        {}, {"LOCAL", "/INIT"}, {"/B:96", "/CTS"}, {"SOMETHING"}};
    for (const auto& arguments : commandLines) {
        GameFolder folder;
        RunResult r = folder.run(arguments, "");
        std::string shown;
        for (const auto& a : arguments)
            shown += a + " ";
        EXPECT_EQ(r.exitCode, 0) << shown;
        std::vector<std::string> expected;
        for (const char* line : usage)
            expected.push_back(std::string("console ") + line);
        EXPECT_EQ(r.lines("console "), expected) << shown;
        EXPECT_FALSE(r.has("mode graphics")) << shown;
        EXPECT_EQ(r.trace.back(), "exit 0") << shown;
    }
}

TEST(CommandLine, AuthorInSmallLettersShowsTheCredits) {
    GameFolder folder;
    RunResult r = folder.run({"author"}, "until Press a key\nkey Space\n");
    EXPECT_EQ(r.exitCode, 0);
    auto console = r.lines("console ");
    ASSERT_GE(console.size(), 4u);
    EXPECT_EQ(console[2].size(), std::string("console ").size() + 127) << console[2];
    EXPECT_EQ(console.back(), "console Press a key to continue...");
    EXPECT_TRUE(r.has("key  "));
    EXPECT_EQ(r.trace.back(), "exit 0");
}

TEST(CommandLine, TheCreditsEndTheRunWhenNothingCanEverBeTyped) {
    // A board that gives the door no terminal: standard input at its end or not open at all,
    // on the real platform (no script), with and without a screen in memory.
    struct Case {
        const char* video;
        bool closeInput;
    };
    for (Case c : {Case{"none", false}, Case{"none", true}, Case{"headless", false},
                   Case{"headless", true}}) {
        std::string shown =
            std::string(c.video) + (c.closeInput ? ", descriptor 0 closed" : ", /dev/null");
        GameFolder folder;
        RunResult r =
            folder.run({"AUTHOR"}, "", {{"EHOARDY_SCRIPT", ""}, {"EHOARDY_VIDEO", c.video}},
                       {.closeStandardInput = c.closeInput, .timeLimit = std::chrono::seconds(10)});
        EXPECT_FALSE(r.timedOut) << shown;
        EXPECT_EQ(r.exitCode, 0) << shown;
        EXPECT_TRUE(r.has("console Press a key to continue...")) << shown;
        EXPECT_TRUE(r.lines("key ").empty()) << shown;
        ASSERT_FALSE(r.trace.empty()) << shown;
        EXPECT_EQ(r.trace.back(), "exit 0") << shown;
    }
}

TEST(CommandLine, AClosedStandardOutputTakesNoFileOfTheRun) {
    // With descriptor 1 closed, the trace file opened first would take its number, and the
    // credits would be written into the trace.
    GameFolder folder;
    RunResult r =
        folder.run({"AUTHOR"}, "until Press a key\nkey Space\n", {}, {.closeStandardOutput = true});
    EXPECT_EQ(r.exitCode, 0);
    ASSERT_FALSE(r.trace.empty());
    for (const std::string& line : r.trace)
        EXPECT_TRUE(line.rfind("console ", 0) == 0 || line.rfind("file ", 0) == 0 ||
                    line.rfind("key ", 0) == 0 || line == "exit 0")
            << line;
    EXPECT_TRUE(r.has("console Press a key to continue..."));
    EXPECT_EQ(r.trace.back(), "exit 0");
}

TEST(Configuration, MissingFileIsLoggedAndFatal) {
    GameFolder folder;
    folder.remove("hoconfig.dta");
    RunResult r = folder.run({"LOCAL"}, "");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.has("console An unrecoverable error has occured!"));
    EXPECT_FALSE(r.has("console Enter your FIRST and LAST names: "));
    std::string expected = std::string("05-14-2026 10:00:30\r\n") +
                           "File not found error # 53 occured after line 10\r\n" +
                           "Last filename accessed = hoconfig.dta\r\n" +
                           "Current player: " + std::string(25, '\0') + "\r\n" +
                           "Logged onto port: 0\r\n" + "Baud Rate: " + std::string(5, '\0') +
                           "\r\n" + std::string(40, '-') + "\r\n";
    EXPECT_EQ(folder.read("ehoerror.log"), expected);
}

TEST(Configuration, SixLinesShowTheIncompleteMessageAndAreFatal) {
    GameFolder folder;
    folder.write("hoconfig.dta", configText({"a", "b", "x.ans", "x.avt", "3", "2"}));
    RunResult r = folder.run({"LOCAL"}, "");
    EXPECT_EQ(r.exitCode, 0);
    int first = r.find("console Info in HOCONFIG.DTA is incomplete.");
    ASSERT_GE(first, 0);
    EXPECT_EQ(r.trace[static_cast<size_t>(first + 1)],
              "console Please re-run the DEVUZUZ.EXE program again.");
    EXPECT_EQ(r.trace[static_cast<size_t>(first + 2)], "console ");
    EXPECT_TRUE(r.has("console An unrecoverable error has occured!"));
    std::string log = folder.read("ehoerror.log");
    EXPECT_NE(log.find("\r\nInput past end of file error # 62 occured after line 10\r\n"),
              std::string::npos)
        << log;
    // The 2-second pause of the message, then the 3 seconds of the fatal end.
    EXPECT_EQ(log.substr(0, 19), "05-14-2026 10:00:32");
}

TEST(KeyInput, TheLastMinuteRunsOut) {
    GameFolder folder;
    std::string doorSys = "COM0:\r\n0\r\n8\r\n1\r\nN\r\nY\r\n1\r\n1\r\nX\r\nSYSOP\r\n";
    for (int n = 11; n <= 18; ++n)
        doorSys += "x\r\n";
    doorSys += "1\r\nGR\r\n";
    folder.write("DOOR.SYS", doorSys);
    RunResult r = folder.run({"DOOR.SYS"}, "");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.has("text 25 69 15 1 1  0 min"));
    EXPECT_TRUE(r.has("message Sorry, you're out of time!"));
    EXPECT_FALSE(r.has("text 5 30 11 0 1 Thanks for playing, "));
    EXPECT_EQ(r.trace.back(), "exit 0");
}

TEST(KeyInput, FourIdleMinuteChangesAtTheMenuEndTheRun) {
    GameFolder folder;
    RunResult r = folder.run({"LOCAL"}, "type Ann\n");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.has("text 25 69 15 1 1  56 min"));
    EXPECT_FALSE(r.has("text 25 69 15 1 1  55 min"));
    // No game was started today: nothing is forfeited.
    EXPECT_TRUE(r.has("message No action for 3+ min! Exiting game."));
    EXPECT_EQ(r.trace.back(), "exit 0");
}

TEST(KeyInput, TheTitlePauseEndsAcrossMidnight) {
    GameFolder folder;
    RunResult r = folder.run({"LOCAL"}, "type Ann\nuntil Select:\nkey 4\n",
                             {{"EHOARDY_CLOCK", "2026-05-14 23:59:59"}});
    EXPECT_EQ(r.exitCode, 0);
    int pause = r.find("text 5 62 14 1 1 EGA v1.2");
    int menu = r.find("text 22 35 14 1 1 Select: [ ]", pause);
    ASSERT_GE(pause, 0);
    EXPECT_GE(menu, 0);
    // The first wait sees the minute change of midnight.
    EXPECT_GE(r.find("text 25 69 15 1 1  59 min", menu), 0);
    EXPECT_EQ(r.trace.back(), "exit 0");
}

TEST(ErrorTrap, EightPermissionFailuresAreRetriedAndTheNinthIsFatal) {
    GameFolder folder;
    RunResult r = folder.run({"LOCAL"},
                             "fail open hoconfig.dta EACCES 4\n"
                             "fail open hoplayer.dta EACCES 5\n"
                             "type Ann\n");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.lines("file open hoconfig.dta").size(), 5u);
    EXPECT_EQ(r.lines("file open hoplayer.dta").size(), 5u);
    EXPECT_FALSE(r.has("mode graphics"));
    std::string log = folder.read("ehoerror.log");
    EXPECT_NE(log.find("Permission denied error # 70 occured after line 310\r\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("Last filename accessed = hoplayer.dta\r\n"), std::string::npos);
    // Eight retries of one second each.
    EXPECT_EQ(log.substr(0, 19), "05-14-2026 10:00:38");
}

const std::string standIn =
    "#!/bin/sh\n"
    "cp horemote.dta handed-over.dta\n"
    "echo the remote edition\n";

void putStandIn(const GameFolder& folder) {
    folder.write("hoardy", standIn);
    chmod(folder.file("hoardy").c_str(), 0755);
}

TEST(HandOff, ConsoleWithoutGraphicsIsHandedToTheRemoteEdition) {
    GameFolder folder;
    putStandIn(folder);
    folder.write("horemote.dta", std::string(500, 'x'));  // a stale file is replaced
    RunResult r = folder.run({"LOCAL"}, "type jane doe\n", {{"EHOARDY_VIDEO", "none"}});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.has("mode failed"));
    EXPECT_TRUE(r.has("exec ./hoardy"));
    EXPECT_FALSE(folder.exists("ehoerror.log"));
    EXPECT_NE(r.out.find("the remote edition"), std::string::npos);
    std::string expected = "LOCAL" + std::string(35, ' ') + "\r\n" + "Jane           \r\n" +
                           "Jane Doe                 \r\n" + "LOCAL\r\n" + " 0 \r\n" + "-1 \r\n" +
                           " 60 \r\n" + " 5 \r\n" + " 0 \r\n" + " 0 \r\n" + "\r\n";
    EXPECT_EQ(folder.read("handed-over.dta"), expected);
}

TEST(HandOff, MissingRemoteEditionIsSaidPlainly) {
    GameFolder folder;
    RunResult r = folder.run({"LOCAL"}, "type jane doe\n", {{"EHOARDY_VIDEO", "none"}});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.has("exec ./hoardy"));
    EXPECT_EQ(r.findPart("console The remote edition ./hoardy cannot be started"),
              static_cast<int>(r.trace.size()) - 2);
    EXPECT_EQ(r.trace.back(), "exit 0");
}

TEST(NameEntry, EmptyEntriesAreRefusedAndAClosedInputEndsTheRun) {
    GameFolder folder;
    RunResult r = folder.run({"LOCAL"}, "type\ntype Bob\nuntil Select:\nkey 4\n");
    int refusal = r.find("console You must input something!");
    ASSERT_GE(refusal, 0);
    EXPECT_EQ(r.trace[static_cast<size_t>(refusal - 1)], "console ");
    EXPECT_EQ(r.trace[static_cast<size_t>(refusal + 1)], "console ");
    EXPECT_TRUE(r.has("input Bob"));

    // Blanks alone name nobody: refused as an empty entry, never a nameless player.
    GameFolder blanks;
    RunResult b = blanks.run({"LOCAL"}, "type    \ntype Bob\nuntil Select:\nkey 1\nwait 1\n");
    EXPECT_EQ(b.lines("console You must input something!").size(), 1u);
    EXPECT_EQ(b.lines("input ").size(), 2u);
    ASSERT_EQ(blanks.read("hoplayer.dta").size(), 53u);
    EXPECT_EQ(blanks.read("hoplayer.dta").substr(0, 25), "Bob                      ");

    // Without a script and with standard input closed nothing can ever be typed.
    RunResult closed = folder.run({"LOCAL"}, "", {{"EHOARDY_SCRIPT", ""}});
    EXPECT_EQ(closed.exitCode, 0);
    EXPECT_TRUE(closed.has("console No name was entered; the game ends."));
}

}  // namespace
}  // namespace ehoardy::test
