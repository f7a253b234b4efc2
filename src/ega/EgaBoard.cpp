// Drawing the game board's elements.
#include "ega/EgaBoard.h"

#include <string>

#include "rules/DayCounters.h"
#include "shared/Text.h"

namespace ehoardy::ega {

namespace texts = session::texts;

namespace {

constexpr int dieX[3] = {308, 408, 508};
constexpr int dieY[3] = {220, 160, 100};
constexpr int frameLeft[3] = {304, 404, 504};
constexpr int frameBottom[3] = {216, 156, 96};

}  // namespace

void EgaBoard::open() {
    s_.text.setShadow(false);
    s_.surface.clear();
}

void EgaBoard::background(platform::Files& files) {
    display::loadScreenPlanes(files, s_.surface);
}

void EgaBoard::playerName(std::string_view name) {
    s_.text.draw(texts::playerNameRow, texts::playerNameColumn(static_cast<int>(name.size())), 0, 4,
                 name);
}

void EgaBoard::minutes(int minutesLeft) {
    int colour = minutesLeft < 4 ? 8 : 0;
    s_.draw(texts::boardMinutes, colour, 4);
    s_.text.draw(texts::boardMinutes.row, texts::boardMinutes.column, colour, 4,
                 numberText(minutesLeft));
    s_.statusMinutes(minutesLeft);
}

void EgaBoard::dayCounters(const session::DayCounters& c) {
    s_.text.draw(texts::gamesToday.row, texts::gamesToday.column, 0, 4, numberText(c.gamesToday));
    s_.text.draw(texts::gamesAllowed.row, texts::gamesAllowed.column, 0, 4,
                 numberText(c.gamesAllowed));
    s_.draw(texts::monthScore, 0, 4);
    s_.text.draw(texts::monthScore.row, texts::monthScore.column, 0, 4,
                 formatThousands(c.monthScore));
    s_.draw(texts::wonLost, 0, 4);
    s_.text.draw(texts::wonLost.row, texts::wonLost.column, 0, 4,
                 numberText(c.wins) + " /" + numberText(c.losses));
}

void EgaBoard::daysPlayed(int days) {
    s_.text.draw(texts::daysPlayed.row, texts::daysPlayed.column, 0, 4, numberText(days));
}

void EgaBoard::scores(int32_t player, int32_t computer) {
    s_.draw(texts::playerScore, 0, 4);
    s_.text.draw(texts::playerScore.row, texts::playerScore.column, 0, 4, formatThousands(player));
    s_.draw(texts::computerScore, 0, 4);
    s_.text.draw(texts::computerScore.row, texts::computerScore.column, 0, 4,
                 formatThousands(computer));
}

void EgaBoard::points(int32_t points) {
    s_.draw(texts::points, 0, 4);
    s_.text.draw(texts::points.row, texts::points.column + 1, 0, 4, formatThousands(points));
}

void EgaBoard::turnLabel(std::string_view label) {
    s_.surface.fill(375, 349, 488, 332, 1);
    s_.text.setShadow(true);
    s_.text.draw(texts::turnLabelRow, texts::turnLabelColumn, 15, 5,
                 "[ " + std::string(label) + " ]");
    s_.text.setShadow(false);
}

void EgaBoard::die(rules::Place place, session::DieLook look, int face) {
    int x = dieX[place.column - 1];
    int y = dieY[place.row - 1];
    if (look == session::DieLook::erased) {
        s_.surface.fill(x - 2, y - 2, x + 94, y + 54, 1);
        return;
    }
    s_.surface.putImage(
        x, y, look == session::DieLook::normal ? s_.dice.normal(face) : s_.dice.highlighted(face));
}

void EgaBoard::sumBox() {
    display::Surface& s = s_.surface;
    s.fill(403, 32, 503, 69, 0);
    s.fill(391, 42, 495, 83, 13);
    s.box(397, 47, 492, 74, 0);
    s.box(395, 48, 491, 76, 15);
    s.box(396, 49, 490, 75, 15);
    s_.draw(texts::sumLabel, 15, 13);
}

void EgaBoard::sum(int32_t value) {
    s_.draw(texts::sum, 15, 13);
    s_.text.draw(texts::sum.row, texts::sum.column, 15, 13, padLeft(formatThousands(value), 7));
}

void EgaBoard::knob(int setting) {
    int x = 548 + 8 * setting;
    s_.surface.fill(x, 56, x + 6, 65, 0);
    s_.surface.fill(x - 2, 57, x + 4, 67, 13);
    s_.surface.box(x - 1, 58, x + 3, 66, 11);
}

void EgaBoard::delayIndicator(int setting) {
    display::Surface& s = s_.surface;
    s.fill(540, 66, 600, 50, 0);
    s.fill(535, 69, 595, 55, 4);
    s_.text.setShadow(true);
    s_.draw(texts::slower, 15, 5);
    s_.draw(texts::faster, 15, 5);
    for (int x = 545; x <= 585; x += 8)
        s.line(x, 69, x, 55, 0);
    s.fill(545, 56, 585, 68, 4);
    knob(setting);
    s_.draw(texts::delayLabel, 15, 1);
    s_.text.setShadow(false);
}

void EgaBoard::delayKnob(int setting) {
    s_.surface.fill(545, 56, 585, 67, 4);
    knob(setting);
}

void EgaBoard::clearMessage() {
    s_.surface.fill(260, 305, 645, 322, 1);
}

void EgaBoard::message(std::string_view text) {
    s_.text.setShadow(true);
    s_.text.draw(texts::messageRow, texts::messageColumn(static_cast<int>(text.size())), 15, 1,
                 text);
    s_.text.setShadow(false);
}

// 100 wide and 60 high from its lower left corner: white, or the board's blue over it.
void EgaBoard::selectionFrame(rules::Place place, int colour) {
    int x = frameLeft[place.column - 1];
    int y = frameBottom[place.row - 1];
    s_.surface.box(x, y, x + 100, y + 60, colour);
}

void EgaBoard::showSelectionFrame(rules::Place place) {
    selectionFrame(place, 15);
}

void EgaBoard::hideSelectionFrame(rules::Place place) {
    selectionFrame(place, 1);
}

void EgaBoard::clearCalendarArea() {
    s_.surface.fill(260, 321, 645, 20, 1);
}

void EgaBoard::calendar(std::string_view month) {
    s_.text.setShadow(true);
    s_.text.draw(texts::calendarTitleRow,
                 texts::calendarTitleColumn(static_cast<int>(month.size())), 15, 1,
                 std::string(texts::calendarTitle) + std::string(month));
    s_.surface.box(341, 270, 573, 116, 0);
    s_.surface.box(339, 272, 571, 118, 14);
    for (size_t i = 0; i < rules::calendarLines.size(); ++i)
        s_.text.draw(texts::calendarFirstRow + 2 * static_cast<int>(i), texts::calendarColumn, 14,
                     1, rules::calendarLines[i]);
    s_.draw(texts::calendarLegend, 15, 1);
}

void EgaBoard::calendarDay(int day, bool played) {
    s_.draw(texts::calendarMark(day, played), 15, 1);
}

void EgaBoard::entryCharacter(int position, std::string_view character) {
    s_.text.draw(texts::entryRow, texts::entryColumn + position, 15, 1, character);
}

void EgaBoard::clearEntry() {
    s_.draw(texts::entryBlank, 15, 1);
}

}  // namespace ehoardy::ega
