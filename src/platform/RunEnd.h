// The two ways a run unwinds to the entry instead of returning to its caller.
#pragma once

#include <string>

namespace ehoardy::platform {

// The fatal ends of the program, from deep inside a step (the error trap's fatal end and its
// own failures, a text size the renderer cannot draw): the entry returns its code. Every
// other end returns along the program's path.
struct RunEnd {
    int exitCode = 0;
};

// The scripted mode stops a run that can never go on (a wait without a time limit after the
// script is used up, or 48 virtual hours). Not an end of the program itself.
struct HarnessStop {
    std::string reason;
};

}  // namespace ehoardy::platform
