// An exclusive lock that every node of a board sees: an open-file-description record lock on
// the whole of a lock file, released when the lock goes out of scope and by the system when
// the process ends in any way. Taken through Files::lock.
#pragma once

#include <functional>

namespace ehoardy::platform {

class FileLock {
  public:
    // Long enough for another node's longest step under the lock, short enough that a node
    // never seems to hang.
    static constexpr double defaultWaitSeconds = 5.0;
    // How often a held lock is tried again.
    static constexpr int retryMilliseconds = 5;
    // A wait longer than this is one the caller is told of.
    static constexpr double longWaitSeconds = 1.0;

    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return fd_ >= 0; }
    void release();
    // Keeps the lock through the start of another program in place of this one (execv), which
    // then holds it on this descriptor until it closes it. Returns the descriptor.
    int keepAcrossProgramStart();

    // Waits until the lock on the open file `fd` is this descriptor's, at most `waitSeconds`;
    // `longWait` is called once when the wait has lasted `longWaitSeconds`. 0 when the lock is
    // taken, else the errno (EAGAIN when another process held it all the time).
    static int take(int fd, double waitSeconds, const std::function<void()>& longWait = {});

  private:
    friend class Files;
    explicit FileLock(int fd) : fd_(fd) {}

    int fd_ = -1;
};

}  // namespace ehoardy::platform
