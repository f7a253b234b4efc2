// The program's path from the command line to its end.
#pragma once

#include <string>

namespace ehoardy::session {

class Run;

// Runs the whole program for the command line as the board typed it: the start-up, then the
// title, the menu, the games and the end of play until the farewell and the closing steps.
// Returns at the end of the program; a fatal error ends it from inside (platform::RunEnd).
void runProgram(Run& run, const std::string& typedCommandLine);
// The remote edition's program for the caller already in the run (session::callerFromHandOff):
// its start-up, then the same path from the title on.
void runRemoteProgram(Run& run);

}  // namespace ehoardy::session
