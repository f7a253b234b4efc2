// Drawing the game board's elements.
#include "ega/EgaBoard.h"

#include "look/BoardTexts.h"
#include "look/Palette.h"

namespace ehoardy::ega {

namespace a = look::attribute;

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

void EgaBoard::background() {
    display::loadScreenPlanes(s_.files, s_.surface);
}

void EgaBoard::playerName(std::string_view name) {
    s_.draw(look::playerName(name));
}

void EgaBoard::minutes(int minutesLeft) {
    s_.draw(look::minutes(minutesLeft));
    s_.statusMinutes(minutesLeft);
}

void EgaBoard::dayCounters(const session::DayCounters& c) {
    s_.draw(look::dayCounters(c));
}

void EgaBoard::daysPlayed(int days) {
    s_.draw(look::daysPlayed(days));
}

void EgaBoard::scores(int32_t player, int32_t computer) {
    s_.draw(look::scores(player, computer));
}

void EgaBoard::points(int32_t points) {
    s_.draw(look::points(points));
}

void EgaBoard::turnLabel(std::string_view label) {
    s_.surface.fill(375, 349, 488, 332, a::felt);
    s_.text.setShadow(true);
    s_.draw(look::turnLabel(label));
    s_.text.setShadow(false);
}

void EgaBoard::die(rules::Place place, session::DieLook look, int face) {
    int x = dieX[place.column - 1];
    int y = dieY[place.row - 1];
    if (look == session::DieLook::erased) {
        s_.surface.fill(x - 2, y - 2, x + 94, y + 54, a::felt);
        return;
    }
    s_.surface.putImage(
        x, y, look == session::DieLook::normal ? s_.dice.normal(face) : s_.dice.highlighted(face));
}

void EgaBoard::sumBox() {
    display::Surface& s = s_.surface;
    s.fill(403, 32, 503, 69, a::black);
    s.fill(391, 42, 495, 83, a::darkBlue);
    s.box(397, 47, 492, 74, a::black);
    s.box(395, 48, 491, 76, a::brightWhite);
    s.box(396, 49, 490, 75, a::brightWhite);
    s_.draw(look::sumLabel);
}

void EgaBoard::sum(int32_t value) {
    s_.draw(look::sum(value));
}

void EgaBoard::knob(int setting) {
    int x = 548 + 8 * setting;
    s_.surface.fill(x, 56, x + 6, 65, a::black);
    s_.surface.fill(x - 2, 57, x + 4, 67, a::darkBlue);
    s_.surface.box(x - 1, 58, x + 3, 66, a::lightBlue);
}

void EgaBoard::delayIndicator(int setting) {
    display::Surface& s = s_.surface;
    s.fill(540, 66, 600, 50, a::black);
    s.fill(535, 69, 595, 55, a::grey);
    s_.text.setShadow(true);
    s_.draw(look::slower);
    s_.draw(look::faster);
    for (int x = 545; x <= 585; x += 8)
        s.line(x, 69, x, 55, a::black);
    s.fill(545, 56, 585, 68, a::grey);
    knob(setting);
    s_.draw(look::delayLabel);
    s_.text.setShadow(false);
}

void EgaBoard::delayKnob(int setting) {
    s_.surface.fill(545, 56, 585, 67, a::grey);
    knob(setting);
}

void EgaBoard::clearMessage() {
    s_.surface.fill(260, 305, 645, 322, a::felt);
}

void EgaBoard::message(std::string_view text) {
    s_.text.setShadow(true);
    s_.draw(look::message(text));
    s_.text.setShadow(false);
}

// 100 wide and 60 high from its lower left corner: white, or the board's blue over it.
void EgaBoard::selectionFrame(rules::Place place, int colour) {
    int x = frameLeft[place.column - 1];
    int y = frameBottom[place.row - 1];
    s_.surface.box(x, y, x + 100, y + 60, colour);
}

void EgaBoard::showSelectionFrame(rules::Place place) {
    selectionFrame(place, a::brightWhite);
}

void EgaBoard::hideSelectionFrame(rules::Place place) {
    selectionFrame(place, a::felt);
}

void EgaBoard::clearCalendarArea() {
    s_.surface.fill(260, 321, 645, 20, a::felt);
}

void EgaBoard::calendar(std::string_view month) {
    s_.text.setShadow(true);
    s_.draw(look::calendarTitle(month));
    s_.surface.box(341, 270, 573, 116, a::black);
    s_.surface.box(339, 272, 571, 118, a::yellow);
    s_.draw(look::calendarDays());
    s_.draw(look::calendarLegend);
}

void EgaBoard::calendarDay(int day, bool played) {
    s_.draw(look::calendarMark(day, played));
}

void EgaBoard::entryCharacter(int position, std::string_view character) {
    s_.draw(look::entryCharacter(position, character));
}

void EgaBoard::clearEntry() {
    s_.draw(look::entryBlank);
}

}  // namespace ehoardy::ega
