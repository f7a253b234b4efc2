// Drawing the title, the menu, the score screens, the instructions and the farewell in cells,
// with the console's texts at its rows and columns.
#include "remote/RemoteScreens.h"

#include "look/ScreenTexts.h"
#include "remote/TerminalLook.h"

namespace ehoardy::remote {

namespace a = attribute;

void RemoteScreens::newPage() {
    s_.clear();
    s_.showStatusLine(true);
    s_.begin(ScreenKind::page);
}

// A terminal is always there to draw on.
void RemoteScreens::setUp() {
    newPage();
    s_.setPrintColours(look::plainText.foreground, look::plainText.background);
}

// The dice are drawn in cells: there are no pictures to load.
void RemoteScreens::loadPictures() {}

void RemoteScreens::clear() {
    newPage();
}

void RemoteScreens::texts(std::span<const look::Text> texts) {
    s_.text(texts);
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
    s_.setPrintColours(look::plainText.foreground, look::plainText.background);
    s_.fill(1, 1, terminal::lastRow, CellScreen::columns, a::felt);
    s_.fill(6, 18, 9, 64, a::green);
    s_.box(6, 18, 9, 64, a::white, a::green, BoxLines::single);
    s_.text(look::title);
    s_.text(look::subtitle);
}

void RemoteScreens::version() {
    s_.text(look::version);
}

void RemoteScreens::mainMenu() {
    s_.box(16, 30, 23, 50, a::white, a::felt, BoxLines::single);
    s_.text(look::mainMenu());
}

void RemoteScreens::highScoresHeading(const rules::HallOfFameEntry& champion) {
    s_.text(look::highScoresHeading(champion));
    for (int row : {7, 10, 21})
        s_.horizontalLine(row, 1, 79, a::blue, a::black);
}

void RemoteScreens::clearStandings() {
    s_.fill(look::firstStandingsRow, 1, look::pageEndRow - 1, CellScreen::columns, a::black);
}

// The console blanks the prompt's row with 60 blanks of its platform text first.
void RemoteScreens::hallOfFameQuestion() {
    s_.text(look::hallOfFameBlank);
    s_.text(look::hallOfFameQuestion);
}

void RemoteScreens::hallOfFameHeading() {
    s_.text(look::hallOfFameHeading());
    s_.horizontalLine(4, 1, 79, a::blue, a::black);
    s_.horizontalLine(17, 1, 79, a::blue, a::black);
}

// The pages fill the rows down to their prompt on the status line's row.
void RemoteScreens::instructionsBegin() {
    s_.setPrintColours(look::instructionText.foreground, look::instructionText.background);
    s_.showStatusLine(terminal::statusLineOnInstructionPages);
}

void RemoteScreens::instructionLine(std::string_view line) {
    s_.print(line, true);
}

void RemoteScreens::pageEnd() {
    const look::Text& prompt = look::pageEnd;
    s_.locate(prompt.row, prompt.column);
    s_.print(prompt.words, false);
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
