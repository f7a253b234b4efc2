// The start-up steps in their order: the random source and the minute clock, the
// configuration, the caller, the player count, the hand-off of a caller who is not at the
// console, the screen and its pictures.
#pragma once

#include <string>

namespace ehoardy::session {

class Run;

// True when the caller plays here; false when the program is to end (the usage text, the
// credits, no name entered, the caller handed to the remote edition).
bool startUp(Run& run, const std::string& typedCommandLine);
// The remote edition's start-up: the same steps with the caller from the hand-off file
// instead of the command line (the hand-off's lock released once it is read), and the
// caller's screen set up.
void startUpFromHandOff(Run& run);

}  // namespace ehoardy::session
