// Drawing the title screen, the status line and the main menu.
#include "control/TitleScreen.h"

#include "control/Run.h"
#include "shared/Text.h"

namespace ehoardy::control {

void titleScreen(Run& run) {
    display::Surface& s = run.screen.surface;
    display::TextParams& params = run.screen.text.params();
    s.setColors(11, 0);
    s.fill(0, 0, 649, 349, 1);
    s.fill(141, 224, 515, 273, 0);
    s.fill(139, 229, 509, 274, 5);
    s.box(138, 228, 510, 275, 2);
    params.pitch = 30;
    params.charHeight = 28;
    params.widen = 2;
    params.slant = 2;
    params.defaultFontFile = 1;
    params.screenMode = 9;
    run.screen.text.setShadow(true);
    run.screen.text.draw(7, 20, 15, 5, "H O A R D Y");
    params.pitch = 7;
    params.charHeight = 16;
    params.widen = 0;
    params.slant = 0;
    run.screen.text.draw(10, 26, 15, 1, "The Game of Dice and Decisions");
}

void statusLine(Run& run) {
    run.screen.surface.fill(0, 0, 639, 13, 1);
    run.screen.text.setShadow(true);
    run.screen.text.draw(25, 2, 15, 1, run.caller.info.fullName);
    run.screen.text.draw(25, 27, 15, 1,
                         " |            EGA Hoardy v1.2            |" +
                             numberText(run.caller.info.minutesLeft) + " min");
    run.screen.text.setShadow(false);
}

void mainMenu(Run& run) {
    run.screen.text.setShadow(true);
    run.screen.surface.box(242, 31, 404, 129, 0);
    run.screen.surface.box(240, 33, 402, 131, 2);
    const char* entries[4] = {"[ ] Play Hoardy", "[ ] Scores", "[ ] Instructions", "[ ] Quit"};
    for (int i = 0; i < 4; ++i)
        run.screen.text.draw(17 + i, 32, 15, 1, entries[i]);
    for (int i = 0; i < 4; ++i)
        run.screen.text.draw(17 + i, 33, 14, 1, std::to_string(i + 1));
    run.screen.text.draw(22, 35, 14, 1, "Select: [ ]");
    run.screen.text.draw(22, 44, 15, 1, "1");
}

}  // namespace ehoardy::control
