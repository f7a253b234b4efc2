// Drawing the title, the menu, the score screens, the instructions and the farewell.
#include "ega/EgaScreens.h"

#include "look/Palette.h"
#include "look/ScreenTexts.h"

namespace ehoardy::ega {

namespace a = look::attribute;

void EgaScreens::setUp() {
    display::setUpScreen(s_.platform, s_.surface, look::palette, look::plainText.foreground,
                         look::plainText.background);
}

void EgaScreens::loadPictures() {
    s_.dice = display::loadDieImages(s_.files);
}

void EgaScreens::clear() {
    s_.surface.clear();
}

// With the shadow as the element before left it: after the menu's quit entry the menu's
// shadow shades the farewell.
void EgaScreens::texts(std::span<const look::Text> texts) {
    s_.draw(texts);
}

void EgaScreens::statusLine(std::string_view fullName, int minutesLeft) {
    s_.statusLine(fullName, minutesLeft);
}

void EgaScreens::statusMinutes(int minutesLeft) {
    s_.statusMinutes(minutesLeft);
}

void EgaScreens::title() {
    display::Surface& s = s_.surface;
    display::TextParams& params = s_.text.params();
    s.clear();
    s.setColors(look::plainText.foreground, look::plainText.background);
    s.fill(0, 0, 649, 349, a::felt);
    s.fill(141, 224, 515, 273, a::black);
    s.fill(139, 229, 509, 274, a::green);
    s.box(138, 228, 510, 275, a::white);
    // The title's tall, widened and slanted letters; the parameters stay for later texts.
    params.pitch = 30;
    params.charHeight = 28;
    params.widen = 2;
    params.slant = 2;
    params.defaultFontFile = 1;
    params.screenMode = 9;
    s_.text.setShadow(true);
    s_.draw(look::title);
    params.pitch = 7;
    params.charHeight = 16;
    params.widen = 0;
    params.slant = 0;
    s_.draw(look::subtitle);
}

void EgaScreens::version() {
    s_.text.setShadow(true);
    s_.draw(look::version);
}

void EgaScreens::mainMenu() {
    s_.text.setShadow(true);
    s_.surface.box(242, 31, 404, 129, a::black);
    s_.surface.box(240, 33, 402, 131, a::white);
    s_.draw(look::mainMenu());
}

void EgaScreens::highScoresHeading(const rules::HallOfFameEntry& champion) {
    s_.draw(look::highScoresHeading(champion));
    for (int y : {258, 216, 62})
        s_.surface.line(7, y, 631, y, a::blue);
}

void EgaScreens::clearStandings() {
    s_.surface.fill(0, 69, 638, 209, a::black);
}

void EgaScreens::hallOfFameQuestion() {
    // The blanks are platform text, in the plain text's colours.
    const look::Text& blank = look::hallOfFameBlank;
    s_.surface.platformText(blank.row, blank.column, blank.words);
    s_.draw(look::hallOfFameQuestion);
}

void EgaScreens::hallOfFameHeading() {
    s_.draw(look::hallOfFameHeading());
    s_.surface.line(7, 300, 631, 300, a::blue);
    s_.surface.line(7, 118, 631, 118, a::blue);
}

void EgaScreens::instructionsBegin() {
    s_.surface.setColors(look::instructionText.foreground, look::instructionText.background);
}

void EgaScreens::instructionLine(std::string_view line) {
    s_.surface.print(line, true);
}

void EgaScreens::pageEnd() {
    const look::Text& prompt = look::pageEnd;
    s_.surface.locate(prompt.row, prompt.column);
    s_.surface.print(prompt.words, false);
}

void EgaScreens::clearPlain() {
    s_.surface.clear();
    s_.surface.locate(1, 1);
}

void EgaScreens::printPlain(std::string_view text) {
    s_.surface.print(text, true);
}

}  // namespace ehoardy::ega
