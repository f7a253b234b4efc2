// The two ways a run unwinds to the entry instead of returning to its caller.
#pragma once

#include <string>

namespace ehoardy::platform {

// Every end of the program that never returns (closing steps, timeouts, fatal errors, the
// remote edition that could not start) throws this; the entry returns its code.
struct RunEnd {
    int exitCode = 0;
};

// The scripted mode stops a run that can never go on (a wait without a time limit after the
// script is used up, or 48 virtual hours). Not an end of the program itself.
struct HarnessStop {
    std::string reason;
};

}  // namespace ehoardy::platform
