// The safe file steps on real files in a temporary folder: links planted at a file's name
// refused, the umask honoured, a replacement that fails or is killed at each of its steps,
// the lock between processes, and the signals of file-size limits, pipes and hang-ups.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/Signals.h"
#include "platform/real/TerminalInput.h"
#include "platform/script/Script.h"
#include "support/Scripted.h"
#include "support/StepFailures.h"
#include "support/TempFolder.h"

namespace ehoardy {
namespace {

namespace fs = std::filesystem;
using platform::FileLock;
using platform::Files;
using platform::Links;

using test::failureOf;

std::set<std::string> folderNames() {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator("."))
        names.insert(entry.path().filename().string());
    return names;
}

// Runs `body` in a child process and returns its wait status; the child ends with what
// `body` returns, without running anything of this process's ends.
int inChild(const std::function<int()>& body) {
    pid_t pid = fork();
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class SafeFilesTest : public ::testing::Test {
  protected:
    test::TempFolder folder;
    std::unique_ptr<platform::Platform> platform = test::scriptedPlatform("");
    Files files{*platform};
};

// ---- Links and modes ----

TEST_F(SafeFilesTest, ALinkPlantedAtAFilesNameIsRefusedAndWhatItPointsAtKept) {
    test::writeFile("precious.txt", std::string("precious"));
    const char* names[] = {"hoplayer.dta", "hoardy.hof", "ehoerror.log", "horemote.dta",
                           "hoardy.lck"};
    for (const char* name : names)
        ASSERT_EQ(symlink("precious.txt", name), 0) << name;
    struct Case {
        const char* step;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"open", [&] { files.openRead("hoardy.hof", Links::refuse); }},
        {"records", [&] { files.openRecords("hoplayer.dta", Links::refuse); }},
        {"create", [&] { files.create("horemote.dta", Links::refuse); }},
        {"append", [&] { files.append("ehoerror.log", Links::refuse); }},
        {"lock", [&] { files.lock("hoardy.lck", 0.1); }},
    };
    for (const auto& c : cases)
        EXPECT_EQ(failureOf(c.run), platform::error_number::pathFileAccess) << c.step;
    EXPECT_EQ(test::readFile("precious.txt"), "precious");

    // A link to nowhere makes nothing either.
    ASSERT_EQ(symlink("made-through-a-link.txt", "hotopten.avt"), 0);
    EXPECT_EQ(failureOf([&] { files.append("hotopten.avt", Links::refuse); }), 75);
    EXPECT_FALSE(fs::exists("made-through-a-link.txt"));

    // Replacing never renames over the link either: the link and what it points at stay, and
    // no temporary file is left.
    EXPECT_EQ(failureOf([&] { files.replace("hoardy.hof", "\"5\",\"Ann Smith\",\"12,500\"\r\n"); }),
              75);
    EXPECT_TRUE(fs::is_symlink("hoardy.hof"));
    EXPECT_EQ(test::readFile("precious.txt"), "precious");
    for (const auto& entry : fs::directory_iterator("."))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();

    // Files the board links on purpose (the game's data) are still read through the link.
    EXPECT_EQ(failureOf([&] { files.openRead("hoplayer.dta"); }), 0);
}

// What is not a regular file at a name: a FIFO (whose open would wait for a writer or a
// reader for ever), a socket, a device (made where the test may, as root can). Every step
// refuses it at once as "Device unavailable" and leaves it what it was.
TEST_F(SafeFilesTest, AnythingButARegularFileIsRefusedWithoutWaiting) {
    struct Kind {
        const char* name;
        std::function<bool(const char*)> make;
        mode_t type;
    };
    const Kind kinds[] = {
        {"FIFO", [](const char* at) { return mkfifo(at, 0666) == 0; }, S_IFIFO},
        {"device", [](const char* at) { return mknod(at, S_IFCHR | 0666, makedev(1, 3)) == 0; },
         S_IFCHR},
    };
    struct Step {
        const char* step;
        std::function<void(Files&, const std::string&)> run;
    };
    const Step steps[] = {
        {"open", [](Files& f, const std::string& n) { f.openRead(n, Links::refuse); }},
        {"open through links", [](Files& f, const std::string& n) { f.openRead(n); }},
        {"records", [](Files& f, const std::string& n) { f.openRecords(n, Links::refuse); }},
        {"create", [](Files& f, const std::string& n) { f.create(n, Links::refuse); }},
        {"append", [](Files& f, const std::string& n) { f.append(n, Links::refuse); }},
        {"lock", [](Files& f, const std::string& n) { f.lock(n, 0.1); }},
        {"replace", [](Files& f, const std::string& n) { f.replace(n, "bytes"); }},
        {"replace through hoardy.tmp",
         [](Files& f, const std::string& n) { f.replace(n, "bytes", "hoardy.tmp"); }},
    };
    for (const Kind& kind : kinds) {
        if (!kind.make("probe")) {
            std::printf("no %s can be made here\n", kind.name);
            continue;
        }
        fs::remove("probe");
        for (const Step& step : steps) {
            std::string what = std::string(kind.name) + " " + step.step;
            ASSERT_TRUE(kind.make("planted")) << what;
            auto start = std::chrono::steady_clock::now();
            EXPECT_EQ(failureOf([&] { step.run(files, "planted"); }),
                      platform::error_number::deviceUnavailable)
                << what;
            EXPECT_LT(secondsSince(start), 2.0) << what;
            struct stat info {};
            ASSERT_EQ(lstat("planted", &info), 0) << what;
            EXPECT_EQ(info.st_mode & S_IFMT, kind.type) << what;
            fs::remove("planted");
            EXPECT_EQ(folderNames(), std::set<std::string>{}) << what;
        }
    }
    // A folder where a file should be stays "Path/File access".
    fs::create_directory("folder");
    EXPECT_EQ(failureOf([&] { files.openRead("folder"); }), platform::error_number::pathFileAccess);
    EXPECT_EQ(failureOf([&] { files.replace("folder", "bytes"); }),
              platform::error_number::pathFileAccess);
    EXPECT_TRUE(fs::is_directory("folder"));
    // A device is named as one through a link too; a regular file or nothing is not.
    ASSERT_EQ(symlink("/dev/null", "null-link"), 0);
    EXPECT_TRUE(Files::namesDevice("/dev/null"));
    EXPECT_TRUE(Files::namesDevice("null-link"));
    EXPECT_FALSE(Files::namesDevice("folder"));
    EXPECT_FALSE(Files::namesDevice("missing"));
}

TEST_F(SafeFilesTest, NewFilesHaveTheModeTheUmaskLeaves) {
    for (mode_t mask : {mode_t{022}, mode_t{027}, mode_t{077}, mode_t{002}}) {
        mode_t kept = umask(mask);
        files.create("created.txt");
        files.openRecords("records.dta");
        files.append("appended.log");
        files.replace("replaced.ans", "bytes");
        files.lock("lock.lck");
        umask(kept);
        for (const char* name :
             {"created.txt", "records.dta", "appended.log", "replaced.ans", "lock.lck"}) {
            EXPECT_EQ(fs::status(name).permissions(), fs::perms(0666 & ~mask))
                << name << " with umask " << std::oct << mask;
            fs::remove(name);
        }
    }
}

// ---- Replacing a file whole ----

struct ReplaceCase {
    const char* what;
    std::string temporaryName;  // empty: the replacement's own
};
const ReplaceCase replaceCases[] = {{"its own temporary file", ""}, {"hoardy.tmp", "hoardy.tmp"}};

TEST(SafeReplace, AFailureAtEachStepLeavesTheOldBytesOrTheWholeNewOnes) {
    const std::string newBytes(70000, 'n');  // more than one write's worth
    const char* steps[] = {"create", "write", "flush", "rename", "flush"};
    for (const auto& c : replaceCases)
        for (int step = 1; step <= 5; ++step) {
            for (const char* err : {"EIO", "ENOSPC", "EACCES"}) {
                test::TempFolder folder;
                test::writeFile("hoardy.hof", std::string("old"));
                auto platform = test::scriptedPlatform("tracesteps\nfailstep " +
                                                       std::to_string(step) + " " + err + "\n");
                ASSERT_TRUE(platform->trace().open("trace.txt"));
                Files files(*platform);
                std::string what = std::string(c.what) + ", step " + std::to_string(step) + " " +
                                   steps[step - 1] + " " + err;
                EXPECT_EQ(
                    failureOf([&] { files.replace("hoardy.hof", newBytes, c.temporaryName); }),
                    platform::errorNumberForErrno(platform::script::errnoFromName(err)))
                    << what;
                // Before the rename the old file stays; the folder's flush comes after it.
                EXPECT_EQ(test::readFile("hoardy.hof"), step <= 4 ? "old" : newBytes) << what;
                EXPECT_EQ(folderNames(), (std::set<std::string>{"hoardy.hof", "trace.txt"}))
                    << what;
            }
        }
}

TEST(SafeReplace, FiveStepsTracedAsTheCreateOfTheFileOrOfItsNamedTemporary) {
    struct Case {
        std::string temporaryName;
        std::vector<std::string> fileLines;
        std::string stepName;
    };
    const Case cases[] = {
        {"", {"file create hotopten.ans"}, "hotopten.ans"},
        {"hoardy.tmp", {"file create hoardy.tmp", "file rename hoardy.tmp"}, "hoardy.tmp"},
    };
    for (const auto& c : cases) {
        test::TempFolder folder;
        auto platform = test::scriptedPlatform("tracesteps\n");
        ASSERT_TRUE(platform->trace().open("trace.txt"));
        Files files(*platform);
        files.replace("hotopten.ans", "top ten", c.temporaryName);
        EXPECT_EQ(files.lastFileName(), c.stepName);
        platform->trace().flush();
        std::vector<std::string> fileLines, stepLines;
        std::istringstream trace(test::readFile("trace.txt"));
        for (std::string line; std::getline(trace, line);) {
            if (line.rfind("file ", 0) == 0) fileLines.push_back(line);
            if (line.rfind("step ", 0) == 0) stepLines.push_back(line);
        }
        const std::string& n = c.stepName;
        EXPECT_EQ(fileLines, c.fileLines) << n;
        EXPECT_EQ(stepLines, (std::vector<std::string>{"step 1 create " + n, "step 2 write " + n,
                                                       "step 3 flush " + n, "step 4 rename " + n,
                                                       "step 5 flush " + n}));
        EXPECT_EQ(test::readFile("hotopten.ans"), "top ten");
    }
}

TEST(SafeReplace, AKillBeforeTheRenameKeepsTheOldFileAndTheNextReplacementClearsUp) {
    for (const auto& c : replaceCases) {
        test::TempFolder folder;
        test::writeFile("hoardy.hof", std::string("old"));
        pid_t child = fork();
        if (child == 0) {
            auto platform = test::scriptedPlatform("killstep 4\n");  // the rename
            Files files(*platform);
            files.replace("hoardy.hof", "new", c.temporaryName);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << c.what;
        EXPECT_EQ(test::readFile("hoardy.hof"), "old") << c.what;
        std::string leftover = c.temporaryName.empty()
                                   ? "hoardy.hof." + std::to_string(child) + ".tmp"
                                   : c.temporaryName;
        EXPECT_EQ(test::readFile(leftover), "new") << c.what;

        auto platform = test::scriptedPlatform("");
        Files files(*platform);
        files.replace("hoardy.hof", "newer", c.temporaryName);
        EXPECT_EQ(test::readFile("hoardy.hof"), "newer") << c.what;
        EXPECT_EQ(folderNames(), std::set<std::string>{"hoardy.hof"}) << c.what;
    }
}

TEST_F(SafeFilesTest, OnlyTemporaryFilesOfProcessesThatHaveDiedAreRemoved) {
    pid_t dead = fork();
    if (dead == 0) _exit(0);
    waitpid(dead, nullptr, 0);
    const std::string leftover = "horemote.dta." + std::to_string(dead) + ".tmp";
    // Process 1 is always running: its replacement may be going on.
    const char* kept[] = {"horemote.dta.1.tmp", "horemote.dta.tmp", "horemote.dta.x1.tmp",
                          "horemote.dta.1.tmp.old", "hotopten.ans.99999999.tmp"};
    test::writeFile(leftover, std::string("cut sh"));
    for (const char* name : kept)
        test::writeFile(name, std::string("x"));
    Files::removeLeftovers("horemote.dta");
    EXPECT_FALSE(fs::exists(leftover));
    for (const char* name : kept)
        EXPECT_TRUE(fs::exists(name)) << name;
}

// ---- The lock ----

TEST_F(SafeFilesTest, ALockHeldByAnotherProcessTimesOutAndIsFreeOnceItsHolderIsKilled) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t holder = fork();
    if (holder == 0) {
        auto own = test::scriptedPlatform("");
        Files ownFiles(*own);
        FileLock lock = ownFiles.lock("hoardy.lck");
        char one = '1';
        if (write(ready[1], &one, 1) != 1) _exit(1);
        for (;;)
            pause();
    }
    char got = 0;
    ASSERT_EQ(read(ready[0], &got, 1), 1);

    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(failureOf([&] { files.lock("hoardy.lck", 0.3); }),
              platform::error_number::permissionDenied);
    double waited = secondsSince(start);
    EXPECT_GE(waited, 0.3);
    EXPECT_LT(waited, 3.0);

    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    start = std::chrono::steady_clock::now();
    FileLock lock = files.lock("hoardy.lck", 0.3);
    EXPECT_TRUE(lock.held());
    EXPECT_LT(secondsSince(start), 0.2);
    close(ready[0]);
    close(ready[1]);
}

TEST_F(SafeFilesTest, ALockIsFreeAgainWhenItGoesOutOfScopeOrIsReleased) {
    {
        FileLock first = files.lock("hoardy.lck");
        // A second lock of the same process waits as another node's would.
        EXPECT_EQ(failureOf([&] { files.lock("hoardy.lck", 0.05); }), 70);
        FileLock moved = std::move(first);
        EXPECT_FALSE(first.held());
        EXPECT_TRUE(moved.held());
        EXPECT_EQ(failureOf([&] { files.lock("hoardy.lck", 0.05); }), 70);
    }
    FileLock again = files.lock("hoardy.lck", 0.05);
    again.release();
    EXPECT_FALSE(again.held());
    EXPECT_TRUE(files.lock("hoardy.lck", 0.05).held());
    // The lock file stays: a lock on a file that a rollover removes would protect nothing.
    EXPECT_TRUE(fs::exists("hoardy.lck"));
}

TEST_F(SafeFilesTest, ALockKeptAcrossAProgramStartIsHeldUntilThatProgramEnds) {
    // The pipe's end closes at the program start: reading it sees the start happen.
    int started[2];
    ASSERT_EQ(pipe2(started, O_CLOEXEC), 0);
    pid_t child = fork();
    if (child == 0) {
        auto own = test::scriptedPlatform("");
        Files ownFiles(*own);
        FileLock lock = ownFiles.lock("horemote.lck");
        lock.keepAcrossProgramStart();
        execl("/bin/sleep", "sleep", "0.3", static_cast<char*>(nullptr));
        _exit(1);
    }
    close(started[1]);
    char byte = 0;
    EXPECT_EQ(read(started[0], &byte, 1), 0);
    close(started[0]);
    EXPECT_EQ(failureOf([&] { files.lock("horemote.lck", 0.05); }), 70);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(files.lock("horemote.lck", 0.05).held());
}

TEST(FileLocks, TracedAndFailedByTheScriptedMode) {
    test::TempFolder folder;
    auto platform = test::scriptedPlatform("tracesteps\nfail lock hoardy.lck EAGAIN\n");
    ASSERT_TRUE(platform->trace().open("trace.txt"));
    Files files(*platform);
    EXPECT_EQ(failureOf([&] { files.lock("hoardy.lck"); }), 70);
    EXPECT_EQ(files.lastFileName(), "hoardy.lck");
    EXPECT_TRUE(files.lock("hoardy.lck").held());
    platform->trace().flush();
    // Numbered steps with no `file` line: a run's `file` lines stay those of its files.
    EXPECT_EQ(test::readFile("trace.txt"), "step 1 lock hoardy.lck\nstep 2 lock hoardy.lck\n");
}

// ---- Signals ----

TEST(Signals, AWritePastTheFileSizeLimitFailsAsADiskFullInsteadOfKillingTheRun) {
    test::TempFolder folder;
    test::writeFile("hotopten.ans", std::string("old"));
    auto pastTheLimit = [](bool ignoring, bool replacing) {
        return [=] {
            if (ignoring) platform::ignoreFileSizeAndPipeSignals();
            struct rlimit limit {
                1000, 1000
            };
            setrlimit(RLIMIT_FSIZE, &limit);
            auto own = test::scriptedPlatform("");
            Files files(*own);
            return failureOf([&] {
                if (replacing)
                    files.replace("hotopten.ans", std::string(4096, 'x'));
                else
                    files.create("big.txt").write(std::string(4096, 'x'));
            });
        };
    };
    for (bool replacing : {false, true}) {
        int status = inChild(pastTheLimit(true, replacing));
        ASSERT_TRUE(WIFEXITED(status)) << replacing;
        EXPECT_EQ(WEXITSTATUS(status), platform::error_number::diskFull) << replacing;
    }
    EXPECT_EQ(test::readFile("hotopten.ans"), "old");
    EXPECT_EQ(folderNames(), (std::set<std::string>{"big.txt", "hotopten.ans"}));
    // Without it the system ends the process at the write.
    int status = inChild(pastTheLimit(false, false));
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
}

TEST(Signals, AWriteIntoAClosedPipeFailsWithEpipe) {
    int status = inChild([] {
        platform::ignoreFileSizeAndPipeSignals();
        int ends[2];
        if (pipe(ends) != 0) return 2;
        close(ends[0]);
        char byte = 'x';
        return write(ends[1], &byte, 1) < 0 && errno == EPIPE ? 0 : 1;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(Signals, ALineEntryOnTheTerminalEndsWhenTheBoardEndsTheNode) {
    int status = inChild([] {
        // A wait that never ends is killed, and fails the test, rather than left running.
        alarm(60);
        // Standard input a pipe that stays open and never brings a line end.
        int ends[2];
        if (pipe(ends) != 0 || dup2(ends[0], STDIN_FILENO) < 0) return 1;
        platform::watchForHangUp();
        platform::real::TerminalInput input;
        if (write(ends[1], "ann", 3) != 3) return 2;
        raise(SIGTERM);
        return input.readLine() ? 3 : 0;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(Signals, HangUpAndTerminateAreNotedInsteadOfEndingTheProcess) {
    int status = inChild([] {
        platform::watchForHangUp();
        if (platform::callerLeft()) return 1;
        for (int signal : {SIGHUP, SIGTERM}) {
            raise(signal);
            if (!platform::callerLeft()) return 2;
            platform::clearCallerLeft();
        }
        return 0;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace ehoardy
