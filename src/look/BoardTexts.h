// The game board's live texts, each with its place, words and colours: the score panel's
// values, the turn label, the sum, the delay's labels, the message line and the make-up
// calendar. The board's fixed content is in look/BoardPicture.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "look/Palette.h"
#include "look/Text.h"

namespace ehoardy::look {

// What the board's day counters show.
struct DayCounters {
    int gamesToday = 0;
    int gamesAllowed = 0;
    int32_t monthScore = 0;
    int wins = 0;
    int losses = 0;
};

// The score panel's values, each over the blanks that erase the one before where it has
// them: the player's name centred on row 2, the minutes left (in bright red below 4), the
// day's counters, the days played, the scores and the turn's points.
Text playerName(std::string_view name);
Texts minutes(int minutesLeft);
Texts dayCounters(const DayCounters& counters);
Text daysPlayed(int days);
Texts scores(int32_t player, int32_t computer);
Texts points(int32_t points);

// The turn's label at the top of the dice, in brackets.
constexpr int turnLabelRow = 1;
Text turnLabel(std::string_view label);

// The sum box's label and its value (right-aligned in seven columns), the delay's arrows
// either side of its slots and its label.
inline const Text sumLabel{20, 51, "Sum", {attribute::brightWhite, attribute::darkBlue}};
Texts sum(int32_t value);
inline const Text slower{21, 67, "<", {attribute::brightWhite, attribute::green}};
inline const Text faster{21, 73, ">", {attribute::brightWhite, attribute::green}};
inline const Text delayLabel{20, 68, "Delay", {attribute::brightWhite, attribute::felt}};

// A message on the message line, centred in columns 33 to 80.
constexpr int messageRow = 3;
Text message(std::string_view text);

// The make-up days' calendar: its title with the month's name, the day numbers every other
// row from row 7, the legend, a day's mark below its number, and the day being entered.
Text calendarTitle(std::string_view month);
Texts calendarDays();
inline const Text calendarLegend{
    19, 44, "X = Played   O = Not Played", {attribute::brightWhite, attribute::felt}};
Text calendarMark(int day, bool played);
constexpr int entryRow = 5;
// A character of the entry at `position` (from 1).
Text entryCharacter(int position, std::string_view character);
inline const Text entryBlank{entryRow, 53, "          ", {attribute::brightWhite, attribute::felt}};

}  // namespace ehoardy::look
