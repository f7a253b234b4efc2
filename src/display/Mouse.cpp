// The driver's presence check and reset.
#include "display/Mouse.h"

namespace ehoardy::display {

int Mouse::reset() {
    if (!platform_.mouseDriverInstalled()) return 0;
    return platform_.mouseReset() == platform::MouseDriver::present ? 1 : 0;
}

}  // namespace ehoardy::display
