// Taking a lock file's record lock with a time limit, and letting it go.
#include "platform/FileLock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace ehoardy::platform {

FileLock::~FileLock() {
    release();
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(other.fd_) {
    other.fd_ = -1;
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

void FileLock::release() {
    // Closing the last descriptor of the open file description lets the lock go.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

int FileLock::keepAcrossProgramStart() {
    if (fd_ >= 0) fcntl(fd_, F_SETFD, fcntl(fd_, F_GETFD) & ~FD_CLOEXEC);
    return fd_;
}

int FileLock::take(int fd, double waitSeconds, const std::function<void()>& longWait) {
    using clock = std::chrono::steady_clock;
    auto after = [](double seconds) {
        return clock::now() +
               std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(seconds));
    };
    auto deadline = after(waitSeconds);
    auto longWaitAt = after(longWaitSeconds);
    bool told = !longWait;
    // An open-file-description lock: two opens of the lock file exclude each other even in
    // one process (as two nodes do), and the lock goes with the last close of its open file.
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    whole.l_start = 0;
    whole.l_len = 0;
    whole.l_pid = 0;
    for (;;) {
        if (fcntl(fd, F_OFD_SETLK, &whole) == 0) return 0;
        int err = errno;
        if (err == EINTR) continue;
        if (err != EAGAIN && err != EACCES) return err;
        auto now = clock::now();
        if (now >= deadline) return EAGAIN;
        if (!told && now >= longWaitAt) {
            told = true;
            longWait();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(retryMilliseconds));
    }
}

}  // namespace ehoardy::platform
