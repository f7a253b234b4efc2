// The run: everything the game keeps for the whole of one run of the program, and the parts
// of the platform it works through. Built by the entry and passed by reference.
#pragma once

#include <cstdint>
#include <string>

#include "display/Mouse.h"
#include "display/ScreenSetup.h"
#include "display/Surface.h"
#include "display/TextRenderer.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "records/HallOfFame.h"
#include "records/PlayerFileChunks.h"
#include "rules/CallerInfo.h"
#include "rules/Config.h"
#include "rules/Game.h"
#include "rules/PlayerRecord.h"
#include "rules/Ranking.h"
#include "rules/SwitchSet.h"

namespace ehoardy::control {

struct Run {
    explicit Run(platform::Platform& p)
        : platform(p),
          files(p),
          surface(p.framebuffer(), p.trace()),
          text(surface, p.trace()),
          mouse(p) {}

    platform::Platform& platform;
    platform::Files files;
    display::Surface surface;
    display::TextCell text;
    display::Mouse mouse;
    display::DieImages dice;

    rules::CallerInfo caller;
    rules::Config config;
    rules::SwitchSet switches;
    // The drop-file path as the board typed it: case kept and not cut to 40.
    std::string dropFileTyped;

    // Error trap.
    int16_t retryCount = 0;  // "Permission denied" failures of the whole run
    bool inErrorTrap = false;
    bool graphicsMode = false;  // plain text goes to the graphics screen once it is set up

    // Key input.
    std::string minuteMark;  // minute digits of the time of day when a change was last seen
    std::string lastKey;
    bool mouseOn = false;
    bool mouseAvailable = false;

    // Start-up and the menu.
    int16_t gamesAllowed = 0;
    int16_t playerCount = 0;
    int16_t callerRecordNumber = 0;
    bool makeUpOffer = true;
    bool makeUpGameActive = false;

    rules::PlayerRecord callerRecord;
    rules::Ranking ranking;
    // The buffer every step reads the player file through.
    records::PlayerFileChunks playerFileChunks;
    // The newest entry of the hall of fame read or written in this run: last month's champion.
    rules::HallOfFameEntry newestEntry;
    rules::Game game;
};

}  // namespace ehoardy::control
