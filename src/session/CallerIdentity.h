// Who the caller is: from the drop file the command line names, the console user's name,
// or nobody (the credits, the usage text).
#pragma once

#include <string>

namespace ehoardy::session {

class Run;

// Reads the drop file the command line names, asks a console user's name, shows the credits
// or prints the usage text. Returns with the caller known, or ends the program.
void identifyCaller(Run& run, const std::string& typedCommandLine);

}  // namespace ehoardy::session
