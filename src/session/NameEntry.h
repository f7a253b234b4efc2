// The name of a caller at the console, asked on the plain text screen.
#pragma once

namespace ehoardy::session {

class Run;

// Asks the console user's name on the plain text screen and fills the caller for a console
// game with `minutes` minutes. False when nothing can be typed any more: the run ends.
bool enterLocalName(Run& run, int inputForeground, int inputBackground, int minutes);

}  // namespace ehoardy::session
