// The end of a run: the farewell screen, the closing steps and the end of the program.
#pragma once

namespace ehoardy::control {

struct Run;

// The farewell screen. After the menu's quit entry the program ends at once; otherwise the
// closing steps follow.
[[noreturn]] void thanksScreen(Run& run, bool afterMenuQuit);
// The closing steps: they bring the caller's record and the bulletins up to date.
[[noreturn]] void houseKeeping(Run& run);
// Closes every open file and ends the program with exit code 0.
[[noreturn]] void closeAndEnd(Run& run);

}  // namespace ehoardy::control
