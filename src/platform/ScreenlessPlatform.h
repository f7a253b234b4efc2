// The platform of a program without a screen, a keyboard or a mouse (the league tool): the
// system clock, no graphics mode, no program started in its place. Its plain text screen goes
// nowhere, so that the program alone says on standard error what went wrong. The scripted
// mode's variant is script/ScriptedScreenlessPlatform.
#pragma once

#include <optional>
#include <string>

#include "platform/Platform.h"

namespace ehoardy::platform {

class ScreenlessPlatform : public Platform {
  public:
    ScreenlessPlatform();

    ClockReading readClock() override { return readSystemClock(); }
    std::string readKey() override { return {}; }
    std::optional<std::string> readLine() override { return std::nullopt; }
    bool keyboardClosed() override { return true; }
    // Nothing can happen: the wait is a sleep (the error trap's second between retries).
    void waitForEvent(int maxMs) override;

    bool mouseDriverInstalled() override { return false; }
    MouseReading mouseRead() override { return mouse_.read(); }
    bool setGraphicsMode() override { return false; }
    int startProgram(const std::string& path) override;
};

}  // namespace ehoardy::platform
