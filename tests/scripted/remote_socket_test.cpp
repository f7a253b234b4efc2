// A DOOR32.SYS telnet caller on a socket: the board passes the socket to ehoardy, which hands
// it to hoardy across the start; hoardy talks telnet on it (negotiation bytes mixed into the
// keys) and ends as the caller leaving when the caller closes it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "scripted/ScriptedRun.h"
#include "support/CallerFiles.h"
#include "support/Desktop.h"
#include "support/HeldLock.h"
#include "support/LineEnds.h"

namespace ehoardy::test {
namespace {

using namespace std::chrono_literals;

// The number the board gave the socket in the door's process, as DOOR32.SYS names it.
constexpr int doorSocket = 7;

// The caller's end of the socket.
class Caller {
  public:
    explicit Caller(int fd) : fd_(fd) {}
    ~Caller() { hangUp(); }

    void send(const std::string& bytes) {
        ASSERT_EQ(::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(bytes.size()));
    }
    // Reads until `text` has come or the line is closed or `limit` passed; whether it came.
    bool receiveUntil(const std::string& text, std::chrono::milliseconds limit = 20s) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (received.find(text) == std::string::npos) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                end - std::chrono::steady_clock::now());
            if (left.count() <= 0 || closed) return false;
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            char chunk[4096];
            ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
            if (n <= 0)
                closed = true;
            else
                received.append(chunk, static_cast<size_t>(n));
        }
        return true;
    }
    void hangUp() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }

    std::string received;
    bool closed = false;

  private:
    int fd_;
};

struct Connected {
    GameFolder folder;
    GameFolder::Started started;
    int pair[2] = {-1, -1};
};

// The drop file that names the socket.
enum class DropFile { door32Sys, bbsDev };

// ehoardy started by the board with the socket at its drop file's number.
void connect(Connected& c, bool withRemoteEdition = true, DropFile dropFile = DropFile::door32Sys) {
    if (withRemoteEdition) c.folder.addRemoteEdition();
    std::string name = dropFile == DropFile::door32Sys ? "DOOR32.SYS" : "BBSDEV.DRP";
    c.folder.write(name, dropFile == DropFile::door32Sys
                             ? door32Sys("2", std::to_string(doorSocket))
                             : bbsDevDrp("socket", std::to_string(doorSocket)));
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, c.pair), 0);
    RunOptions options;
    options.passedDescriptors = {{c.pair[1], doorSocket}};
    c.started = c.folder.start({name}, "", {{"EHOARDY_SCRIPT", ""}}, "socket", options);
    close(c.pair[1]);
    ASSERT_GT(c.started.pid, 0);
}

const std::string iac = "\xff";
const std::string will = "\xfb", wont = "\xfc", doo = "\xfd", dont = "\xfe";

TEST(RemoteSocket, ATelnetCallerPlaysThroughTheHandOff) {
    Connected c;
    connect(c);
    Caller caller(c.pair[0]);
    ASSERT_TRUE(caller.receiveUntil("Select: [")) << caller.received;
    // The door opened the negotiation: it echoes and suppresses go-ahead.
    EXPECT_NE(caller.received.find(iac + will + "\x01"), std::string::npos);
    EXPECT_NE(caller.received.find(iac + will + "\x03"), std::string::npos);
    // A client's answers and offers, a window size, then an unknown key and the quit entry,
    // with a negotiation in the middle of the keys.
    caller.send(iac + doo + "\x01" + iac + doo + "\x03" + iac + will + "\x1f" + iac + "\xfa" +
                "\x1f" + std::string("\x00\x50\x00\x18", 4) + iac + "\xf0");
    caller.send("x" + iac + will + "\x18" + "4");
    ASSERT_TRUE(caller.receiveUntil("Thanks for playing, ")) << caller.received;
    // An option the door does not do is refused.
    EXPECT_NE(caller.received.find(iac + dont + "\x18"), std::string::npos);
    caller.receiveUntil("the end of the line", 20s);
    EXPECT_TRUE(caller.closed);
    RunResult run = c.folder.finish(c.started);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.has("exec ./hoardy"));
    EXPECT_EQ(run.lines("key "), (std::vector<std::string>{"key X", "key 4"}));
    EXPECT_EQ(run.trace.back(), "exit 0");
}

// A BBSDEV.DRP socket caller: the socket of line 3 crosses the start as DOOR32.SYS's does.
TEST(RemoteSocket, ABbsDevSocketCallerPlaysThroughTheHandOff) {
    Connected c;
    connect(c, true, DropFile::bbsDev);
    Caller caller(c.pair[0]);
    ASSERT_TRUE(caller.receiveUntil("Select: [")) << caller.received;
    EXPECT_NE(caller.received.find(iac + will + "\x01"), std::string::npos);
    caller.send("4");
    ASSERT_TRUE(caller.receiveUntil("Thanks for playing, ")) << caller.received;
    caller.receiveUntil("the end of the line", 20s);
    EXPECT_TRUE(caller.closed);
    RunResult run = c.folder.finish(c.started);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.has("file open BBSDEV.DRP"));
    EXPECT_TRUE(run.has("exec ./hoardy"));
    EXPECT_EQ(run.trace.back(), "exit 0");
}

// The window's size from the client's NAWS: a window of 70 by 20 is told in one line what the
// game needs, at once and again with the board; once it is 80 by 24 nothing is told, and the
// caller's "R" redraws the board whole.
TEST(RemoteSocket, TheWindowsSizeFromNaws) {
    auto naws = [](int columns, int rows) {
        return iac + "\xfa\x1f" + std::string(1, '\0') + static_cast<char>(columns) +
               std::string(1, '\0') + static_cast<char>(rows) + iac + "\xf0";
    };
    const std::string notice = "This game needs 80x24; your screen is 70x20.";
    Connected c;
    connect(c);
    Caller caller(c.pair[0]);
    ASSERT_TRUE(caller.receiveUntil("Select: [")) << caller.received;
    EXPECT_NE(caller.received.find(iac + doo + "\x1f"), std::string::npos);  // DO NAWS asked
    caller.send(iac + will + "\x1f" + naws(70, 20));
    ASSERT_TRUE(caller.receiveUntil(notice)) << caller.received;
    caller.send("1");
    // The coin is the line's own here: when the computer begins, its whole turn with its
    // pauses comes before the caller's first selection.
    ASSERT_TRUE(caller.receiveUntil("Make your selection(s)", 90s)) << caller.received;
    size_t board = caller.received.rfind("\x1b[2J");
    ASSERT_NE(board, std::string::npos);
    ASSERT_TRUE(caller.receiveUntil(notice, 5s));
    EXPECT_NE(caller.received.find(notice, board), std::string::npos) << "told with the board";
    caller.received.clear();
    caller.send(naws(80, 24) + "R");
    ASSERT_TRUE(caller.receiveUntil("\x1b[2J")) << caller.received;
    ASSERT_TRUE(caller.receiveUntil("[ Your Turn ]")) << caller.received;
    caller.receiveUntil("anything more", 500ms);
    EXPECT_EQ(caller.received.find(notice), std::string::npos) << "told no more";
    caller.hangUp();
    RunResult run = c.folder.finish(c.started, {.timeLimit = 30s});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.lines("console " + notice).size(), 2u);
}

TEST(RemoteSocket, TheCallerClosingTheSocketIsTheCallerLeaving) {
    Connected c;
    connect(c);
    Caller caller(c.pair[0]);
    ASSERT_TRUE(caller.receiveUntil("Select: [")) << caller.received;
    caller.send("1");
    // The game has started once its booking is in the player file (made empty at the start).
    ASSERT_TRUE(waitFor([&] { return c.folder.read("hoplayer.dta").size() == 53; }, 20s));
    caller.receiveUntil("the board is drawn", 500ms);
    caller.hangUp();
    RunResult run = c.folder.finish(c.started, {.timeLimit = 30s});
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.has("hangup"));
    EXPECT_TRUE(run.has("file create hotopten.ans"));
    EXPECT_EQ(c.folder.read("hoplayer.dta").size(), 53u);
}

// Another node holds the league's lock: the caller on the socket is told at once that the
// game waits, before the hand-off, and plays once the lock is free.
TEST(RemoteSocket, ACallerWaitingForAnotherNodeIsToldOnTheSocket) {
    Connected c;
    HeldLock otherNode(c.folder.file("hoardy.lck"));
    connect(c);
    Caller caller(c.pair[0]);
    ASSERT_TRUE(caller.receiveUntil("Waiting for another node...", 10s)) << caller.received;
    otherNode.release();
    ASSERT_TRUE(caller.receiveUntil("Select: [")) << caller.received;
    caller.send("4");
    ASSERT_TRUE(caller.receiveUntil("Thanks for playing, ")) << caller.received;
    caller.receiveUntil("the end of the line", 20s);
    RunResult run = c.folder.finish(c.started);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    int told = run.find("console Waiting for another node...");
    EXPECT_GE(told, 0);
    EXPECT_GT(run.find("exec ./hoardy"), told);
}

// A fatal end before the hand-off (here the remote edition missing) is said on the socket
// too, where the caller is.
TEST(RemoteSocket, AFatalEndBeforeTheHandOffReachesTheSocket) {
    Connected c;
    connect(c, false);
    Caller caller(c.pair[0]);
    ASSERT_TRUE(caller.receiveUntil("An unrecoverable error has occured!", 20s)) << caller.received;
    EXPECT_NE(caller.received.find("The remote edition ./hoardy cannot be started"),
              std::string::npos)
        << caller.received;
    caller.receiveUntil("the end of the line", 20s);
    EXPECT_TRUE(caller.closed);
    RunResult run = c.folder.finish(c.started);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.has("console An unrecoverable error has occured!"));
}

// A door on a socket the board still owns: the board gets it back as it gave it, blocking or
// not, never shut down, so that the board can go on talking to its caller after the game.
TEST(RemoteSocket, TheBoardGetsItsSocketBackAsItGaveIt) {
    for (bool nonBlocking : {false, true}) {
        GameFolder folder;
        folder.addRemoteEdition();
        folder.write("BBSDEV.DRP", bbsDevDrp("socket", std::to_string(doorSocket)));
        int pair[2] = {-1, -1};
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
        int flags = fcntl(pair[1], F_GETFL);
        ASSERT_EQ(fcntl(pair[1], F_SETFL, nonBlocking ? flags | O_NONBLOCK : flags & ~O_NONBLOCK),
                  0);
        int given = fcntl(pair[1], F_GETFL);
        RunOptions options;
        options.passedDescriptors = {{pair[1], doorSocket}};
        auto started =
            folder.start({"BBSDEV.DRP"}, "", {{"EHOARDY_SCRIPT", ""}}, "socket", options);
        Caller caller(pair[0]);
        ASSERT_TRUE(caller.receiveUntil("Select: [")) << caller.received;
        caller.send("4");
        ASSERT_TRUE(caller.receiveUntil("Thanks for playing, ")) << caller.received;
        RunResult run = folder.finish(started);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // The board's copy of the socket: the same mode, and the caller still on it.
        EXPECT_EQ(fcntl(pair[1], F_GETFL), given) << nonBlocking;
        EXPECT_FALSE(caller.closed) << nonBlocking;
        const std::string back = "Back at the board.\r\n";
        ASSERT_EQ(::send(pair[1], back.data(), back.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(back.size()))
            << nonBlocking;
        EXPECT_TRUE(caller.receiveUntil(back, 5s)) << nonBlocking;
        close(pair[1]);
    }
}

// HOARDY_LINE decides where the handle's test would: `stdio` keeps a caller on the door's
// standard I/O though a live socket is named (the socket hears nothing), `socket` refuses to
// fall back to standard I/O when no socket can be talked on, any other value is refused.
TEST(RemoteSocket, TheSysopsChoiceOfLine) {
    {
        Connected c;
        c.folder.addRemoteEdition();
        c.folder.write("door32.sys", door32Sys("2", std::to_string(doorSocket)));
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, c.pair), 0);
        RunOptions options;
        options.passedDescriptors = {{c.pair[1], doorSocket}};
        options.timeLimit = 30s;
        HeldLock otherNode(c.folder.file("hoardy.lck"));
        c.started =
            c.folder.start({"DOOR32.SYS"}, "", {{"EHOARDY_SCRIPT", ""}, {"HOARDY_LINE", "stdio"}},
                           "socket", options);
        close(c.pair[1]);
        // A wait for another node is not told on the socket either.
        std::this_thread::sleep_for(1500ms);
        otherNode.release();
        Caller caller(c.pair[0]);
        RunResult run = c.folder.finish(c.started, options);
        EXPECT_FALSE(run.timedOut);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("H O A R D Y"), std::string::npos) << run.out;
        EXPECT_TRUE(run.has("hangup"));
        caller.receiveUntil("anything", 500ms);
        EXPECT_EQ(caller.received, "");
    }
    struct Refused {
        const char* setting;
        std::string dropFile;
        const char* error;
    };
    const Refused refused[] = {
        {"socket", door32Sys("2", "-1"), "HOARDY_LINE is socket"},
        {"socket", bbsDevDrp("stdio"), "HOARDY_LINE is socket"},
        {"tcp", door32Sys("2", "-1"), "HOARDY_LINE is neither stdio nor socket"},
    };
    for (const Refused& r : refused) {
        GameFolder folder;
        folder.addRemoteEdition();
        std::string name = r.dropFile.rfind("1.0", 0) == 0 ? "BBSDEV.DRP" : "DOOR32.SYS";
        folder.write(name, r.dropFile);
        RunResult run =
            folder.run({name}, "", {{"EHOARDY_SCRIPT", ""}, {"HOARDY_LINE", r.setting}});
        EXPECT_EQ(run.exitCode, 2) << r.setting << " " << name;
        EXPECT_NE(run.err.find(r.error), std::string::npos) << r.setting << ": " << run.err;
        EXPECT_TRUE(run.has("exec ./hoardy")) << r.setting;
    }
}

// A handle that names a socket of the process but not a caller's connection is no line to
// talk on: the caller is on standard input and output, as with -1.
TEST(RemoteSocket, AHandleThatIsNoConnectedSocketIsStandardIo) {
    struct Case {
        const char* name;
        int (*make)();
    };
    const Case cases[] = {
        {"a listening socket", [] { return dup(makeLoopbackListener().fd); }},
        {"a stream socket without a peer", [] { return socket(AF_INET, SOCK_STREAM, 0); }},
    };
    for (const Case& c : cases) {
        GameFolder folder;
        folder.addRemoteEdition();
        folder.write("door32.sys", door32Sys("2", std::to_string(doorSocket)));
        Descriptor handle{c.make()};
        ASSERT_GE(handle.fd, 0) << c.name;
        RunOptions options;
        options.passedDescriptors = {{handle.fd, doorSocket}};
        options.timeLimit = 30s;
        RunResult run = folder.run({"DOOR32.SYS"}, "", {{"EHOARDY_SCRIPT", ""}}, options);
        EXPECT_FALSE(run.timedOut) << c.name;
        EXPECT_EQ(run.exitCode, 0) << c.name << run.err;
        EXPECT_TRUE(run.has("exec ./hoardy")) << c.name;
        // The title reaches standard output; its input (/dev/null) at its end is the caller
        // leaving.
        EXPECT_NE(run.out.find("H O A R D Y"), std::string::npos) << c.name << ": " << run.out;
        EXPECT_TRUE(run.has("hangup")) << c.name;
    }
}

}  // namespace
}  // namespace ehoardy::test
