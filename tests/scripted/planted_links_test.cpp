// Symbolic links planted at the league's file names: a whole run (the month's rollover, a
// game, the bulletins, the error log) never writes through one to the file it points at.
// FIFOs and devices there are refused without waiting; a bulletin path that names a device
// is no bulletin.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>

#include <filesystem>

#include "scripted/ScriptedRun.h"

namespace ehoardy::test {
namespace {

namespace fs = std::filesystem;

const std::string forfeitedGame =
    "type rex rover\nuntil Select:\ndraw 0.9\nkey 1\ndice 1 2 2 3 3 4 4 6 6\n"
    "until Make your selection(s)\nkey Q\nuntil forfeit game\nkey Y\n"
    "until Game over. View High Scores? (Y/n)\nkey N\nuntil View Hall of Fame? (y/N)\nkey N\n";

TEST(PlantedLinks, NoRunWritesThroughALinkAtALeagueFile) {
    struct Case {
        const char* name;
        const char* before;  // script lines first, to reach the file
    };
    const Case cases[] = {
        {"hoplayer.dta", ""}, {"hoardy.hof", ""},
        {"hoardy.tmp", ""},   {"hotopten.ans", ""},
        {"hotopten.avt", ""}, {"ehoerror.log", "fail read hoconfig.dta EIO\n"},
        {"hoardy.lck", ""},
    };
    const std::string precious = "not the game's to write\r\n";
    for (const Case& c : cases) {
        GameFolder folder;
        // May's league on the first of June: the rollover goes through "hoardy.tmp".
        folder.write("hoardy.hof", "\"4\",\"Ann Smith\",\"1,000\"\r\n");
        folder.write("hoplayer.dta", std::string(53, 'x'));
        folder.write("precious.txt", precious);
        fs::path at = fs::path(folder.path()) / c.name;
        fs::remove(at);
        ASSERT_EQ(symlink("precious.txt", at.c_str()), 0) << c.name;
        RunResult r = folder.run({"LOCAL"}, std::string(c.before) + forfeitedGame,
                                 {{"EHOARDY_CLOCK", "2026-06-01 10:00:30"}});
        EXPECT_EQ(r.exitCode, 0) << c.name << r.err;
        EXPECT_EQ(folder.read("precious.txt"), precious) << c.name;
        bool reached = false;
        for (const auto& line : r.lines("file "))
            reached = reached || line.substr(line.rfind(' ') + 1) == c.name;
        // The run came to the file: a step on it, or for the lock file (whose steps have no
        // `file` line) the log record of its failure.
        if (std::string(c.name) == "hoardy.lck") reached = folder.exists("ehoerror.log");
        EXPECT_TRUE(reached) << c.name;
    }
}

// A FIFO at a file the run opens held the node for ever (inside the league's lock, so every
// other node ended in error 70); a device at the league's files took the bookings away. Each
// is refused at once as "Device unavailable" (68), logged, and stays what it was.
TEST(PlantedLinks, FifosAndDevicesAtTheLeaguesFilesAreRefusedAtOnce) {
    struct Case {
        const char* name;
        mode_t type;
        const char* before;   // script lines first, to reach the file
        const char* logLine;  // the record's error line; empty: the log itself is the file
    };
    const Case cases[] = {
        {"hoardy.hof", S_IFIFO, "", "Device unavailable error # 68 occured after line 300"},
        {"hoconfig.dta", S_IFIFO, "", "Device unavailable error # 68 occured after line 10"},
        {"ehoerror.log", S_IFIFO, "fail read hoconfig.dta EIO\n", ""},
        {"hoplayer.dta", S_IFCHR, "", "Device unavailable error # 68 occured after line 310"},
        {"hoardy.hof", S_IFCHR, "", "Device unavailable error # 68 occured after line 300"},
    };
    for (const Case& c : cases) {
        std::string what = std::string(c.name) + (c.type == S_IFIFO ? " FIFO" : " device");
        GameFolder folder;
        fs::path at = fs::path(folder.path()) / c.name;
        fs::remove(at);
        int made = c.type == S_IFIFO ? mkfifo(at.c_str(), 0666)
                                     : mknod(at.c_str(), S_IFCHR | 0666, makedev(1, 3));
        if (made != 0) {
            std::printf("%s cannot be made here\n", what.c_str());
            continue;
        }
        RunOptions options;
        options.timeLimit = std::chrono::seconds(20);
        RunResult r = folder.run({"LOCAL"}, std::string(c.before) + forfeitedGame, {}, options);
        EXPECT_FALSE(r.timedOut) << what;
        EXPECT_EQ(r.exitCode, 0) << what << r.err;
        struct stat info {};
        ASSERT_EQ(lstat(at.c_str(), &info), 0) << what;
        EXPECT_EQ(info.st_mode & S_IFMT, c.type) << what;
        if (*c.logLine != 0) {
            std::string log = folder.exists("ehoerror.log") ? folder.read("ehoerror.log") : "";
            EXPECT_NE(log.find(std::string("\r\n") + c.logLine +
                               "\r\nLast filename accessed = " + c.name + "\r\n"),
                      std::string::npos)
                << what << log;
        } else {
            EXPECT_NE(r.out.find("The error log ehoerror.log cannot be written."),
                      std::string::npos)
                << what;
        }
        EXPECT_EQ(r.trace.back(), "exit 0") << what;
    }
}

// A bulletin path that names a device (as /dev/null does; here devices of the test's own, one
// of them through a link, so that no fault can ever replace the machine's) is no bulletin:
// nothing is written there, the device stays, and the run ends as usual.
TEST(PlantedLinks, ABulletinPathThatNamesADeviceIsNoBulletin) {
    GameFolder folder;
    fs::path device = fs::path(folder.path()) / "no-bulletin";
    fs::path linked = fs::path(folder.path()) / "linked-null";
    if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "no device can be made here";
    ASSERT_EQ(symlink(device.c_str(), linked.c_str()), 0);
    folder.write("hoconfig.dta", configText({"Hoardy configuration", "", device.string(),
                                             linked.string(), "3", "2", ""}));
    RunResult r = folder.run({"LOCAL"}, forfeitedGame);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_FALSE(folder.exists("ehoerror.log"));
    EXPECT_TRUE(r.has("file open hoplayer.dta"));
    for (const auto& line : r.lines("file create"))
        EXPECT_TRUE(line == "file create hoardy.hof") << line;
    struct stat info {};
    ASSERT_EQ(lstat(device.c_str(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    ASSERT_EQ(lstat(linked.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(r.trace.back(), "exit 0");
}

}  // namespace
}  // namespace ehoardy::test
