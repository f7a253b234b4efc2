// The remote edition on a slow line: its standard output a real pipe of one page (4,096 bytes)
// drained at 240 bytes a second, as a 2400-baud caller takes it, and its keys from a pipe. Two
// redraws asked for 0.3 s apart fill the line for many seconds; the caller is still there, so
// the session goes on. The dice are the real ones (no script): the test answers what the game
// asks until the player's selection, with the line fast.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "scripted/ScriptedRun.h"
#include "support/CallerFiles.h"
#include "support/Desktop.h"
#include "support/LineEnds.h"
#include "support/TmuxTerminal.h"

namespace ehoardy::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

void type(int fd, const std::string& keys) {
    ASSERT_EQ(write(fd, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
}

TEST(RemoteSlowLine, TwoRedrawsOnA2400BaudLineDoNotEndTheSession) {
    GameFolder folder;
    folder.write("horemote.dta", handOffFile());
    int keys[2] = {-1, -1}, screen[2] = {-1, -1};
    ASSERT_EQ(pipe2(keys, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(screen, O_CLOEXEC), 0);
    ASSERT_EQ(shrinkPipe(screen[1], 4096), 4096);
    RunOptions options;
    options.program = HOARDY_BINARY;
    options.passedDescriptors = {{keys[0], 0}, {screen[1], 1}};
    options.timeLimit = 90s;
    GameFolder::Started started = folder.start({}, "", {{"EHOARDY_SCRIPT", ""}}, "slow", options);
    close(keys[0]);
    close(screen[1]);
    ASSERT_GT(started.pid, 0);
    Descriptor typing{keys[1]};
    Descriptor watching{screen[0]};
    // Fast until the player is asked for a selection.
    ThrottledReader caller(screen[0], 0);
    fs::path trace = folder.file(".slow.trace");
    auto asked = [&](const std::string& message) { return tracedLines(trace, message); };

    // The menu's "Select: [ ]".
    ASSERT_TRUE(waitFor([&] { return asked("text 22 35 ") > 0; }, 20s));
    type(typing.fd, "1");
    ASSERT_TRUE(waitFor([&] { return folder.read("hoplayer.dta").size() == 53; }, 20s));
    type(typing.fd, "<<<<");
    int lucky = 0;
    ASSERT_TRUE(waitFor(
        [&] {
            if (asked("message Lucky!") > lucky) {
                lucky = asked("message Lucky!");
                type(typing.fd, "r");
            }
            return asked("message Make your selection(s)") > 0;
        },
        60s));
    // The prompt's screen has reached the caller; now the line is a 2400-baud modem's.
    std::this_thread::sleep_for(500ms);
    caller.setRate(240);
    type(typing.fd, "R");
    std::this_thread::sleep_for(300ms);
    type(typing.fd, "R");
    // The second board waits for the first to drain (more than 8 s): well past the 2 s that a
    // line which takes nothing is given.
    std::this_thread::sleep_for(5s);
    EXPECT_TRUE(processRuns(started.pid)) << "the session ended on a slow line";
    EXPECT_EQ(asked("hangup"), 0);
    EXPECT_EQ(asked("key R"), 2);
    // The caller's modem catches up; the caller quits the game and leaves by the questions.
    caller.setRate(0);
    type(typing.fd, "q");
    ASSERT_TRUE(waitFor([&] { return asked("message Quit") > 0; }, 20s));
    type(typing.fd, "y");
    ASSERT_TRUE(waitFor([&] { return asked("message Game over. View High Scores?") > 0; }, 20s));
    type(typing.fd, "n");
    ASSERT_TRUE(waitFor([&] { return asked("message View Hall of Fame?") > 0; }, 20s));
    type(typing.fd, "n");
    RunResult run = folder.finish(started, options);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(run.has("hangup"));
    EXPECT_NE(caller.received().find("Thanks for playing,"), std::string::npos);
}

}  // namespace
}  // namespace ehoardy::test
