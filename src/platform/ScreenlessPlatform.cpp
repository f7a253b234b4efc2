// The platform without a screen.
#include "platform/ScreenlessPlatform.h"

#include <cerrno>
#include <cstdio>
#include <ctime>

namespace ehoardy::platform {

namespace {

// The plain text screen of a program without one: /dev/null, kept open for the process's life
// (standard error when even that cannot be opened).
std::FILE* nowhere() {
    static std::FILE* const stream = [] {
        std::FILE* file = std::fopen("/dev/null", "we");
        return file != nullptr ? file : stderr;
    }();
    return stream;
}

}  // namespace

ScreenlessPlatform::ScreenlessPlatform() : Platform(nowhere()) {}

void ScreenlessPlatform::waitForEvent(int maxMs) {
    if (maxMs <= 0) return;
    timespec pause{maxMs / 1000, static_cast<long>(maxMs % 1000) * 1000000L};
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
}

int ScreenlessPlatform::startProgram(const std::string& /*path*/) {
    return ENOSYS;
}

}  // namespace ehoardy::platform
