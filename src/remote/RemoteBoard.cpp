// Drawing the game board's elements in cells, at the console's rows and columns.
#include "remote/RemoteBoard.h"

#include <string>

#include "remote/BoardArt.h"
#include "remote/BoardLayout.h"
#include "remote/DieFaces.h"
#include "rules/DayCounters.h"
#include "shared/Text.h"

namespace ehoardy::remote {

namespace texts = session::texts;
namespace a = attribute;

void RemoteBoard::open() {
    s_.clear();
    s_.showStatusLine(true);
    s_.begin(ScreenKind::board);
    s_.board() = BoardValues{};
    if (opened_) opened_();
}

// The fixed content is drawn, not read: the console's picture files hold pixels.
void RemoteBoard::background(platform::Files&) {
    drawBoardArt(s_);
}

void RemoteBoard::playerName(std::string_view name) {
    s_.board().name = name;
    s_.text(texts::playerNameRow, texts::playerNameColumn(static_cast<int>(name.size())), a::black,
            a::grey, name);
}

void RemoteBoard::minutes(int minutesLeft) {
    s_.board().minutes = minutesLeft;
    int colour = minutesLeft < 4 ? a::brightRed : a::black;
    s_.text(texts::boardMinutes, colour, a::grey);
    s_.text(texts::boardMinutes.row, texts::boardMinutes.column, colour, a::grey,
            numberText(minutesLeft));
    s_.statusMinutes(minutesLeft);
}

void RemoteBoard::dayCounters(const session::DayCounters& c) {
    s_.board().counters = c;
    s_.text(texts::gamesToday.row, texts::gamesToday.column, a::black, a::grey,
            numberText(c.gamesToday));
    s_.text(texts::gamesAllowed.row, texts::gamesAllowed.column, a::black, a::grey,
            numberText(c.gamesAllowed));
    s_.text(texts::monthScore, a::black, a::grey);
    s_.text(texts::monthScore.row, texts::monthScore.column, a::black, a::grey,
            formatThousands(c.monthScore));
    s_.text(texts::wonLost, a::black, a::grey);
    s_.text(texts::wonLost.row, texts::wonLost.column, a::black, a::grey,
            numberText(c.wins) + " /" + numberText(c.losses));
}

void RemoteBoard::daysPlayed(int days) {
    s_.board().days = days;
    s_.text(texts::daysPlayed.row, texts::daysPlayed.column, a::black, a::grey, numberText(days));
}

void RemoteBoard::scores(int32_t player, int32_t computer) {
    s_.board().player = player;
    s_.board().computer = computer;
    s_.text(texts::playerScore, a::black, a::grey);
    s_.text(texts::playerScore.row, texts::playerScore.column, a::black, a::grey,
            formatThousands(player));
    s_.text(texts::computerScore, a::black, a::grey);
    s_.text(texts::computerScore.row, texts::computerScore.column, a::black, a::grey,
            formatThousands(computer));
}

void RemoteBoard::points(int32_t points) {
    s_.board().points = points;
    s_.text(texts::points, a::black, a::grey);
    s_.text(texts::points.row, texts::points.column + 1, a::black, a::grey,
            formatThousands(points));
}

void RemoteBoard::turnLabel(std::string_view label) {
    s_.board().turnLabel = label;
    s_.fill(texts::turnLabelRow, layout::turnLabelLeft, texts::turnLabelRow, layout::turnLabelRight,
            a::felt);
    s_.text(texts::turnLabelRow, texts::turnLabelColumn, a::brightWhite, a::green,
            "[ " + std::string(label) + " ]");
}

// A die on the table is white with black pips, a selected one yellow (a terminal shows the
// yellow background as its dim counterpart, brown); a die set aside is not there.
void RemoteBoard::die(rules::Place place, session::DieLook look, int face) {
    s_.board().die(place) = {look, face};
    int top = layout::dieTop(place);
    int left = layout::dieLeft(place);
    if (look == session::DieLook::erased) {
        s_.fill(top, left, top + layout::dieHeight - 1, left + layout::dieWidth - 1, a::felt);
        return;
    }
    int body = look == session::DieLook::normal ? a::brightWhite : a::yellow;
    auto rows = dieFaceRows(face);
    for (int i = 0; i < layout::dieHeight; ++i)
        s_.art(top + i, left, rows[static_cast<size_t>(i)], a::black, body);
}

void RemoteBoard::sumBox() {
    s_.fill(layout::sumTop, layout::sumLeft, layout::sumBottom, layout::sumRight, a::darkBlue);
    s_.box(layout::sumTop, layout::sumLeft, layout::sumBottom, layout::sumRight, a::brightWhite,
           a::darkBlue, BoxLines::doubled);
    s_.text(texts::sumLabel, a::brightWhite, a::darkBlue);
}

void RemoteBoard::sum(int32_t value) {
    s_.board().sum = value;
    s_.text(texts::sum, a::brightWhite, a::darkBlue);
    s_.text(texts::sum.row, texts::sum.column, a::brightWhite, a::darkBlue,
            padLeft(formatThousands(value), 7));
}

// The slots between "<" and ">", the knob a block in the slot of the setting.
void RemoteBoard::knob(int setting) {
    for (int i = 0; i < layout::delaySettings; ++i) {
        bool here = i == setting;
        s_.artCell(layout::delayRow, layout::delayFirstSlot + i,
                   here ? glyph::fullBlock : glyph::middleDot, here ? a::darkBlue : a::black,
                   a::grey);
    }
}

void RemoteBoard::delayIndicator(int setting) {
    s_.board().delay = setting;
    s_.text(texts::slower, a::brightWhite, a::green);
    s_.text(texts::faster, a::brightWhite, a::green);
    knob(setting);
    s_.text(texts::delayLabel, a::brightWhite, a::felt);
}

void RemoteBoard::delayKnob(int setting) {
    s_.board().delay = setting;
    knob(setting);
}

void RemoteBoard::clearMessage() {
    s_.board().message.clear();
    s_.fill(texts::messageRow, layout::messageFrameLeft + 1, texts::messageRow,
            layout::messageFrameRight - 1, a::felt);
    // A message of 47 or more characters reaches the frame's sides.
    for (int column : {layout::messageFrameLeft, layout::messageFrameRight})
        s_.artCell(texts::messageRow, column, glyph::vertical, a::frameGreen, a::felt);
}

void RemoteBoard::message(std::string_view text) {
    s_.board().message = text;
    s_.text(texts::messageRow, texts::messageColumn(static_cast<int>(text.size())), a::brightWhite,
            a::felt, text);
    s_.messageShown();
}

// The ring of cells around the die; two frames one above the other share a row, so a frame
// hidden gives the other its row back.
void RemoteBoard::selectionFrame(rules::Place place, bool shown) {
    int top = layout::dieTop(place) - 1;
    int left = layout::dieLeft(place) - 1;
    int bottom = top + layout::dieHeight + 1;
    int right = left + layout::dieWidth + 1;
    if (shown) {
        s_.box(top, left, bottom, right, a::brightWhite, a::felt, BoxLines::single);
        return;
    }
    s_.fill(top, left, top, right, a::felt);
    s_.fill(bottom, left, bottom, right, a::felt);
    s_.fill(top, left, bottom, left, a::felt);
    s_.fill(top, right, bottom, right, a::felt);
}

void RemoteBoard::showSelectionFrame(rules::Place place) {
    s_.board().frame = place;
    selectionFrame(place, true);
}

void RemoteBoard::hideSelectionFrame(rules::Place place) {
    selectionFrame(place, false);
    auto& shown = s_.board().frame;
    if (shown && (shown->row != place.row || shown->column != place.column))
        selectionFrame(*shown, true);
    else
        shown.reset();
}

void RemoteBoard::clearCalendarArea() {
    BoardValues& b = s_.board();
    b.frame.reset();
    b.sum.reset();
    b.delay.reset();
    for (DieShown& d : b.dice)
        d = DieShown{};
    b.calendar = false;
    s_.fill(layout::calendarAreaTop, layout::rightAreaLeft, layout::calendarAreaBottom,
            CellScreen::columns, a::felt);
    clearMessage();
}

void RemoteBoard::calendar(std::string_view month) {
    s_.board().calendar = true;
    s_.text(texts::calendarTitleRow, texts::calendarTitleColumn(static_cast<int>(month.size())),
            a::brightWhite, a::felt, std::string(texts::calendarTitle) + std::string(month));
    s_.box(layout::calendarTop, layout::calendarLeft, layout::calendarBottom, layout::calendarRight,
           a::yellow, a::felt, BoxLines::single);
    for (size_t i = 0; i < rules::calendarLines.size(); ++i)
        s_.text(texts::calendarFirstRow + 2 * static_cast<int>(i), texts::calendarColumn, a::yellow,
                a::felt, rules::calendarLines[i]);
    s_.text(texts::calendarLegend, a::brightWhite, a::felt);
}

void RemoteBoard::calendarDay(int day, bool played) {
    s_.text(texts::calendarMark(day, played), a::brightWhite, a::felt);
}

void RemoteBoard::entryCharacter(int position, std::string_view character) {
    s_.text(texts::entryRow, texts::entryColumn + position, a::brightWhite, a::felt, character);
}

void RemoteBoard::clearEntry() {
    s_.text(texts::entryBlank, a::brightWhite, a::felt);
}

}  // namespace ehoardy::remote
