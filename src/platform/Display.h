// Where the frame is shown: a window, memory only, or nothing (the graphics mode fails).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Framebuffer.h"

namespace ehoardy::platform {

struct PointerView {
    bool shown = false;
    int horizontal = 0;
    int vertical = 0;
};

// The host pointer over the window, in pixels of the 640x350 screen, and its buttons
// (bit 0 left, bit 1 right, bit 2 middle).
struct HostPointer {
    int horizontal = 0;
    int vertical = 0;
    int buttons = 0;
};

class Display {
  public:
    virtual ~Display() = default;

    // Sets the graphics mode; false when it cannot be set.
    virtual bool open() = 0;
    virtual bool isOpen() const = 0;
    // A real window with a keyboard and a pointer of its own.
    virtual bool isWindow() const { return false; }
    // Shows the frame and the pointer when either changed since the last call, or when the
    // window needs a redraw.
    virtual void present(const Framebuffer& /*frame*/, const PointerView& /*pointer*/) {}
    // The next present draws the frame it is given, changed or not (another frame is shown).
    virtual void redrawNext() {}
    // Handles the window's events, first waiting at most `waitMs` milliseconds for one to
    // arrive (keys already queued do not cut the wait short).
    virtual void pumpEvents(int /*waitMs*/) {}
    // The next key typed in the window, as the keyboard gives it; empty when none.
    virtual std::string takeKey() { return {}; }
    // Where the host pointer is now and what it holds, when it moved or changed. A button
    // pressed since the last call is reported held, even when it was released again.
    virtual std::optional<HostPointer> takePointerChange() { return std::nullopt; }
    // A change of the pointer came in that takePointerChange has not reported yet (the
    // release of a press it reported held).
    virtual bool pointerChangePending() const { return false; }
    // The caller closed the window.
    virtual bool closeRequested() const { return false; }
    virtual void close() {}
};

// The back-end named by EHOARDY_VIDEO: "window", "headless" or "none".
std::unique_ptr<Display> makeDisplay(const std::string& video);

}  // namespace ehoardy::platform
