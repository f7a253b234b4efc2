// The local front-end's own state: the EGA surface, its text renderer (whose parameter block
// and shadow flag carry from one element to the next, as they always did), the die images
// and the mouse; and the pieces several screens draw.
#pragma once

#include <span>
#include <string_view>

#include "display/Mouse.h"
#include "display/ScreenSetup.h"
#include "display/Surface.h"
#include "display/TextRenderer.h"
#include "look/Text.h"
#include "platform/Platform.h"

namespace ehoardy::ega {

struct EgaScreen {
    explicit EgaScreen(platform::Platform& p)
        : platform(p), surface(p.framebuffer(), p.trace()), text(surface, p.trace()), mouse(p) {}

    // Texts of the look, with the text cell draw and the shadow as it stands.
    void draw(const look::Text& t) {
        text.draw(t.row, t.column, t.colours.foreground, t.colours.background, t.words);
    }
    void draw(std::span<const look::Text> texts) {
        for (const look::Text& t : texts)
            draw(t);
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
