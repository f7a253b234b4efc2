// The mouse of the local front-end, over the board's pixels.
#pragma once

#include "ega/EgaScreen.h"
#include "session/Screens.h"

namespace ehoardy::ega {

class EgaPointer : public session::Pointer {
  public:
    explicit EgaPointer(EgaScreen& screen) : s_(screen) {}

    bool reset() override { return s_.mouse.reset() == 1; }
    void placeOnBoard() override;
    void show() override { s_.mouse.show(); }
    void hide() override { s_.mouse.hide(); }
    session::PointerReading read() override;

  private:
    EgaScreen& s_;
};

}  // namespace ehoardy::ega
