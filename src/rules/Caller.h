// The caller part of a run: who the caller is, the serial driver's switches, and the drop
// file's path as the board typed it.
#pragma once

#include <string>

#include "rules/CallerInfo.h"
#include "rules/SwitchSet.h"

namespace ehoardy::rules {

struct Caller {
    CallerInfo info;
    SwitchSet switches;
    // The drop-file path as the board typed it: case kept and not cut to 40.
    std::string dropFileTyped;
};

}  // namespace ehoardy::rules
