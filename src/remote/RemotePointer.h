// The remote edition's pointer: a caller's terminal has no mouse, so no driver answers and
// the keyboard selection is always shown.
#pragma once

#include "session/Screens.h"

namespace ehoardy::remote {

class RemotePointer : public session::Pointer {
  public:
    bool reset() override { return false; }
    void placeOnBoard() override {}
    void show() override {}
    void hide() override {}
    session::PointerReading read() override { return {}; }
};

}  // namespace ehoardy::remote
