// The usage text of a command line that names nothing, and the credits of AUTHOR.
#pragma once

namespace ehoardy::control {

struct Run;

// Prints the usage text on the plain text screen.
void printUsage(Run& run);
// The credits on the plain text screen, then the end of the program after any key.
[[noreturn]] void showCredits(Run& run);

}  // namespace ehoardy::control
