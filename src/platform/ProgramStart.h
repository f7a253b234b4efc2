// Starting another program in place of this one.
#pragma once

#include <string>

#include "platform/Platform.h"

namespace ehoardy::platform {

// Traces the start, flushes what is pending and replaces this process by `path`. Returns
// only when that fails, with the errno.
int replaceProcess(Platform& platform, const std::string& path);

}  // namespace ehoardy::platform
