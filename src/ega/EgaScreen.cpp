// The status line, drawn on the title, the board and the score screens.
#include "ega/EgaScreen.h"

#include "look/Palette.h"
#include "look/ScreenTexts.h"

namespace ehoardy::ega {

void EgaScreen::statusLine(std::string_view fullName, int minutesLeft) {
    surface.fill(0, 0, 639, 13, look::attribute::felt);
    text.setShadow(true);
    draw(look::statusLine(fullName, minutesLeft));
    text.setShadow(false);
}

void EgaScreen::statusMinutes(int minutesLeft) {
    text.setShadow(true);
    draw(look::statusMinutes(minutesLeft));
    text.setShadow(false);
}

}  // namespace ehoardy::ega
