// A lock file of the game folder held by the test, as another node stopped inside its step
// holds it (the same open-file-description record lock the program takes).
#pragma once

#include <filesystem>

namespace ehoardy::test {

class HeldLock {
  public:
    // Takes the whole of the lock file at `path` (made when missing); throws when it cannot.
    explicit HeldLock(const std::filesystem::path& path);
    ~HeldLock() { release(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

    void release();

  private:
    int fd_ = -1;
};

}  // namespace ehoardy::test
