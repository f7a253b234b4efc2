// The start-up steps in their order: the random source and the minute clock, the
// configuration, the caller, the player count, the hand-off of a caller who is not at the
// console, the screen and its pictures.
#pragma once

#include <string>

#include "rules/Caller.h"

namespace ehoardy::session {

class Run;

// True when the caller plays here; false when the program is to end (the usage text, the
// credits, no name entered, the caller handed to the remote edition).
bool startUp(Run& run, const std::string& typedCommandLine);
// The remote edition's caller, from the hand-off file (its lock released once it is read).
// The run needs no screen for it: a failure is told in plain text.
rules::Caller callerFromHandOff(Run& run);
// The remote edition's start-up once its caller is in the run: the same steps as at the
// console without the caller's identification and the hand-off, and the caller's screen.
void startUpRemote(Run& run);

}  // namespace ehoardy::session
