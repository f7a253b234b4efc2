// The terminal's mouse reports switched on and off on a real line: once a switch, off again
// at the end of the run, at the end of a line whose input has ended, and on a deadly signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "platform/line/MouseReports.h"
#include "platform/line/RawTerminal.h"
#include "platform/line/RealLinePlatform.h"
#include "platform/line/TerminalLine.h"
#include "support/LineEnds.h"

namespace ehoardy::platform::line {
namespace {

const std::string on(mouseReportsOnBytes);
const std::string off(mouseReportsOffBytes);

struct Line {
    test::DescriptorPair input = test::makePipe();
    test::DescriptorPair output = test::makePipe();
    std::unique_ptr<RealLinePlatform> platform = std::make_unique<RealLinePlatform>(
        std::make_unique<TerminalLine>(input.first, output.second));

    std::string sent() { return test::readUpTo(output.first, 4096, 200); }
};

TEST(MouseReports, OnAndOffOnceASwitchAndOffAtTheEnd) {
    Line line;
    line.platform->switchMouseReports(true);
    line.platform->switchMouseReports(true);
    EXPECT_EQ(line.sent(), on);
    EXPECT_TRUE(line.platform->mouseReportsOn());
    line.platform->switchMouseReports(false);
    line.platform->switchMouseReports(false);
    EXPECT_EQ(line.sent(), off);
    line.platform->switchMouseReports(true);
    EXPECT_EQ(line.sent(), on);
    line.platform->finishOutput();
    EXPECT_EQ(line.sent(), off);
    EXPECT_FALSE(line.platform->mouseReportsOn());
}

// The pointer is read from the line itself: a release that arrives after its press is seen by
// the next read of the pointer, with no read of the keys between (the program reads the
// pointer before the keys, and a press still held would click again).
TEST(MouseReports, APressAndItsReleaseInTwoArrivals) {
    Line line;
    test::writeAll(line.input.second, "\x1b[<0;20;15M");
    platform::MouseReading pressed = line.platform->mouseRead();
    EXPECT_EQ(pressed.buttons, 1);
    EXPECT_EQ(pressed.vertical, 15);
    EXPECT_EQ(pressed.horizontal, 20);
    test::writeAll(line.input.second, "\x1b[<0;20;15m");
    EXPECT_EQ(line.platform->mouseRead().buttons, 0);
    EXPECT_EQ(line.platform->readKey(), "");
}

TEST(MouseReports, NeverSwitchedOnNothingIsSent) {
    Line line;
    line.platform->finishOutput();
    EXPECT_EQ(line.sent(), "");
}

// The caller's input ended (the line dropped) while the terminal still shows the output: the
// switch-off still reaches it.
TEST(MouseReports, OffWhenTheInputHasEnded) {
    Line line;
    line.platform->switchMouseReports(true);
    EXPECT_EQ(line.sent(), on);
    line.input.close(line.input.second);
    EXPECT_EQ(line.platform->readKey(), "");
    ASSERT_TRUE(line.platform->leaveRequested());
    line.platform->finishOutput();
    EXPECT_EQ(line.sent(), off);
}

// SIGINT, SIGQUIT and SIGABRT end the program at once: the reports are switched off first.
TEST(MouseReports, OffOnADeadlySignal) {
    for (int deadly : {SIGINT, SIGQUIT, SIGABRT}) {
        test::DescriptorPair output = test::makePipe();
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            restoreTerminalOnDeadlySignals();
            test::DescriptorPair input = test::makePipe();
            RealLinePlatform platform(std::make_unique<TerminalLine>(input.first, output.second));
            platform.switchMouseReports(true);
            raise(deadly);
            _exit(0);
        }
        output.close(output.second);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << deadly;
        EXPECT_EQ(test::readUpTo(output.first, 4096, 500), on + off) << deadly;
    }
}

}  // namespace
}  // namespace ehoardy::platform::line
