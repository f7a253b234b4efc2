// The far ends of real caller's lines for tests: a pseudo-terminal, pipes, a socket pair and a
// loopback TCP connection, with reads that wait a bounded time.
#pragma once

#include <string>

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

// What arrives on `fd` until `bytes` have come or `waitMs` passed without more.
std::string readUpTo(int fd, size_t bytes, int waitMs = 1000);
void writeAll(int fd, const std::string& bytes);

}  // namespace ehoardy::test
