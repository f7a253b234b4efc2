// The hand-off of a caller to the remote edition: the eleven lines it is given.
#pragma once

#include <span>
#include <string>

#include "rules/Caller.h"
#include "rules/CallerInfo.h"
#include "rules/SwitchSet.h"

namespace ehoardy::rules {

// The eleven lines of the hand-off file, each ended by CR LF: the caller's fields at their
// fixed widths and numbers, then the switches.
std::string handOffText(const CallerInfo& caller, const SwitchSet& switches);

constexpr size_t handOffLineCount = 11;

// The remote edition's reading of the eleven lines (their CR LF taken off): the caller's
// fields at their widths, the numbers as every number is read, the switches. The drop file's
// path as typed is line 1 without its padding.
void parseHandOff(std::span<const std::string, handOffLineCount> lines, Caller& caller);

}  // namespace ehoardy::rules
