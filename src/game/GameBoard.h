// The game board as the game's state shows on it: each element drawn from its part of the
// state, the whole board drawn again, the message line with its trace, the selection frame.
#pragma once

#include <cstdint>
#include <string_view>

#include "rules/DiceGrid.h"
#include "session/Screens.h"

namespace ehoardy::control {
struct Run;
}

namespace ehoardy::game {

using session::DieLook;

// One die place: erased, or the face its value shows (normal or highlighted), whether it is
// on the table or selected. A picture that cannot be put fails in section 266.
void drawDie(control::Run& run, rules::Place place, DieLook look);
// Draws dice just selected highlighted, in the order given.
void drawSelected(control::Run& run, const std::vector<rules::Place>& places);
// The whole board from the game's state: background, status line, counters, dice and boxes.
void drawBoard(control::Run& run);
// The status line with the caller's name and minutes.
void showStatusLine(control::Run& run);
// The background (section 0) on the board's screen opened anew, with the status line.
void openBoard(control::Run& run);
// The player's name, trailing blanks removed.
void showPlayerName(control::Run& run);
void showScores(control::Run& run);
void showTurnPoints(control::Run& run);
void showPickTotal(control::Run& run);
void showPlayerSum(control::Run& run);
void showComputerSum(control::Run& run);
void showDayCounters(control::Run& run);
void showDaysPlayed(control::Run& run);
void showDelayIndicator(control::Run& run);
// "<" or "," slower, ">" or "." faster, within 0 to 4; the last key is used up.
void adjustDelay(control::Run& run);

// The message line: cleared, and a message traced and shown.
void clearMessage(control::Run& run);
void showMessage(control::Run& run, std::string_view text);
// The message line cleared and the message shown.
void message(control::Run& run, std::string_view text);

// The frame around the keyboard selection, shown or hidden; never while the mouse is on.
void selectionFrame(control::Run& run, bool shown);

}  // namespace ehoardy::game
