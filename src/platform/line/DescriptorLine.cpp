// Moving the caller's bytes on file descriptors.
#include "platform/line/DescriptorLine.h"

#include <fcntl.h>
#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <cerrno>
#include <chrono>

namespace ehoardy::platform::line {

namespace {

// More than this in one read is left for the next, so that a flood cannot hold the program.
constexpr size_t mostBytesPerRead = size_t{64} * 1024;
constexpr short hangUpEvents = POLLHUP | POLLERR | POLLNVAL;
// How often a write that waits looks at the line's output queue: a pipe or a terminal that
// drains slowly gives no POLLOUT until a whole page or buffer has room.
constexpr int queueLookMs = 100;

bool wouldWait(int error) {
    return error == EAGAIN || error == EWOULDBLOCK;
}

}  // namespace

DescriptorLine::DescriptorLine(int inputFd, int outputFd, bool socket, int writeBoundMs)
    : inputFd_(inputFd), outputFd_(outputFd), socket_(socket), writeBoundMs_(writeBoundMs) {
    struct stat status {};
    if (fstat(outputFd_, &status) != 0) return;
    if (S_ISSOCK(status.st_mode))
        queue_ = Queue::socket;
    else if (S_ISFIFO(status.st_mode))
        queue_ = Queue::pipe;
    else if (isatty(outputFd_))
        queue_ = Queue::terminal;
}

long DescriptorLine::queuedBytes() const {
    unsigned long request = 0;
    switch (queue_) {
        case Queue::none:
            return -1;
        case Queue::pipe:
            request = FIONREAD;  // what the pipe holds, asked at either end
            break;
        case Queue::terminal:
        case Queue::socket:
            // Not yet sent (a terminal), or sent and not yet taken or acknowledged by the
            // peer (a socket): TIOCOUTQ and SIOCOUTQ are one request.
            static_assert(TIOCOUTQ == SIOCOUTQ);
            request = TIOCOUTQ;
            break;
    }
    int bytes = 0;
    return ioctl(outputFd_, request, &bytes) == 0 ? bytes : -1;
}

bool DescriptorLine::waitForInput(int waitMs) {
    if (dropped_) return true;
    pollfd fd{inputFd_, POLLIN, 0};
    return poll(&fd, 1, waitMs) > 0;
}

std::string DescriptorLine::readBytes() {
    std::string bytes;
    char chunk[4096];
    while (!dropped_ && bytes.size() < mostBytesPerRead) {
        pollfd fd{inputFd_, POLLIN, 0};
        int ready = poll(&fd, 1, 0);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        if (fd.revents & POLLNVAL) {
            dropped_ = true;
            break;
        }
        // A hang-up may come with data still to read: the read tells when it is all taken.
        ssize_t n = socket_ ? recv(inputFd_, chunk, sizeof chunk, MSG_DONTWAIT)
                            : ::read(inputFd_, chunk, sizeof chunk);
        if (n > 0) {
            bytes.append(chunk, static_cast<size_t>(n));
        } else if (n == 0 || (errno != EINTR && !wouldWait(errno))) {
            dropped_ = true;
        } else if (wouldWait(errno)) {
            break;
        }
    }
    return bytes;
}

long DescriptorLine::writeOnce(const char* bytes, size_t count) {
    if (socket_) return send(outputFd_, bytes, count, MSG_DONTWAIT | MSG_NOSIGNAL);
    // Non-blocking for this write only: the descriptor is shared with the board (and with
    // standard error), which must find it as it was.
    int flags = fcntl(outputFd_, F_GETFL);
    bool toggled = flags >= 0 && (flags & O_NONBLOCK) == 0 &&
                   fcntl(outputFd_, F_SETFL, flags | O_NONBLOCK) == 0;
    ssize_t n = ::write(outputFd_, bytes, count);
    int error = errno;
    if (toggled) fcntl(outputFd_, F_SETFL, flags);
    errno = error;
    return n;
}

void DescriptorLine::writeBytes(std::string_view bytes) {
    using Clock = std::chrono::steady_clock;
    const auto bound = std::chrono::milliseconds(writeBoundMs_);
    auto deadline = Clock::now() + bound;
    long queued = -1;
    while (!dropped_ && !bytes.empty()) {
        long n = writeOnce(bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<size_t>(n));
            deadline = Clock::now() + bound;  // the line takes bytes: it is alive
            queued = -1;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && !wouldWait(errno)) {
            dropped_ = true;  // EPIPE, EIO, ECONNRESET: the caller has gone
            break;
        }
        // The line takes nothing now; it is alive while its queue drains.
        long nowQueued = queuedBytes();
        if (queued >= 0 && nowQueued >= 0 && nowQueued < queued) deadline = Clock::now() + bound;
        queued = nowQueued;
        auto leftMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (leftMs <= 0) {
            dropped_ = true;  // the line takes nothing: the rest is thrown away
            break;
        }
        pollfd fd{outputFd_, POLLOUT, 0};
        int waitMs = static_cast<int>(std::min<long>(leftMs, queueLookMs));
        if (poll(&fd, 1, waitMs) > 0 && (fd.revents & hangUpEvents) != 0 &&
            (fd.revents & POLLOUT) == 0)
            dropped_ = true;
    }
}

}  // namespace ehoardy::platform::line
