// The caller's line on a real pseudo-terminal, real pipes, a socket pair and a loopback TCP
// connection: raw mode set and put back, bytes both ways, telnet on sockets, hang-ups seen
// at once, and writes to a line that takes nothing held to their bound.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/line/CallerLine.h"
#include "platform/line/DescriptorLine.h"
#include "platform/line/RawTerminal.h"
#include "platform/line/SocketLine.h"
#include "platform/line/TerminalLine.h"
#include "support/ByteText.h"
#include "support/Desktop.h"
#include "support/LineEnds.h"

namespace ehoardy::platform::line {
namespace {

using test::bytesOf;
using test::DescriptorPair;
using test::PseudoTerminal;
using test::readUpTo;
using test::writeAll;
using namespace telnet;

termios settingsOf(int fd) {
    termios t{};
    EXPECT_EQ(tcgetattr(fd, &t), 0);
    return t;
}

bool sameSettings(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && a.c_cc[VMIN] == b.c_cc[VMIN] && a.c_cc[VTIME] == b.c_cc[VTIME];
}

// Everything the line gives within `waitMs`, until `bytes` have come or it dropped.
std::string readLine(CallerLine& line, size_t bytes, int waitMs = 1000) {
    std::string out;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    while (out.size() < bytes && !line.dropped() && std::chrono::steady_clock::now() < end) {
        line.waitForInput(50);
        out += line.readAvailable();
    }
    return out;
}

// How many milliseconds the line took to see that its caller had gone.
long msToSeeTheDrop(CallerLine& line) {
    auto start = std::chrono::steady_clock::now();
    while (!line.dropped() && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        line.waitForInput(5000);
        line.readAvailable();
    }
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now() - start)
                                 .count());
}

// How many milliseconds a write of `bytes` took.
long msToWrite(CallerLine& line, size_t bytes) {
    auto start = std::chrono::steady_clock::now();
    line.write(std::string(bytes, 'x'));
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now() - start)
                                 .count());
}

// SIGPIPE ignored for one test, as the program ignores it while it talks to a caller.
struct SigpipeIgnored {
    SigpipeIgnored() { previous = signal(SIGPIPE, SIG_IGN); }
    ~SigpipeIgnored() { signal(SIGPIPE, previous); }
    void (*previous)(int) = nullptr;
};

TEST(TerminalLine, RawModeOnATerminalAndPutBack) {
    PseudoTerminal pty;
    termios before = settingsOf(pty.slave);
    {
        TerminalLine line(pty.slave, pty.slave);
        EXPECT_TRUE(line.inRawMode());
        termios raw = settingsOf(pty.slave);
        EXPECT_EQ(raw.c_lflag & (ECHO | ICANON | ISIG | IEXTEN), 0u);
        EXPECT_EQ(raw.c_iflag & (ICRNL | IXON), 0u);
        EXPECT_EQ(raw.c_oflag, before.c_oflag) << "output settings unchanged";
    }
    EXPECT_TRUE(sameSettings(settingsOf(pty.slave), before));
}

TEST(TerminalLine, SignalPathPutsTheTerminalBack) {
    PseudoTerminal pty;
    termios before = settingsOf(pty.slave);
    TerminalLine line(pty.slave, pty.slave);
    ASSERT_FALSE(sameSettings(settingsOf(pty.slave), before));
    RawTerminal::restoreAfterSignal();
    EXPECT_TRUE(sameSettings(settingsOf(pty.slave), before));
    RawTerminal::restoreAfterSignal();  // nothing left to do, and no harm
}

TEST(TerminalLine, BytesBothWaysOnATerminal) {
    PseudoTerminal pty;
    TerminalLine line(pty.slave, pty.slave);
    writeAll(pty.master, "ab\r\x1b[A");
    EXPECT_EQ(readLine(line, 6), "ab\r\x1b[A") << "no echo, no line buffering, CR as typed";
    EXPECT_EQ(readUpTo(pty.master, 100, 100), "") << "nothing echoed";
    line.write("xy\n");
    EXPECT_EQ(readUpTo(pty.master, 4), "xy\r\n") << "output as before raw mode";
    EXPECT_FALSE(line.dropped());
}

// The terminal's window as the terminal has it at each look; a pipe has none.
TEST(TerminalLine, TheWindowOfTheTerminal) {
    PseudoTerminal pty;
    TerminalLine line(pty.slave, pty.slave);
    auto resize = [&](unsigned short columns, unsigned short rows) {
        winsize window{};
        window.ws_col = columns;
        window.ws_row = rows;
        ASSERT_EQ(ioctl(pty.master, TIOCSWINSZ, &window), 0);
    };
    resize(70, 20);
    EXPECT_EQ(line.terminalSize(), (TerminalSize{70, 20}));
    resize(132, 37);
    EXPECT_EQ(line.terminalSize(), (TerminalSize{132, 37}));
    resize(0, 0);
    EXPECT_EQ(line.terminalSize(), std::nullopt);
    DescriptorPair pipe = test::makePipe();
    TerminalLine piped(pipe.first, pipe.second);
    EXPECT_EQ(piped.terminalSize(), std::nullopt);
}

TEST(TerminalLine, TerminalHangUpSeenAtOnce) {
    PseudoTerminal pty;
    TerminalLine line(pty.slave, pty.slave);
    EXPECT_FALSE(line.waitForInput(20));
    pty.closeMaster();
    EXPECT_LT(msToSeeTheDrop(line), 1000);
    EXPECT_TRUE(line.dropped());
    EXPECT_EQ(line.readAvailable(), "");
    EXPECT_TRUE(line.waitForInput(1000)) << "a dropped line does not wait";
    line.write("lost");  // returns at once, with nothing to write to
}

TEST(TerminalLine, PipesCarryBytesAndTheirEndIsTheCallerLeaving) {
    DescriptorPair in = test::makePipe(), out = test::makePipe();
    TerminalLine line(in.first, out.second);
    EXPECT_FALSE(line.inRawMode());
    writeAll(in.second, "key");
    in.close(in.second);
    EXPECT_EQ(readLine(line, 3), "key") << "what came before the end is read first";
    EXPECT_LT(msToSeeTheDrop(line), 1000);
    line.write("screen");
    EXPECT_EQ(readUpTo(out.first, 6, 100), "") << "nothing sent on a dropped line";
    DescriptorPair in2 = test::makePipe(), out2 = test::makePipe();
    TerminalLine live(in2.first, out2.second);
    live.write("screen");
    EXPECT_EQ(readUpTo(out2.first, 6), "screen");
}

TEST(TerminalLine, PipeWithoutReaderDropsTheLine) {
    SigpipeIgnored ignored;
    DescriptorPair in = test::makePipe(), out = test::makePipe();
    TerminalLine line(in.first, out.second);
    out.close(out.first);
    line.write("screen");
    EXPECT_TRUE(line.dropped());
}

TEST(TerminalLine, StalledReaderHoldsAWriteNoLongerThanTheBound) {
    DescriptorPair in = test::makePipe(), out = test::makePipe();
    TerminalLine line(in.first, out.second, 200);
    EXPECT_LT(msToWrite(line, 1 << 20), 200 + 800);
    EXPECT_TRUE(line.dropped());
    EXPECT_LT(msToWrite(line, 1000), 100) << "a dropped line throws writes away at once";
}

// A line slower than the write bound per page or buffer, but never still for the bound, goes
// on: a pipe of one page takes nothing new until the page has drained (its queue shrinks
// meanwhile), a socket with a small buffer and a terminal take a little at a time. Each write
// takes seconds, several times the bound.
TEST(DescriptorLine, ASlowLineThatKeepsTakingIsNotDropped) {
    enum class Kind { pipe, socket, terminal };
    struct Case {
        const char* name;
        Kind kind;
        size_t bytesPerSecond;
        size_t screenBytes;
    };
    const Case cases[] = {
        {"a pipe of one page", Kind::pipe, 4096, 8 * 1024},
        {"a socket with a small buffer", Kind::socket, 64 * 1024, 96 * 1024},
        {"a terminal", Kind::terminal, 64 * 1024, 96 * 1024},
    };
    for (const Case& c : cases) {
        DescriptorPair out = c.kind == Kind::socket ? test::makeSocketPair() : test::makePipe();
        std::unique_ptr<PseudoTerminal> pty;
        int sending = -1, receiving = -1;
        if (c.kind == Kind::pipe) {
            sending = out.second;
            receiving = out.first;
            ASSERT_EQ(test::shrinkPipe(sending, 4096), 4096);
        } else if (c.kind == Kind::socket) {
            sending = out.first;
            receiving = out.second;
            int bytes = 4096;
            ASSERT_EQ(setsockopt(sending, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes), 0);
        } else {
            pty = std::make_unique<PseudoTerminal>();
            sending = pty->slave;
            receiving = pty->master;
        }
        DescriptorPair in = test::makePipe();
        DescriptorLine line(in.first, sending, c.kind == Kind::socket, 500);
        test::ThrottledReader reader(receiving, c.bytesPerSecond);
        const std::string screen(c.screenBytes, 'x');
        auto start = std::chrono::steady_clock::now();
        line.write(screen);
        EXPECT_FALSE(line.dropped()) << c.name;
        EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1))
            << c.name << ": the line took the screen faster than the case means";
        reader.setRate(0);
        EXPECT_TRUE(test::waitFor([&] { return reader.received().size() >= screen.size(); },
                                  std::chrono::seconds(5)))
            << c.name << ": " << reader.received().size();
    }
}

TEST(SocketLine, TelnetOnASocketPair) {
    DescriptorPair pair = test::makeSocketPair();
    SocketLine line(pair.first);
    EXPECT_EQ(readUpTo(pair.second, 12), bytesOf({iac, will, echo, iac, will, suppressGoAhead, iac,
                                                  will, binary, iac, doCommand, naws}));
    EXPECT_EQ(line.terminalSize(), std::nullopt);
    // The client agrees to our echo, offers its window size as asked, sends it, and types.
    writeAll(pair.second, bytesOf({'a', iac, doCommand, echo, 'b', iac, will, naws, iac, sb, naws,
                                   0,   80,  0,         24,   iac, se,  '\r', 0,    iac, iac}));
    EXPECT_EQ(readLine(line, 5), bytesOf({'a', 'b', '\r', 0, 255}));
    EXPECT_EQ(line.terminalSize(), (TerminalSize{80, 24}));
    // The window changes: the next report counts.
    writeAll(pair.second, bytesOf({iac, sb, naws, 0, 70, 0, 20, iac, se, 'c'}));
    EXPECT_EQ(readLine(line, 1), "c");
    EXPECT_EQ(line.terminalSize(), (TerminalSize{70, 20}));
    // Agreement to what was asked is not answered: the next bytes are the screen's.
    line.write("ok");
    EXPECT_EQ(readUpTo(pair.second, 2), "ok");
    EXPECT_TRUE(line.telnet().weDo(echo));
    line.write(bytesOf({'x', 255, '\r'}));
    EXPECT_EQ(readUpTo(pair.second, 5), bytesOf({'x', 255, 255, '\r', 0}));
    pair.close(pair.second);
    EXPECT_LT(msToSeeTheDrop(line), 1000);
}

TEST(SocketLine, AnUnendedSubnegotiationGivesNoKeys) {
    DescriptorPair pair = test::makeSocketPair();
    SocketLine line(pair.first);
    readUpTo(pair.second, 12);
    // A window size that never ends, full of the menu's quit key.
    writeAll(pair.second, bytesOf({iac, sb, 31}) + std::string(4000, '4'));
    EXPECT_EQ(readLine(line, 1, 300), "");
    writeAll(pair.second, bytesOf({iac, se, '1'}));
    EXPECT_EQ(readLine(line, 1), "1");
}

TEST(SocketLine, ClosedSocketFailsAWriteWithoutASignal) {
    DescriptorPair pair = test::makeSocketPair();
    SocketLine line(pair.first);
    pair.close(pair.second);
    line.write("screen");  // no SIGPIPE: the test would end here
    EXPECT_TRUE(line.dropped());
}

TEST(SocketLine, StalledReaderHoldsAWriteNoLongerThanTheBound) {
    DescriptorPair pair = test::makeSocketPair();
    SocketLine line(pair.first, 200);
    EXPECT_LT(msToWrite(line, 1 << 20), 200 + 800);
    EXPECT_TRUE(line.dropped());
}

TEST(SocketLine, LoopbackTcpConnection) {
    DescriptorPair tcp = test::makeLoopbackConnection();
    ASSERT_TRUE(isConnectedStreamSocket(tcp.first));
    auto line = openCallerLine(tcp.first);
    ASSERT_NE(dynamic_cast<SocketLine*>(line.get()), nullptr);
    EXPECT_EQ(readUpTo(tcp.second, 12).size(), 12u);
    // Negotiation split over two sends, keys between.
    writeAll(tcp.second, bytesOf({'1', iac, doCommand}));
    EXPECT_EQ(readLine(*line, 1), "1");
    writeAll(tcp.second, bytesOf({suppressGoAhead, '2', iac, will, suppressGoAhead, '\r', '\n'}));
    EXPECT_EQ(readLine(*line, 3), "2\r\n");
    EXPECT_EQ(readUpTo(tcp.second, 3, 200), bytesOf({iac, doCommand, suppressGoAhead}));
    line->write("menu");
    EXPECT_EQ(readUpTo(tcp.second, 4), "menu");
    tcp.close(tcp.second);
    EXPECT_LT(msToSeeTheDrop(*line), 1000);
}

TEST(CallerLine, OnlyAConnectedStreamSocketOfThisProcessIsTheCallersSocket) {
    DescriptorPair pipe = test::makePipe();
    DescriptorPair pair = test::makeSocketPair();
    DescriptorPair tcp = test::makeLoopbackConnection();
    int stale = dup(pipe.first);
    close(stale);
    test::Descriptor listening = test::makeLoopbackListener();
    test::Descriptor unconnected{socket(AF_INET, SOCK_STREAM, 0)};
    test::Descriptor datagram{socket(AF_INET, SOCK_DGRAM, 0)};
    struct Case {
        const char* name;
        int handle;
        bool callersSocket;
    };
    const Case cases[] = {
        {"no handle", -1, false},
        {"a pipe", pipe.first, false},
        {"a closed descriptor", stale, false},
        {"a listening socket", listening.fd, false},
        {"a stream socket without a peer", unconnected.fd, false},
        {"a datagram socket", datagram.fd, false},
        {"a socket pair's end", pair.first, true},
        {"an accepted TCP connection", tcp.first, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isConnectedStreamSocket(c.handle), c.callersSocket) << c.name;
        auto line = openCallerLine(c.handle);
        if (c.callersSocket)
            EXPECT_NE(dynamic_cast<SocketLine*>(line.get()), nullptr) << c.name;
        else
            EXPECT_NE(dynamic_cast<TerminalLine*>(line.get()), nullptr)
                << c.name << ": standard input and output";
    }
}

// HOARDY_LINE: the sysop's word on which line the caller is on, for a board that passes a live
// socket and runs the door on a terminal at once.
TEST(CallerLine, TheSysopsChoiceOfLine) {
    struct Named {
        const char* setting;
        std::optional<LineChoice> choice;
    };
    const Named names[] = {
        {"", LineChoice::byHandle},        {"stdio", LineChoice::standardIo},
        {"STDIO", LineChoice::standardIo}, {"socket", LineChoice::socket},
        {"Socket", LineChoice::socket},    {"tcp", std::nullopt},
        {"stdio ", std::nullopt},          {"telnet", std::nullopt},
    };
    for (const Named& n : names)
        EXPECT_EQ(lineChoiceNamed(n.setting), n.choice) << "'" << n.setting << "'";

    DescriptorPair pair = test::makeSocketPair();
    DescriptorPair pipe = test::makePipe();
    struct Case {
        const char* name;
        int handle;
        LineChoice choice;
        const char* line;  // "socket", "standard" or "none"
    };
    const Case cases[] = {
        {"a socket by its handle", pair.first, LineChoice::byHandle, "socket"},
        {"a socket, standard I/O chosen", pair.first, LineChoice::standardIo, "standard"},
        {"a socket, the socket chosen", pair.first, LineChoice::socket, "socket"},
        {"a pipe, the socket chosen: no line", pipe.first, LineChoice::socket, "none"},
        {"no handle, the socket chosen: no line", -1, LineChoice::socket, "none"},
        {"no handle, standard I/O chosen", -1, LineChoice::standardIo, "standard"},
    };
    for (const Case& c : cases) {
        auto line = openCallerLine(c.handle, c.choice);
        std::string got = !line                                              ? "none"
                          : dynamic_cast<SocketLine*>(line.get()) != nullptr ? "socket"
                                                                             : "standard";
        EXPECT_EQ(got, c.line) << c.name;
        EXPECT_EQ(callerOnSocket(c.handle, c.choice), std::string(c.line) == "socket") << c.name;
    }
}

}  // namespace
}  // namespace ehoardy::platform::line
