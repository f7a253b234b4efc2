// Where a deadly signal switches the terminal's mouse reports off.
#include "platform/line/MouseReports.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace ehoardy::platform::line {

namespace {

std::atomic<int> reportsFd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "safe to read in a signal handler");

}  // namespace

void noteMouseReports(int fd) noexcept {
    reportsFd.store(fd);
}

void switchMouseReportsOffAtOnce() noexcept {
    int fd = reportsFd.exchange(-1);
    if (fd < 0) return;
    const char* bytes = mouseReportsOffBytes.data();
    size_t count = mouseReportsOffBytes.size();
    if (send(fd, bytes, count, MSG_DONTWAIT | MSG_NOSIGNAL) >= 0 || errno != ENOTSOCK) return;
    // Not a socket: non-blocking for this one write, the descriptor's flags put back after.
    int flags = fcntl(fd, F_GETFL);
    if (flags < 0) return;
    bool toggled = (flags & O_NONBLOCK) == 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
    ssize_t written = ::write(fd, bytes, count);
    (void)written;
    if (toggled) fcntl(fd, F_SETFL, flags);
}

}  // namespace ehoardy::platform::line
