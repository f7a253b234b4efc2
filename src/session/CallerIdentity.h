// Who the caller is: from the drop file the command line names, the console user's name,
// or nobody (the credits, the usage text).
#pragma once

#include <string>

namespace ehoardy::session {

class Run;

// Reads the drop file the command line names, asks a console user's name, shows the credits
// or prints the usage text. True with the caller known; false when the program is to end.
bool identifyCaller(Run& run, const std::string& typedCommandLine);

}  // namespace ehoardy::session
