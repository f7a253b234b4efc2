// The end of a run: the questions after the last game, the farewell screen, the closing
// steps and the end of the program.
#pragma once

namespace ehoardy::session {

class Run;

// The make-up days (when offered), then "View High Scores?" and "View Hall of Fame?".
[[noreturn]] void endOfPlay(Run& run);
// The farewell screen. After the menu's quit entry the program ends at once; otherwise the
// closing steps follow.
[[noreturn]] void thanksScreen(Run& run, bool afterMenuQuit);
// The closing steps: they bring the caller's record and the bulletins up to date.
[[noreturn]] void houseKeeping(Run& run);
// Closes every open file and ends the program with exit code 0.
[[noreturn]] void closeAndEnd(Run& run);

}  // namespace ehoardy::session
