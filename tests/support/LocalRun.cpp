// The local run's screen as the title leaves it.
#include "support/LocalRun.h"

namespace ehoardy::test {

void LocalRun::showTitle() {
    screens.setUp();
    screens.title();
    screen().text.setShadow(false);
}

void LocalRun::loadDice() {
    screens.loadPictures();
}

}  // namespace ehoardy::test
