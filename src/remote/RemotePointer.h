// The remote edition's pointer: the caller's terminal's mouse, whose reports the caller
// switches on with Alt+M; a click means what a click on the same words of the console's board
// means (`BoardClicks`). A terminal of plain text, or a line without reports, has none.
#pragma once

#include <functional>
#include <utility>

#include "platform/MouseDriver.h"
#include "remote/BoardClicks.h"
#include "remote/TerminalLook.h"
#include "session/Screens.h"

namespace ehoardy::remote {

// The terminal's mouse as the caller's line gives it: the pointer as its reports left it (the
// row as `vertical`, the column as `horizontal`, from 1), the reports switched on or off, and
// whether they are on.
struct TerminalMouseLine {
    std::function<platform::MouseReading()> read;
    std::function<void(bool on)> switchReports;
    std::function<bool()> reportsOn;
};

class RemotePointer : public session::Pointer {
  public:
    explicit RemotePointer(TerminalMouseLine line = {}) : line_(std::move(line)) {}

    bool reset() override { return static_cast<bool>(line_.read); }
    // On at a game's start only when the caller has switched the reports on already.
    bool onAtStart() override {
        return terminal::mouseOnAtStart || (line_.reportsOn && line_.reportsOn());
    }
    void switched(bool on) override {
        if (line_.switchReports) line_.switchReports(on);
    }
    void placeOnBoard() override {}
    void show() override {}
    void hide() override {}
    session::PointerReading read() override {
        if (!line_.read) return {};
        platform::MouseReading at = line_.read();
        return {at.buttons, clickAt(at.vertical, at.horizontal)};
    }

  private:
    TerminalMouseLine line_;
};

}  // namespace ehoardy::remote
