// The far ends of real caller's lines for tests: a pseudo-terminal, pipes, a socket pair and a
// loopback TCP connection, with reads that wait a bounded time.
#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

namespace ehoardy::test {

// A pseudo-terminal: the test types on `master`, the program's side is `slave`.
struct PseudoTerminal {
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;
    void closeMaster();

    int master = -1;
    int slave = -1;
};

// A descriptor pair (a pipe's read and write ends, or the two ends of a connection), closed
// at the end of the test.
struct DescriptorPair {
    ~DescriptorPair();
    void close(int& fd);

    int first = -1;
    int second = -1;
};

// A descriptor of the test's own, closed at the end of the test.
struct Descriptor {
    explicit Descriptor(int descriptor) : fd(descriptor) {}
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd = -1;
};

DescriptorPair makePipe();
DescriptorPair makeSocketPair();
// A connected TCP pair on 127.0.0.1: `first` the accepted (the door's) end, `second` the
// caller's.
DescriptorPair makeLoopbackConnection();
// A TCP socket listening on 127.0.0.1, as a board's own server socket is.
Descriptor makeLoopbackListener();

// Makes the pipe of `fd` hold `bytes` (F_SETPIPE_SZ, at least a page); the size it has then.
int shrinkPipe(int fd, int bytes);

// The far end of a slow line: a thread that takes what arrives on `fd` at `bytesPerSecond`
// (a tenth of it every 100 ms), or as it comes with a rate of 0, until the end of input.
class ThrottledReader {
  public:
    ThrottledReader(int fd, size_t bytesPerSecond);
    ~ThrottledReader();
    ThrottledReader(const ThrottledReader&) = delete;
    ThrottledReader& operator=(const ThrottledReader&) = delete;

    void setRate(size_t bytesPerSecond) { rate_ = bytesPerSecond; }
    std::string received() const;
    // The far end saw the end of input (the writer closed its end).
    bool ended() const { return ended_; }

  private:
    void run();

    int fd_;
    std::atomic<size_t> rate_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> ended_{false};
    mutable std::mutex mutex_;
    std::string received_;
    std::thread thread_;
};

// What arrives on `fd` until `bytes` have come or `waitMs` passed without more.
std::string readUpTo(int fd, size_t bytes, int waitMs = 1000);
void writeAll(int fd, const std::string& bytes);

}  // namespace ehoardy::test
