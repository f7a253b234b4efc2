// execv of the remote edition.
#include "platform/ProgramStart.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace ehoardy::platform {

int replaceProcess(Platform& platform, const std::string& path) {
    platform.trace().exec(path);
    platform.trace().flush();
    platform.console().finish();
    std::fflush(nullptr);
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    execv(path.c_str(), argv);
    return errno;
}

}  // namespace ehoardy::platform
