// The run of the program: its parts (the caller, the configuration, the league, the game, the
// key input and the error trap), the front-end it draws through and the files it uses.
// Built by an entry; the program's steps take it, the layers below take its parts.
#pragma once

#include <string_view>

#include "files/Folder.h"
#include "files/PlayerFile.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "rules/Caller.h"
#include "rules/Config.h"
#include "rules/Game.h"
#include "rules/League.h"
#include "session/KeyInput.h"
#include "session/Screens.h"
#include "trap/ErrorTrap.h"

namespace ehoardy::session {

class Run : public trap::TrapHost {
  public:
    // `gameFiles` are the game folder's, which the front-end may read too (the entry makes
    // them before both).
    Run(platform::Platform& p, platform::Files& gameFiles, FrontEnd front)
        : platform(p),
          files(gameFiles),
          board(front.board),
          screens(front.screens),
          pointer(front.pointer),
          trap(p, files, caller.info, *this),
          playerFile(folder()) {}
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    files::Folder folder() { return {files, trap}; }

    platform::Platform& platform;
    platform::Files& files;
    Board& board;
    Screens& screens;
    Pointer& pointer;
    bool graphicsMode = false;  // plain text goes to the front-end's screen once it is set up

    rules::Caller caller;
    rules::Config config;
    rules::League league;
    rules::Game game;
    KeyState keys;
    trap::ErrorTrap trap;
    files::PlayerFile playerFile;
    // Held from the hand-off file's write through the start of the remote edition.
    platform::FileLock handOffLock;

    // What the error trap needs of the run.
    void clearPlain() override;
    void printPlain(std::string_view text) override;
    void waitSeconds(int seconds) override;
    void writeHandOff() override;
    void startRemoteEdition() override;
};

// Runs a step in the run's error trap.
template <class Step>
auto guarded(Run& run, Section section, Step&& step) {
    return trap::guarded(run.trap, section, std::forward<Step>(step));
}

}  // namespace ehoardy::session
