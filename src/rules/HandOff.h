// The hand-off of a caller to the remote edition: the eleven lines it is given.
#pragma once

#include <string>

#include "rules/CallerInfo.h"
#include "rules/SwitchSet.h"

namespace ehoardy::rules {

// The eleven lines of the hand-off file, each ended by CR LF: the caller's fields at their
// fixed widths and numbers, then the switches.
std::string handOffText(const CallerInfo& caller, const SwitchSet& switches);

}  // namespace ehoardy::rules
