// The local front-end: the EGA screen with its board, screens and mouse, as the program
// draws through them.
#pragma once

#include "ega/EgaBoard.h"
#include "ega/EgaPointer.h"
#include "ega/EgaScreen.h"
#include "ega/EgaScreens.h"

namespace ehoardy::ega {

class EgaFrontEnd {
  public:
    // The pictures are read from `gameFiles`, the game folder's files the run uses too.
    EgaFrontEnd(platform::Platform& platform, platform::Files& gameFiles)
        : screen_(platform, gameFiles), board_(screen_), screens_(screen_), pointer_(screen_) {}
    EgaFrontEnd(const EgaFrontEnd&) = delete;
    EgaFrontEnd& operator=(const EgaFrontEnd&) = delete;

    session::FrontEnd parts() { return {board_, screens_, pointer_}; }
    EgaScreen& screen() { return screen_; }

  private:
    EgaScreen screen_;
    EgaBoard board_;
    EgaScreens screens_;
    EgaPointer pointer_;
};

}  // namespace ehoardy::ega
