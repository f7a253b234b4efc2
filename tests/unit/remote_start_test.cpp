// What the remote edition takes from its start: the terminal's codes and character set from
// the emulation and the settings, the DOOR32.SYS socket across the start, and the hand-off's
// lock closed once the hand-off file is read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/line/HandOffVariables.h"
#include "remote/CallerTerminal.h"

namespace ehoardy {
namespace {

using remote::CharacterSet;
using remote::Terminal;

TEST(CallerTerminal, CodesFromTheEmulationCharactersFromTheSettings) {
    struct Case {
        int emulation;
        const char* setting;  // the sysop's HOARDY_CHARSET
        const char* caller;   // the drop file's, handed over
        const char* locale;
        Terminal terminal;
        CharacterSet characters;
    };
    const auto cp437 = CharacterSet::codePage437;
    const auto utf8 = CharacterSet::utf8;
    const auto ascii = CharacterSet::ascii;
    std::vector<Case> cases = {
        {0, "", "", "UTF-8", Terminal::plain, cp437},
        {1, "", "", "UTF-8", Terminal::ansi, cp437},  // a board's caller: code page 437
        {2, "", "", "", Terminal::avatar, cp437},
        {3, "", "", "", Terminal::ansi, cp437},
        {1, "utf-8", "", "", Terminal::ansi, utf8},
        {2, "UTF8", "", "ANSI_X3.4-1968", Terminal::avatar, utf8},
        {5, "", "", "UTF-8", Terminal::ansi, utf8},  // a console: the locale's set
        {5, "", "", "ANSI_X3.4-1968", Terminal::ansi, cp437},
        {5, "cp437", "", "UTF-8", Terminal::ansi, cp437},
        {5, "latin1", "", "utf8", Terminal::ansi, utf8},  // an unknown setting is no setting
        {1, "ascii", "", "", Terminal::ansi, ascii},
        {0, "US-ASCII", "", "", Terminal::plain, ascii},
        // The caller's own set, from the drop file; the sysop's setting still wins.
        {1, "", "utf-8", "", Terminal::ansi, utf8},
        {1, "", "ascii", "", Terminal::ansi, ascii},
        {2, "", "cp437", "UTF-8", Terminal::avatar, cp437},
        {1, "cp437", "utf-8", "", Terminal::ansi, cp437},
        {1, "utf-8", "ascii", "", Terminal::ansi, utf8},
        {5, "", "ascii", "UTF-8", Terminal::ansi, ascii},  // the caller's before the locale's
        {1, "latin1", "ascii", "", Terminal::ansi, ascii},
    };
    for (const auto& c : cases) {
        auto settings = remote::callerTerminal(c.emulation, c.setting, c.caller, c.locale);
        EXPECT_EQ(settings.terminal, c.terminal) << c.emulation << " " << c.setting;
        EXPECT_EQ(settings.characterSet, c.characters)
            << c.emulation << " " << c.setting << " " << c.caller;
    }
}

bool isOpen(int fd) {
    return fcntl(fd, F_GETFD) >= 0;
}

TEST(HandOffVariables, OnlyAnOpenSocketOfThisProcessIsPassedOn) {
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    setenv(platform::line::socketVariable, "99", 1);

    platform::line::passSocketToRemoteEdition(pair[0]);
    EXPECT_EQ(std::string(std::getenv(platform::line::socketVariable)), std::to_string(pair[0]));
    // Open across the start of the remote edition.
    EXPECT_EQ(fcntl(pair[0], F_GETFD) & FD_CLOEXEC, 0);
    EXPECT_EQ(platform::line::socketFromHandOff(), pair[0]);

    // A pipe, a closed descriptor, -1: standard input and output, and no stale variable.
    for (int handle : {pipeFds[0], 250, -1}) {
        setenv(platform::line::socketVariable, "99", 1);
        platform::line::passSocketToRemoteEdition(handle);
        EXPECT_EQ(std::getenv(platform::line::socketVariable), nullptr) << handle;
        EXPECT_EQ(platform::line::socketFromHandOff(), -1) << handle;
    }
    for (int fd : {pair[0], pair[1], pipeFds[0], pipeFds[1]})
        close(fd);
}

// The terminal a drop file described crosses the start in two variables; nothing to name
// removes them, so that a board's own never describes another caller.
TEST(HandOffVariables, TheCallersTerminalCrossesTheStart) {
    using platform::line::HandedTerminal;
    struct Case {
        HandedTerminal passed;
        const char* charsetVariable;  // null: unset
        const char* sizeVariable;
        HandedTerminal read;
    };
    const Case cases[] = {
        {{"utf-8", 132, 37}, "utf-8", "132x37", {"utf-8", 132, 37}},
        {{"ascii", 70, 20}, "ascii", "70x20", {"ascii", 70, 20}},
        {{"", 80, 24}, nullptr, "80x24", {"", 80, 24}},
        {{"cp437", 0, 0}, "cp437", nullptr, {"cp437", 0, 0}},
        {{"", 0, 25}, nullptr, nullptr, {"", 0, 0}},
    };
    for (const Case& c : cases) {
        setenv(platform::line::callerCharsetVariable, "stale", 1);
        setenv(platform::line::callerSizeVariable, "1x1", 1);
        platform::line::passCallerTerminalToRemoteEdition(c.passed);
        const char* charset = std::getenv(platform::line::callerCharsetVariable);
        const char* size = std::getenv(platform::line::callerSizeVariable);
        EXPECT_EQ(charset ? std::string(charset) : "unset",
                  c.charsetVariable ? c.charsetVariable : "unset");
        EXPECT_EQ(size ? std::string(size) : "unset", c.sizeVariable ? c.sizeVariable : "unset");
        HandedTerminal read = platform::line::callerTerminalFromHandOff();
        EXPECT_EQ(read.charset, c.read.charset);
        EXPECT_EQ(read.columns, c.read.columns);
        EXPECT_EQ(read.rows, c.read.rows);
    }
    // A size that is not two numbers of 1 or more is none.
    for (const char* size : {"80", "x24", "80x", "0x24", "80x-1", "eightyx24", "80x24x2"}) {
        setenv(platform::line::callerSizeVariable, size, 1);
        HandedTerminal read = platform::line::callerTerminalFromHandOff();
        EXPECT_EQ(read.columns, 0) << size;
        EXPECT_EQ(read.rows, 0) << size;
    }
    unsetenv(platform::line::callerCharsetVariable);
    unsetenv(platform::line::callerSizeVariable);
}

TEST(HandOffVariables, TheHandOffLockIsClosedOnceAndNeverAStandardDescriptor) {
    int lock = open("/dev/null", O_RDONLY);
    ASSERT_GT(lock, 2);
    setenv(platform::line::handOffLockVariable, std::to_string(lock).c_str(), 1);
    platform::line::releaseHandOffLock();
    EXPECT_FALSE(isOpen(lock));
    EXPECT_EQ(std::getenv(platform::line::handOffLockVariable), nullptr);
    // Unset, not a number, or a standard descriptor: nothing is closed.
    platform::line::releaseHandOffLock();
    for (const char* value : {"x", "1", "2", "-3", ""}) {
        setenv(platform::line::handOffLockVariable, value, 1);
        platform::line::releaseHandOffLock();
    }
    EXPECT_TRUE(isOpen(1));
    EXPECT_TRUE(isOpen(2));
}

}  // namespace
}  // namespace ehoardy
