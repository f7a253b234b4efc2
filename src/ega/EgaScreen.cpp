// The status line, drawn on the title, the board and the score screens.
#include "ega/EgaScreen.h"

#include <string>

#include "shared/Text.h"

namespace ehoardy::ega {

namespace texts = session::texts;

void EgaScreen::statusLine(std::string_view fullName, int minutesLeft) {
    surface.fill(0, 0, 639, 13, 1);
    text.setShadow(true);
    text.draw(texts::statusName.row, texts::statusName.column, 15, 1, fullName);
    text.draw(texts::statusMiddle.row, texts::statusMiddle.column, 15, 1,
              std::string(texts::statusMiddle.text) + numberText(minutesLeft) +
                  std::string(texts::statusMinutes.text));
    text.setShadow(false);
}

void EgaScreen::statusMinutes(int minutesLeft) {
    text.setShadow(true);
    text.draw(texts::statusMinutes.row, texts::statusMinutes.column, 15, 1,
              numberText(minutesLeft) + std::string(texts::statusMinutes.text));
    text.setShadow(false);
}

}  // namespace ehoardy::ega
