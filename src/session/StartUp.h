// The start-up steps in their order: the random source and the minute clock, the
// configuration, the caller, the player count, the hand-off of a caller who is not at the
// console, the graphics screen and its pictures.
#pragma once

#include <string>

namespace ehoardy::session {

class Run;

// True when the caller plays here; false when the program is to end (the usage text, the
// credits, no name entered, the caller handed to the remote edition).
bool startUp(Run& run, const std::string& typedCommandLine);

}  // namespace ehoardy::session
