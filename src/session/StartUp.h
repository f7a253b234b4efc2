// The program's spine: start-up in its order, the title loop and the main menu.
#pragma once

#include <string>

namespace ehoardy::session {

class Run;

// Runs the whole program for the command line as the board typed it. Ends by throwing the
// end of the run (or starting the remote edition); never returns normally.
[[noreturn]] void runProgram(Run& run, const std::string& typedCommandLine);

}  // namespace ehoardy::session
