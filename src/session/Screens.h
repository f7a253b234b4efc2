// What the program draws through: the game board, the other screens and the pointer. The
// program decides the order of every element drawn and which texts of the look it shows; a
// front-end draws each element (the local one on its EGA screen, the remote one as text on
// the caller's line) with its own art, and reads its own pictures and pointer.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "look/BoardTexts.h"
#include "look/Text.h"
#include "rules/DiceGrid.h"
#include "rules/HallOfFame.h"
#include "rules/SelectionMoves.h"

namespace ehoardy::session {

enum class DieLook { erased, normal, highlighted };

// What the board's day counters show.
using look::DayCounters;

// The game board's live elements over its background. Steps that read files or put
// pictures may fail as file steps do (platform::StepFailure); the program runs them inside
// the error trap, in the sections it gives them.
class Board {
  public:
    virtual ~Board() = default;

    // The board's screen anew: cleared, with its texts drawn plain from here on.
    virtual void open() = 0;
    // The board's fixed content: the background picture with its labels (which the local
    // front-end reads from the game's files).
    virtual void background() = 0;
    virtual void playerName(std::string_view name) = 0;
    // The caller's minutes in the board's box and in the status line.
    virtual void minutes(int minutesLeft) = 0;
    virtual void dayCounters(const DayCounters& counters) = 0;
    virtual void daysPlayed(int days) = 0;
    virtual void scores(int32_t player, int32_t computer) = 0;
    // The turn's points, or the pick total while the player selects.
    virtual void points(int32_t points) = 0;
    virtual void turnLabel(std::string_view label) = 0;
    // A die place: erased, or `face` as it shows on the table or selected.
    virtual void die(rules::Place place, DieLook look, int face) = 0;
    virtual void sumBox() = 0;
    virtual void sum(int32_t value) = 0;
    virtual void delayIndicator(int setting) = 0;
    // The knob moved to a new setting.
    virtual void delayKnob(int setting) = 0;
    virtual void clearMessage() = 0;
    // A message on the message line, centred; the line is not cleared first.
    virtual void message(std::string_view text) = 0;
    // The white frame around the die place of the keyboard selection, and its erasure.
    virtual void showSelectionFrame(rules::Place place) = 0;
    virtual void hideSelectionFrame(rules::Place place) = 0;
    // Whether the cursor keys move the keyboard selection as the keypad's 8, 2, 4 and 6 do
    // (the console's keyboard selection knows the keypad alone).
    virtual bool cursorKeysMoveSelection() const { return false; }

    // The make-up days: the calendar's area cleared, the calendar of `month` with its legend,
    // a day's mark, a character of the day being entered (position from 1) and its erasure.
    virtual void clearCalendarArea() = 0;
    virtual void calendar(std::string_view month) = 0;
    virtual void calendarDay(int day, bool played) = 0;
    virtual void entryCharacter(int position, std::string_view character) = 0;
    virtual void clearEntry() = 0;
};

// The screens besides the board, and plain text.
class Screens {
  public:
    virtual ~Screens() = default;

    // The graphics screen set up; fails with error 5 when it cannot be.
    virtual void setUp() = 0;
    // The front-end's own pictures (the local one's die images, from the game's files).
    virtual void loadPictures() = 0;

    virtual void clear() = 0;
    // Texts of the look alone, over what the screen shows.
    virtual void texts(std::span<const look::Text> texts) = 0;
    virtual void statusLine(std::string_view fullName, int minutesLeft) = 0;
    virtual void statusMinutes(int minutesLeft) = 0;

    // The title screen (it clears the screen), the version and the main menu.
    virtual void title() = 0;
    virtual void version() = 0;
    virtual void mainMenu() = 0;

    // The high scores: heading with last month's champion, the list wiped for the next page,
    // and the question of the hall of fame over the prompt's row.
    virtual void highScoresHeading(const rules::HallOfFameEntry& champion) = 0;
    virtual void clearStandings() = 0;
    virtual void hallOfFameQuestion() = 0;

    // The hall of fame's heading.
    virtual void hallOfFameHeading() = 0;

    // The instructions: a page's lines and its end's prompt.
    virtual void instructionsBegin() = 0;
    virtual void instructionLine(std::string_view line) = 0;
    virtual void pageEnd() = 0;

    // Plain text, as the error trap writes it once the graphics screen is set up: the
    // screen cleared with the text cursor at the top left, a line printed.
    virtual void clearPlain() = 0;
    virtual void printPlain(std::string_view text) = 0;
};

// What the pointer gives: the buttons held, and what a click where it stands means (the key
// of an area of the board, or a die place).
struct PointerReading {
    int buttons = 0;
    rules::Click click;
};

// The pointer (a mouse). A front-end without one answers that no driver is present.
class Pointer {
  public:
    virtual ~Pointer() = default;

    // True when a driver answered the reset.
    virtual bool reset() = 0;
    // Whether a pointer that answered is on when a game starts: the console's mouse is; a
    // mouse that the caller switches on with Alt+M first is on only once switched so.
    virtual bool onAtStart() { return true; }
    // Alt+M switched the mouse on or off.
    virtual void switched(bool /*on*/) {}
    // The pointer's ranges over the board, and its place at the start.
    virtual void placeOnBoard() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual PointerReading read() = 0;
};

// The three a front-end gives the program.
struct FrontEnd {
    Board& board;
    Screens& screens;
    Pointer& pointer;
};

}  // namespace ehoardy::session
