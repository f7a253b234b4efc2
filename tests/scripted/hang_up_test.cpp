// The board hanging up the caller (SIGHUP) or ending the node (SIGTERM) in mid-game: either
// edition ends the run as the caller leaving, through the closing steps, with exit code 0.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <string>
#include <vector>

#include "scripted/ScriptedRun.h"
#include "support/CallerFiles.h"

namespace ehoardy::test {
namespace {

const std::string gameStart =
    "until Select:\ndraw 0.9\nkey 1\ndice 1 2 5 3 1 4 6 2 3\n"
    "until Make your selection(s)\nkey A\nkey Enter\n";

struct Edition {
    const char* name;
    std::vector<std::string> arguments;
    std::string scriptStart;  // what comes before the game's lines
    RunOptions options;
};

std::vector<Edition> editions() {
    RunOptions remote;
    remote.program = HOARDY_BINARY;
    return {{"ehoardy", {"LOCAL"}, "type ann lee\n", {}}, {"hoardy", {}, "", remote}};
}

// The number of the step at which the game start writes the player file, in a run of a new
// game folder.
int gameStartWriteStep(const Edition& edition) {
    GameFolder folder;
    folder.write("horemote.dta", handOffFile());
    auto run = folder.run(edition.arguments, "tracesteps\n" + edition.scriptStart + gameStart, {},
                          edition.options);
    for (const auto& line : run.lines("step "))
        if (line.find(" write hoplayer.dta") != std::string::npos) return std::stoi(line.substr(5));
    return 0;
}

TEST(HangUp, TheBoardEndingTheCallEndsTheRunThroughTheClosingSteps) {
    for (const auto& edition : editions()) {
        for (int signal : {SIGHUP, SIGTERM}) {
            std::string name = std::string(edition.name) + " " + strsignal(signal);
            int step = gameStartWriteStep(edition);
            ASSERT_GT(step, 0) << name;
            GameFolder folder;
            folder.write("horemote.dta", handOffFile());
            auto started = folder.start(
                edition.arguments,
                "stopstep " + std::to_string(step + 1) + "\n" + edition.scriptStart + gameStart, {},
                "halted", edition.options);
            int status = 0;
            ASSERT_EQ(waitpid(started.pid, &status, WUNTRACED), started.pid) << name;
            ASSERT_TRUE(WIFSTOPPED(status)) << name;
            kill(started.pid, signal);
            kill(started.pid, SIGCONT);
            RunResult run = folder.finish(started);
            EXPECT_EQ(run.exitCode, 0) << name << run.err;
            // No key after the signal was read; the bulletins were written at the end.
            EXPECT_EQ(run.lines("key "), std::vector<std::string>{"key 1"}) << name;
            EXPECT_TRUE(run.has("file create hotopten.ans")) << name;
            EXPECT_EQ(folder.read("hoplayer.dta").size(), 53u) << name;
            EXPECT_EQ(run.trace.back(), "exit 0") << name;
        }
    }
}

// The computer begins and would win in its first turn (three times nine alike, then three 1s
// past the line): the caller leaves at a look at the delay keys before a roll, or in a pause
// of a comment. The run ends there: no further roll, no win, nothing booked after the game's
// start.
TEST(HangUp, TheCallerLeavingInTheComputersTurnEndsTheRunThere) {
    const std::string computerBegins =
        "until Select:\ndraw 0.3\nkey 1\n"
        "dice 1 1 1 1 1 1 1 1 1\ndice 1 1 1 1 1 1 1 1 1\ndice 1 1 1 1 1 1 1 1 1\n"
        "dice 1 1 1 5 2 2 3 3 4\n";
    struct Where {
        const char* name;
        std::string until;  // the text after which the caller leaves
    };
    const Where wheres[] = {
        // Nothing waits after this comment: the next poll is the look before the next roll.
        {"before a roll", "until How sweet it is! I'll take 'em all!\n"},
        // The comment on the computer's selection pauses for the delay setting.
        {"in a pause", "until My selection.\n"},
    };
    for (const auto& edition : editions()) {
        for (const Where& where : wheres) {
            std::string name = std::string(edition.name) + " " + where.name;
            GameFolder folder;
            folder.write("horemote.dta", handOffFile());
            auto run = folder.run(edition.arguments,
                                  edition.scriptStart + computerBegins + where.until + "hangup\n",
                                  {}, edition.options);
            EXPECT_EQ(run.exitCode, 0) << name << run.err;
            EXPECT_EQ(run.lines("key "), std::vector<std::string>{"key 1"}) << name;
            EXPECT_FALSE(run.has("message I win! I win!")) << name;
            int left = run.findPart(where.until.substr(6, where.until.size() - 7));
            ASSERT_GE(left, 0) << name;
            // No die was drawn for another roll after the caller left.
            EXPECT_EQ(run.findPart("message Rolling...", left), -1) << name;
            EXPECT_EQ(run.findPart("message I'll get these for extra damage...", left), -1) << name;
            // The closing steps ran: the bulletins.
            EXPECT_GT(run.find("file create hotopten.ans", left), left) << name;
            // The record as the game's start booked it: no loss, the month's score untouched.
            std::string record = folder.read("hoplayer.dta");
            ASSERT_EQ(record.size(), 53u) << name;
            EXPECT_EQ(record.substr(49, 4), std::string(4, '\0')) << name << ": won and lost";
            EXPECT_EQ(record.substr(35, 4), std::string(4, '\0')) << name << ": the score";
            EXPECT_EQ(run.trace.back(), "exit 0") << name;
        }
    }
}

}  // namespace
}  // namespace ehoardy::test
