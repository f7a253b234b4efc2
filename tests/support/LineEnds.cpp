// Making real terminals, pipes and sockets for the caller's line tests.
#include "support/LineEnds.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace ehoardy::test {

PseudoTerminal::PseudoTerminal() {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        throw std::runtime_error("no pseudo-terminal");
    const char* name = ptsname(master);
    slave = name != nullptr ? open(name, O_RDWR | O_NOCTTY) : -1;
    if (slave < 0) throw std::runtime_error("no pseudo-terminal slave");
}

PseudoTerminal::~PseudoTerminal() {
    closeMaster();
    if (slave >= 0) ::close(slave);
}

void PseudoTerminal::closeMaster() {
    if (master >= 0) ::close(master);
    master = -1;
}

DescriptorPair::~DescriptorPair() {
    close(first);
    close(second);
}

void DescriptorPair::close(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

DescriptorPair makePipe() {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("no pipe");
    DescriptorPair pair;
    pair.first = fds[0];
    pair.second = fds[1];
    return pair;
}

DescriptorPair makeSocketPair() {
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) throw std::runtime_error("no socket pair");
    DescriptorPair pair;
    pair.first = fds[0];
    pair.second = fds[1];
    return pair;
}

Descriptor::~Descriptor() {
    if (fd >= 0) ::close(fd);
}

namespace {
// A listener on a port of 127.0.0.1 the system chooses, and its address.
int listenOnLoopback(sockaddr_in& address) {
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (listener < 0 || bind(listener, generic, length) != 0 || listen(listener, 1) != 0 ||
        getsockname(listener, generic, &length) != 0)
        throw std::runtime_error("no loopback listener");
    return listener;
}
}  // namespace

Descriptor makeLoopbackListener() {
    sockaddr_in address{};
    return Descriptor{listenOnLoopback(address)};
}

DescriptorPair makeLoopbackConnection() {
    sockaddr_in address{};
    int listener = listenOnLoopback(address);
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    DescriptorPair pair;
    pair.second = socket(AF_INET, SOCK_STREAM, 0);
    if (pair.second < 0 || connect(pair.second, generic, length) != 0)
        throw std::runtime_error("no loopback connection");
    pair.first = accept(listener, nullptr, nullptr);
    ::close(listener);
    if (pair.first < 0) throw std::runtime_error("loopback connection not accepted");
    return pair;
}

int shrinkPipe(int fd, int bytes) {
    return fcntl(fd, F_SETPIPE_SZ, bytes);
}

ThrottledReader::ThrottledReader(int fd, size_t bytesPerSecond)
    : fd_(fd), rate_(bytesPerSecond), thread_([this] { run(); }) {}

ThrottledReader::~ThrottledReader() {
    stop_ = true;
    thread_.join();
}

std::string ThrottledReader::received() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

void ThrottledReader::run() {
    constexpr int sliceMs = 100;
    char chunk[64 * 1024];
    auto next = std::chrono::steady_clock::now();
    while (!stop_ && !ended_) {
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, sliceMs) <= 0) continue;
        // The rate as it is once bytes are there, so that a change is never a slice late.
        size_t rate = rate_;
        size_t want = rate == 0 ? sizeof chunk : std::max<size_t>(rate * sliceMs / 1000, 1);
        ssize_t n = ::read(fd_, chunk, std::min(want, sizeof chunk));
        if (n <= 0) {
            ended_ = true;
            break;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            received_.append(chunk, static_cast<size_t>(n));
        }
        auto now = std::chrono::steady_clock::now();
        if (rate == 0) {
            next = now;
            continue;
        }
        // A tenth of the rate each slice; a late slice is not made up for.
        const auto slice = std::chrono::milliseconds(sliceMs);
        next = next + slice < now ? now + slice : next + slice;
        std::this_thread::sleep_until(next);
    }
}

std::string readUpTo(int fd, size_t bytes, int waitMs) {
    std::string out;
    char chunk[4096];
    while (out.size() < bytes) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, waitMs) <= 0) break;
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n <= 0) break;
        out.append(chunk, static_cast<size_t>(n));
    }
    return out;
}

void writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) throw std::runtime_error("write failed");
        done += static_cast<size_t>(n);
    }
}

}  // namespace ehoardy::test
