// The one spelling every caller name gets, and the caller of a game at the console.
#pragma once

#include <string>
#include <string_view>

#include "rules/CallerInfo.h"

namespace ehoardy::rules {

// Lower case, then a capital at the start, after every blank and after " Mc"; at most 25
// characters.
std::string capitaliseName(std::string_view text);

// The caller's fields from a console user's name as typed, for a game of `minutes` minutes.
void setLocalCaller(CallerInfo& caller, std::string_view typed, int minutes);

}  // namespace ehoardy::rules
