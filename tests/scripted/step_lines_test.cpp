// The scripted mode's numbered file steps in whole runs: the step list of `tracesteps`, a
// failure at the N-th step, and a run killed or halted just before it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>

#include "scripted/ScriptedRun.h"

namespace ehoardy::test {
namespace {

const std::string quitFromMenu = "type ann lee\nuntil Select:\nkey 4\n";

TEST(StepLines, TracestepsNumbersEveryFileStepReadsAndWritesIncluded) {
    GameFolder folder;
    RunResult r = folder.run({"LOCAL"}, "tracesteps\n" + quitFromMenu);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto steps = r.lines("step ");
    ASSERT_GE(steps.size(), 9u);
    EXPECT_EQ(steps[0], "step 1 open hoconfig.dta");
    // Seven lines of the configuration, each one read.
    for (int line = 2; line <= 8; ++line)
        EXPECT_EQ(steps[static_cast<size_t>(line - 1)],
                  "step " + std::to_string(line) + " read hoconfig.dta");
    // The step follows the file line of the same attempt.
    int open = r.find("file open hoconfig.dta");
    EXPECT_EQ(r.trace[static_cast<size_t>(open + 1)], "step 1 open hoconfig.dta");
    // Without the line there is no step list.
    EXPECT_TRUE(folder.run({"LOCAL"}, quitFromMenu).lines("step ").empty());
}

TEST(StepLines, FailstepFailsTheNthStepWhateverItIs) {
    GameFolder folder;
    // Step 2 is the first read of the configuration: a disk failure there is logged in its
    // section and ends the run.
    RunResult r = folder.run({"LOCAL"}, "failstep 2 EIO\n" + quitFromMenu);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(folder.read("ehoerror.log").find("Device I/O error error # 57 occured after line"),
              std::string::npos)
        << folder.read("ehoerror.log");
    EXPECT_FALSE(r.has("mode graphics"));
}

TEST(StepLines, KillstepEndsTheRunJustBeforeTheStep) {
    GameFolder folder;
    RunResult r = folder.run({"LOCAL"}, "tracesteps\nkillstep 9\n" + quitFromMenu);
    EXPECT_EQ(r.exitCode, 128 + SIGKILL);
    ASSERT_FALSE(r.trace.empty());
    // The league's lock, taken before the player file is opened.
    EXPECT_EQ(r.trace.back(), "step 9 lock hoardy.lck");
    EXPECT_FALSE(r.has("exit 0"));
    EXPECT_FALSE(folder.exists("hoplayer.dta"));  // the step that would make it never ran
}

TEST(StepLines, StopstepHaltsTheRunUntilItIsContinued) {
    GameFolder folder;
    auto started = folder.start({"LOCAL"}, "stopstep 9\n" + quitFromMenu, {}, "halted");
    ASSERT_GT(started.pid, 0);
    int status = 0;
    ASSERT_EQ(waitpid(started.pid, &status, WUNTRACED), started.pid);
    ASSERT_TRUE(WIFSTOPPED(status));
    EXPECT_FALSE(folder.exists("hoplayer.dta"));
    kill(started.pid, SIGCONT);
    RunResult r = folder.finish(started);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.trace.back(), "exit 0");
    EXPECT_TRUE(folder.exists("hoplayer.dta"));
}

}  // namespace
}  // namespace ehoardy::test
