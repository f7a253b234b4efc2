// The end of either program: how the run unwound becomes the exit code, traced, and the
// platform shut down.
#pragma once

#include <functional>

#include "platform/Platform.h"

namespace ehoardy::platform {

// Runs `program` on `platform` and ends it: 0 when it returns, the code of a fatal end
// (RunEnd), 3 for a harness stop (its reason on standard error). The last output is sent and
// traced, then the exit is traced, the platform shut down, and the code returned.
int runToTheEnd(Platform& platform, const std::function<void()>& program);

}  // namespace ehoardy::platform
