// The local front-end's own state: the game folder's files its pictures come from, the EGA
// surface, its text renderer (whose parameter block and shadow flag carry from one element to
// the next, as they always did), the die images and the mouse; and the pieces several screens
// draw.
#pragma once

#include <span>
#include <string_view>

#include "display/Mouse.h"
#include "display/ScreenSetup.h"
#include "display/Surface.h"
#include "display/TextRenderer.h"
#include "look/Text.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace ehoardy::ega {

struct EgaScreen {
    EgaScreen(platform::Platform& p, platform::Files& gameFiles)
        : platform(p),
          files(gameFiles),
          surface(p.framebuffer(), p.trace()),
          text(surface, p.trace()),
          mouse(p) {}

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
    platform::Files& files;  // the game folder's: the pictures are read from them
    display::Surface surface;
    display::TextCell text;
    display::Mouse mouse;
    display::DieImages dice;
};

}  // namespace ehoardy::ega
