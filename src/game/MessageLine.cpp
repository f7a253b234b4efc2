// Clearing and showing the message line.
#include "game/MessageLine.h"

#include "control/Run.h"
#include "shared/Text.h"

namespace ehoardy::game {

int messageColumn(int length) {
    return static_cast<int>(roundHalfEven((48.0 - length) / 2.0 + 32.0));
}

void clearMessage(control::Run& run) {
    run.screen.surface.fill(260, 305, 645, 322, 1);
}

void showMessage(control::Run& run, std::string_view text) {
    run.platform.trace().message(text);
    run.screen.text.setShadow(true);
    run.screen.text.draw(3, messageColumn(static_cast<int>(text.size())), 15, 1, text);
    run.screen.text.setShadow(false);
}

}  // namespace ehoardy::game
