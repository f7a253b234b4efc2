// The run's parts: the caller, the configuration, the league, the game, the key input, the
// error trap and the front-end, each a part of its own; the entry builds them.
#pragma once

#include "control/ErrorTrap.h"
#include "control/KeyInput.h"
#include "display/Mouse.h"
#include "display/ScreenSetup.h"
#include "display/Surface.h"
#include "display/TextRenderer.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "records/PlayerFileChunks.h"
#include "rules/Caller.h"
#include "rules/Config.h"
#include "rules/Game.h"
#include "rules/League.h"

namespace ehoardy::control {

// The front-end's own part: the EGA screen, its text renderer, the die images and the mouse.
struct FrontEnd {
    explicit FrontEnd(platform::Platform& p)
        : surface(p.framebuffer(), p.trace()), text(surface, p.trace()), mouse(p) {}

    display::Surface surface;
    display::TextCell text;
    display::Mouse mouse;
    display::DieImages dice;
    bool graphicsMode = false;  // plain text goes to the graphics screen once it is set up
};

// The run: the parts of the game kept for the whole of one run of the program, and the
// platform it works through. Built by the entry and passed by reference.
struct Run {
    explicit Run(platform::Platform& p) : platform(p), files(p), screen(p) {}

    platform::Platform& platform;
    platform::Files files;
    FrontEnd screen;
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
