// Holding a lock file as another node does.
#include "support/HeldLock.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

namespace ehoardy::test {

HeldLock::HeldLock(const std::filesystem::path& path) {
    fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (fd_ < 0 || fcntl(fd_, F_OFD_SETLK, &whole) != 0)
        throw std::runtime_error("the lock " + path.string() + " cannot be held");
}

void HeldLock::release() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

}  // namespace ehoardy::test
