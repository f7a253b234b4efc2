// The board ending the node (SIGHUP, SIGTERM) in the middle of a run: the step under way is
// finished, and the run ends at its next wait for a key through the closing steps, as when
// the caller leaves.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <sstream>

#include "scripted/ScriptedRun.h"

namespace ehoardy::test {
namespace {

const std::string intoGame =
    "type ann lee\nuntil Select:\ndraw 0.9\nkey 1\n"
    "until Make your selection(s)\nkey Enter\n";

// The number of the run's first write of the player file: the caller's record at the game's
// start.
int firstPlayerWrite() {
    GameFolder folder;
    RunResult r = folder.run({"LOCAL"}, "tracesteps\n" + intoGame);
    for (const auto& line : r.lines("step ")) {
        std::istringstream words(line.substr(5));
        int number = 0;
        std::string op, name;
        words >> number >> op >> name;
        if (op == "write" && name == "hoplayer.dta") return number;
    }
    return 0;
}

TEST(BoardEndsNode, TheRunEndsThroughItsClosingStepsWithNothingHalfWritten) {
    int write = firstPlayerWrite();
    ASSERT_GT(write, 0);
    for (int signal : {SIGHUP, SIGTERM}) {
        GameFolder folder;
        auto started = folder.start({"LOCAL"},
                                    "stopstep " + std::to_string(write) + "\n" + intoGame +
                                        "until Make your selection(s)\n",
                                    {}, "halted");
        ASSERT_GT(started.pid, 0);
        int status = 0;
        ASSERT_EQ(waitpid(started.pid, &status, WUNTRACED), started.pid);
        ASSERT_TRUE(WIFSTOPPED(status));
        // Sent while the write is under way; seen when the run goes on.
        kill(started.pid, signal);
        kill(started.pid, SIGCONT);
        RunResult r = folder.finish(started);
        EXPECT_EQ(r.exitCode, 0) << signal << r.err;
        ASSERT_FALSE(r.trace.empty()) << signal;
        EXPECT_EQ(r.trace.back(), "exit 0") << signal;
        EXPECT_FALSE(folder.exists("ehoerror.log")) << signal;
        // The record written whole; the run's first wait for a key after the signal ended it
        // (the script's Enter never taken).
        std::string players = folder.read("hoplayer.dta");
        ASSERT_EQ(players.size(), 53u) << signal;
        EXPECT_EQ(players.substr(0, 7), "Ann Lee") << signal;
        EXPECT_EQ(r.lines("key "), std::vector<std::string>{"key 1"}) << signal;
        // The closing steps: both bulletins, whole.
        EXPECT_NE(folder.read("hotopten.ans").find("Ann Lee"), std::string::npos) << signal;
        EXPECT_NE(folder.read("hotopten.avt").find("Ann Lee"), std::string::npos) << signal;
    }
}

}  // namespace
}  // namespace ehoardy::test
