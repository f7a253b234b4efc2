// The signals the program takes care of itself: a write past the file-size limit or into a
// closed pipe fails as a step (EFBIG, EPIPE) instead of ending the process, and the board
// ending the node (SIGHUP, SIGTERM) is noted for the run to end through its closing steps.
#pragma once

namespace ehoardy::platform {

// SIGXFSZ and SIGPIPE ignored: the write then fails with EFBIG ("Disk full", 61) or EPIPE and
// goes to the error trap. Ignored signals stay ignored in a program started in place of this
// one (the remote edition), which wants the same.
void ignoreFileSizeAndPipeSignals();

// From now on SIGHUP and SIGTERM only note that the caller left (or the board ends the node);
// the run reads it with callerLeft() at its next wait for input.
void watchForHangUp();
bool callerLeft();
// Forgets a noted hang-up (for tests).
void clearCallerLeft();

}  // namespace ehoardy::platform
