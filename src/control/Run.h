// The run's parts: the caller, the configuration, the league, the game, the key input, the
// error trap and the front-end, each a part of its own; the entry builds them.
#pragma once

#include "control/ErrorTrap.h"
#include "control/KeyInput.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "records/PlayerFileChunks.h"
#include "rules/Caller.h"
#include "rules/Config.h"
#include "rules/Game.h"
#include "rules/League.h"
#include "session/Screens.h"

namespace ehoardy::control {

// The run: the parts of the game kept for the whole of one run of the program, and the
// platform it works through. Built by the entry and passed by reference.
struct Run {
    Run(platform::Platform& p, session::FrontEnd front)
        : platform(p),
          files(p),
          board(front.board),
          screens(front.screens),
          pointer(front.pointer) {}

    platform::Platform& platform;
    platform::Files files;
    // The front-end the run draws through.
    session::Board& board;
    session::Screens& screens;
    session::Pointer& pointer;
    bool graphicsMode = false;  // plain text goes to the front-end's screen once it is set up
    rules::Caller caller;
    rules::Config config;
    rules::League league;
    rules::Game game;
    KeyState keys;
    TrapState trap;
    // The buffer every step reads the player file through.
    records::PlayerFileChunks playerFileChunks;
};

}  // namespace ehoardy::control
