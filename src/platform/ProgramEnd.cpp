// Ending a program's run.
#include "platform/ProgramEnd.h"

#include <cstdio>

#include "platform/RunEnd.h"

namespace ehoardy::platform {

int runToTheEnd(Platform& platform, const std::function<void()>& program) {
    int code = 0;
    try {
        program();
    } catch (const RunEnd& end) {
        code = end.exitCode;
    } catch (const HarnessStop& stop) {
        std::fprintf(stderr, "%s\n", stop.reason.c_str());
        code = 3;
    }
    platform.finishOutput();
    platform.trace().exit(code);
    platform.shutdown();
    return code;
}

}  // namespace ehoardy::platform
