// Drawing the title, the menu, the score screens, the instructions and the farewell.
#include "ega/EgaScreens.h"

#include <string>
#include <utility>

#include "rules/Standings.h"
#include "shared/Text.h"

namespace ehoardy::ega {

namespace texts = session::texts;

void EgaScreens::setUp() {
    display::setUpScreen(s_.platform, s_.surface);
}

void EgaScreens::loadPictures(platform::Files& files) {
    s_.dice = display::loadDieImages(files);
}

void EgaScreens::clear() {
    s_.surface.clear();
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
    s.setColors(11, 0);
    s.fill(0, 0, 649, 349, 1);
    s.fill(141, 224, 515, 273, 0);
    s.fill(139, 229, 509, 274, 5);
    s.box(138, 228, 510, 275, 2);
    // The title's tall, widened and slanted letters; the parameters stay for later texts.
    params.pitch = 30;
    params.charHeight = 28;
    params.widen = 2;
    params.slant = 2;
    params.defaultFontFile = 1;
    params.screenMode = 9;
    s_.text.setShadow(true);
    s_.draw(texts::title, 15, 5);
    params.pitch = 7;
    params.charHeight = 16;
    params.widen = 0;
    params.slant = 0;
    s_.draw(texts::subtitle, 15, 1);
}

void EgaScreens::version() {
    s_.text.setShadow(true);
    s_.draw(texts::version, 14, 1);
}

void EgaScreens::mainMenu() {
    s_.text.setShadow(true);
    s_.surface.box(242, 31, 404, 129, 0);
    s_.surface.box(240, 33, 402, 131, 2);
    for (size_t i = 0; i < texts::menuEntries.size(); ++i)
        s_.text.draw(texts::menuFirstRow + static_cast<int>(i), texts::menuEntryColumn, 15, 1,
                     texts::menuEntries[i]);
    for (size_t i = 0; i < texts::menuEntries.size(); ++i)
        s_.text.draw(texts::menuFirstRow + static_cast<int>(i), texts::menuDigitColumn, 14, 1,
                     std::to_string(i + 1));
    s_.draw(texts::menuPrompt, 14, 1);
    s_.draw(texts::menuKey, 15, 1);
}

void EgaScreens::menuKey(std::string_view key) {
    s_.text.draw(texts::menuKey.row, texts::menuKey.column, 15, 1, key);
}

void EgaScreens::highScoresHeading(const rules::HallOfFameEntry& champion) {
    s_.draw(texts::scoresBanner, 15, 0);
    s_.draw(texts::highScoresTitle, 12, 0);
    s_.draw(texts::championTitle, 12, 0);
    s_.text.draw(texts::championRow, rules::championColumn(champion.champion, champion.scoreText),
                 14, 0, champion.champion + " - " + champion.scoreText);
    s_.text.draw(texts::standingsHeaderRow, texts::standingsHeaderColumn, 15, 0,
                 rules::standingsHeader);
    s_.text.draw(texts::standingsColumnsRow, texts::standingsColumnsColumn, 15, 0,
                 rules::standingsColumns);
    for (int y : {258, 216, 62})
        s_.surface.line(7, y, 631, y, 12);
}

void EgaScreens::standingsLine(int row, std::string_view first, std::string_view second) {
    s_.text.draw(row, texts::standingsColumnsColumn, 14, 0, first);
    s_.text.draw(row, texts::standingsSecondColumn, 14, 0, second);
}

void EgaScreens::pagingPrompt() {
    int column = texts::pagingPromptColumn;
    const std::pair<int, const char*> pieces[] = {
        {11, "["}, {15, "C"}, {11, "]ontinue or ["}, {15, "q"}, {11, "]uit"}};
    for (auto [colour, text] : pieces) {
        s_.text.draw(texts::promptRow, column, colour, 0, text);
        column += static_cast<int>(std::string_view(text).size());
    }
}

void EgaScreens::clearStandings() {
    s_.surface.fill(0, 69, 638, 209, 0);
}

void EgaScreens::hallOfFameQuestion() {
    s_.surface.platformText(texts::promptRow, 1, std::string(60, ' '));
    s_.draw(texts::hallOfFameQuestion, 15, 0);
}

void EgaScreens::hallOfFameHeading() {
    s_.draw(texts::scoresBanner, 15, 0);
    s_.draw(texts::hallOfFameTitle, 12, 0);
    s_.surface.line(7, 300, 631, 300, 12);
    s_.surface.line(7, 118, 631, 118, 12);
}

void EgaScreens::hallOfFameEntry(int row, std::string_view month, std::string_view champion,
                                 std::string_view scoreText) {
    s_.text.draw(row, texts::championMonthColumn, 14, 0, month);
    s_.text.draw(row, texts::championNameColumn(static_cast<int>(champion.size())), 14, 0,
                 champion);
    s_.text.draw(row, texts::championScoreColumn, 14, 0, scoreText);
}

void EgaScreens::pressAKey() {
    s_.draw(texts::pressAKey, 15, 0);
}

void EgaScreens::instructionsBegin() {
    s_.surface.setColors(15, 0);
}

void EgaScreens::instructionLine(std::string_view line) {
    s_.surface.print(line, true);
}

void EgaScreens::pageEnd() {
    s_.surface.locate(texts::pageEnd.row, texts::pageEnd.column);
    s_.surface.print(texts::pageEnd.text, false);
}

void EgaScreens::farewell(std::string_view firstName) {
    // The texts take the shadow as the screen before left it: after the menu's quit entry
    // the menu's shadow shades them.
    s_.surface.clear();
    std::string name = trimRight(firstName);
    s_.draw(texts::thanks, 11, 0);
    s_.text.draw(texts::thanks.row, texts::thanksNameColumn, 15, 0, name);
    s_.text.draw(texts::thanks.row, texts::thanksNameColumn + static_cast<int>(name.size()), 11, 0,
                 "!");
    s_.draw(texts::houseKeeping, 11, 0);
}

void EgaScreens::clearPlain() {
    s_.surface.clear();
    s_.surface.locate(1, 1);
}

void EgaScreens::printPlain(std::string_view text) {
    s_.surface.print(text, true);
}

}  // namespace ehoardy::ega
