// Descriptor 2 on /dev/null for a while, and back on what it was.
#include "platform/QuietStandardError.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace ehoardy::platform {

QuietStandardError::QuietStandardError() {
    std::fflush(stderr);
    int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (quiet < 0) return;
    saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (saved_ >= 0 && dup2(quiet, STDERR_FILENO) < 0) {
        close(saved_);
        saved_ = -1;
    }
    close(quiet);
}

QuietStandardError::~QuietStandardError() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
}

}  // namespace ehoardy::platform
