// The local front-end's own state: the EGA surface, its text renderer (whose parameter block
// and shadow flag carry from one element to the next, as they always did), the die images
// and the mouse; and the pieces several screens draw.
#pragma once

#include <string_view>

#include "display/Mouse.h"
#include "display/ScreenSetup.h"
#include "display/Surface.h"
#include "display/TextRenderer.h"
#include "platform/Platform.h"
#include "session/ScreenTexts.h"

namespace ehoardy::ega {

struct EgaScreen {
    explicit EgaScreen(platform::Platform& p)
        : platform(p), surface(p.framebuffer(), p.trace()), text(surface, p.trace()), mouse(p) {}

    // A text of the shared table in the given colours.
    void draw(const session::texts::TextAt& at, int foreground, int background) {
        text.draw(at.row, at.column, foreground, background, at.text);
    }
    void statusLine(std::string_view fullName, int minutesLeft);
    void statusMinutes(int minutesLeft);

    platform::Platform& platform;
    display::Surface surface;
    display::TextCell text;
    display::Mouse mouse;
    display::DieImages dice;
};

}  // namespace ehoardy::ega
