// The title screen, the status line and the main menu.
#pragma once

namespace ehoardy::control {

struct Run;

void titleScreen(Run& run);
void statusLine(Run& run);
void mainMenu(Run& run);

}  // namespace ehoardy::control
