// Drawing the title, the menu, the score screens, the instructions and the farewell in cells,
// with the console's texts at its rows and columns.
#include "remote/RemoteScreens.h"

#include <string>
#include <utility>

#include "rules/Standings.h"
#include "shared/Text.h"

namespace ehoardy::remote {

namespace texts = session::texts;
namespace a = attribute;

void RemoteScreens::newPage() {
    s_.clear();
    s_.showStatusLine(true);
    s_.begin(ScreenKind::page);
}

// A terminal is always there to draw on.
void RemoteScreens::setUp() {
    newPage();
    s_.setPrintColours(a::lightBlue, a::black);
}

// The dice are drawn in cells: there are no pictures to load.
void RemoteScreens::loadPictures(platform::Files&) {}

void RemoteScreens::clear() {
    newPage();
}

void RemoteScreens::statusLine(std::string_view fullName, int minutesLeft) {
    s_.statusLine(fullName, minutesLeft);
}

void RemoteScreens::statusMinutes(int minutesLeft) {
    s_.statusMinutes(minutesLeft);
}

// The console's tall title letters become a line of text in a framed panel.
void RemoteScreens::title() {
    newPage();
    s_.setPrintColours(a::lightBlue, a::black);
    s_.fill(1, 1, RemoteScreen::lastRow, CellScreen::columns, a::felt);
    s_.fill(6, 18, 9, 64, a::green);
    s_.box(6, 18, 9, 64, a::white, a::green, BoxLines::single);
    s_.text(texts::title, a::brightWhite, a::green);
    s_.text(texts::subtitle, a::brightWhite, a::felt);
}

void RemoteScreens::version() {
    s_.text(texts::version, a::yellow, a::felt);
}

void RemoteScreens::mainMenu() {
    s_.box(16, 30, 23, 50, a::white, a::felt, BoxLines::single);
    for (size_t i = 0; i < texts::menuEntries.size(); ++i)
        s_.text(texts::menuFirstRow + static_cast<int>(i), texts::menuEntryColumn, a::brightWhite,
                a::felt, texts::menuEntries[i]);
    for (size_t i = 0; i < texts::menuEntries.size(); ++i)
        s_.text(texts::menuFirstRow + static_cast<int>(i), texts::menuDigitColumn, a::yellow,
                a::felt, std::to_string(i + 1));
    s_.text(texts::menuPrompt, a::yellow, a::felt);
    s_.text(texts::menuKey, a::brightWhite, a::felt);
}

// Enter alone draws nothing, as at the console.
void RemoteScreens::menuKey(std::string_view key) {
    if (key == "\r") return;
    s_.text(texts::menuKey.row, texts::menuKey.column, a::brightWhite, a::felt, key);
}

void RemoteScreens::highScoresHeading(const rules::HallOfFameEntry& champion) {
    s_.text(texts::scoresBanner, a::brightWhite, a::black);
    s_.text(texts::highScoresTitle, a::blue, a::black);
    s_.text(texts::championTitle, a::blue, a::black);
    s_.text(texts::championRow, rules::championColumn(champion.champion, champion.scoreText),
            a::yellow, a::black, champion.champion + " - " + champion.scoreText);
    s_.text(texts::standingsHeaderRow, texts::standingsHeaderColumn, a::brightWhite, a::black,
            rules::standingsHeader);
    s_.text(texts::standingsColumnsRow, texts::standingsColumnsColumn, a::brightWhite, a::black,
            rules::standingsColumns);
    for (int row : {7, 10, 21})
        s_.horizontalLine(row, 1, 79, a::blue, a::black);
}

void RemoteScreens::standingsLine(int row, std::string_view first, std::string_view second) {
    s_.text(row, texts::standingsColumnsColumn, a::yellow, a::black, first);
    s_.text(row, texts::standingsSecondColumn, a::yellow, a::black, second);
}

void RemoteScreens::pagingPrompt() {
    int column = texts::pagingPromptColumn;
    const std::pair<int, const char*> pieces[] = {{a::lightBlue, "["},
                                                  {a::brightWhite, "C"},
                                                  {a::lightBlue, "]ontinue or ["},
                                                  {a::brightWhite, "q"},
                                                  {a::lightBlue, "]uit"}};
    for (auto [colour, text] : pieces) {
        s_.text(texts::promptRow, column, colour, a::black, text);
        column += static_cast<int>(std::string_view(text).size());
    }
}

void RemoteScreens::clearStandings() {
    s_.fill(texts::firstStandingsRow, 1, texts::pageEndRow - 1, CellScreen::columns, a::black);
}

// The console blanks the prompt's row with 60 blanks of its platform text first.
void RemoteScreens::hallOfFameQuestion() {
    s_.text(texts::promptRow, 1, a::lightBlue, a::black, std::string(60, ' '));
    s_.text(texts::hallOfFameQuestion, a::brightWhite, a::black);
}

void RemoteScreens::hallOfFameHeading() {
    s_.text(texts::scoresBanner, a::brightWhite, a::black);
    s_.text(texts::hallOfFameTitle, a::blue, a::black);
    s_.horizontalLine(4, 1, 79, a::blue, a::black);
    s_.horizontalLine(17, 1, 79, a::blue, a::black);
}

void RemoteScreens::hallOfFameEntry(int row, std::string_view month, std::string_view champion,
                                    std::string_view scoreText) {
    s_.text(row, texts::championMonthColumn, a::yellow, a::black, month);
    s_.text(row, texts::championNameColumn(static_cast<int>(champion.size())), a::yellow, a::black,
            champion);
    s_.text(row, texts::championScoreColumn, a::yellow, a::black, scoreText);
}

void RemoteScreens::pressAKey() {
    s_.text(texts::pressAKey, a::brightWhite, a::black);
}

// The pages fill the rows down to their prompt on the status line's row.
void RemoteScreens::instructionsBegin() {
    s_.setPrintColours(a::brightWhite, a::black);
    s_.showStatusLine(false);
}

void RemoteScreens::instructionLine(std::string_view line) {
    s_.print(line, true);
}

void RemoteScreens::pageEnd() {
    s_.locate(texts::pageEnd.row, texts::pageEnd.column);
    s_.print(texts::pageEnd.text, false);
}

void RemoteScreens::farewell(std::string_view firstName) {
    newPage();
    std::string name = trimRight(firstName);
    s_.text(texts::thanks, a::lightBlue, a::black);
    s_.text(texts::thanks.row, texts::thanksNameColumn, a::brightWhite, a::black, name);
    s_.text(texts::thanks.row, texts::thanksNameColumn + static_cast<int>(name.size()),
            a::lightBlue, a::black, "!");
    s_.text(texts::houseKeeping, a::lightBlue, a::black);
}

// The status line stays off across the instructions' pages, which clear with this too.
void RemoteScreens::clearPlain() {
    s_.clear();
    s_.begin(ScreenKind::page);
    s_.locate(1, 1);
}

void RemoteScreens::printPlain(std::string_view text) {
    s_.print(text, true);
}

}  // namespace ehoardy::remote
