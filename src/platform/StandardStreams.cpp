// Filling closed standard descriptors with /dev/null.
#include "platform/StandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

namespace ehoardy::platform {

void openClosedStandardStreams() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) != -1) continue;
        // open gives the lowest free number, which is this one.
        int opened = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened != fd && opened >= 0) close(opened);
    }
}

}  // namespace ehoardy::platform
