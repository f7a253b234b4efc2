// The usage text of a command line that names nothing, and the credits of AUTHOR.
#pragma once

#include <array>
#include <string_view>

namespace ehoardy::control {

struct Run;

extern const std::array<std::string_view, 16> usageLines;

// Prints the usage text on the plain text screen.
void printUsage(Run& run);
// The credits on the plain text screen, then the end of the program after any key.
[[noreturn]] void showCredits(Run& run);
// The credits text as printed: the stored values without their top bit.
std::string creditsText();

}  // namespace ehoardy::control
