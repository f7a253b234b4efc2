// The usage text of a command line that names nothing, and the credits of AUTHOR.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ehoardy::rules {

extern const std::array<std::string_view, 18> usageLines;

// The credits text as printed: the stored values without their top bit.
std::string creditsText();

}  // namespace ehoardy::rules
