// Drawing the game board's elements in cells, at the console's rows and columns.
#include "remote/RemoteBoard.h"

#include "look/BoardTexts.h"
#include "remote/BoardArt.h"
#include "remote/BoardLayout.h"
#include "remote/DieFaces.h"

namespace ehoardy::remote {

namespace a = attribute;

void RemoteBoard::open() {
    s_.clear();
    s_.showStatusLine(true);
    s_.begin(ScreenKind::board);
    s_.board() = BoardValues{};
    if (opened_) opened_();
}

// The fixed content is drawn, not read: the console's picture files hold pixels.
void RemoteBoard::background() {
    drawBoardArt(s_);
}

void RemoteBoard::playerName(std::string_view name) {
    s_.board().name = name;
    s_.text(look::playerName(name));
}

void RemoteBoard::minutes(int minutesLeft) {
    s_.board().minutes = minutesLeft;
    s_.text(look::minutes(minutesLeft));
    s_.statusMinutes(minutesLeft);
}

void RemoteBoard::dayCounters(const session::DayCounters& c) {
    s_.board().counters = c;
    s_.text(look::dayCounters(c));
}

void RemoteBoard::daysPlayed(int days) {
    s_.board().days = days;
    s_.text(look::daysPlayed(days));
}

void RemoteBoard::scores(int32_t player, int32_t computer) {
    s_.board().player = player;
    s_.board().computer = computer;
    s_.text(look::scores(player, computer));
}

void RemoteBoard::points(int32_t points) {
    s_.board().points = points;
    s_.text(look::points(points));
}

void RemoteBoard::turnLabel(std::string_view label) {
    s_.board().turnLabel = label;
    s_.fill(look::turnLabelRow, layout::turnLabelLeft, look::turnLabelRow, layout::turnLabelRight,
            a::felt);
    s_.text(look::turnLabel(label));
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
    s_.text(look::sumLabel);
}

void RemoteBoard::sum(int32_t value) {
    s_.board().sum = value;
    s_.text(look::sum(value));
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
    s_.text(look::slower);
    s_.text(look::faster);
    knob(setting);
    s_.text(look::delayLabel);
}

void RemoteBoard::delayKnob(int setting) {
    s_.board().delay = setting;
    knob(setting);
}

void RemoteBoard::clearMessage() {
    s_.board().message.clear();
    s_.fill(look::messageRow, layout::messageFrameLeft + 1, look::messageRow,
            layout::messageFrameRight - 1, a::felt);
    // A message of 47 or more characters reaches the frame's sides.
    for (int column : {layout::messageFrameLeft, layout::messageFrameRight})
        s_.artCell(look::messageRow, column, glyph::vertical, a::frameGreen, a::felt);
}

void RemoteBoard::message(std::string_view text) {
    s_.board().message = text;
    s_.text(look::message(text));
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
    s_.text(look::calendarTitle(month));
    s_.box(layout::calendarTop, layout::calendarLeft, layout::calendarBottom, layout::calendarRight,
           a::yellow, a::felt, BoxLines::single);
    s_.text(look::calendarDays());
    s_.text(look::calendarLegend);
}

void RemoteBoard::calendarDay(int day, bool played) {
    s_.text(look::calendarMark(day, played));
}

void RemoteBoard::entryCharacter(int position, std::string_view character) {
    s_.text(look::entryCharacter(position, character));
}

void RemoteBoard::clearEntry() {
    s_.text(look::entryBlank);
}

}  // namespace ehoardy::remote
