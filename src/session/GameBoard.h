// The game board as the game's state shows on it: each element drawn from its part of the
// state, the whole board drawn again, the message line with its trace, the selection frame.
#pragma once

#include <cstdint>
#include <string_view>

#include "rules/DiceGrid.h"
#include "session/Screens.h"

namespace ehoardy::session {

class Run;

using session::DieLook;

// One die place: erased, or the face its value shows (normal or highlighted), whether it is
// on the table or selected. A picture that cannot be put fails in section 266.
void drawDie(Run& run, rules::Place place, DieLook look);
// Draws dice just selected highlighted, in the order given.
void drawSelected(Run& run, const std::vector<rules::Place>& places);
// The whole board from the game's state: background, status line, counters, dice and boxes.
void drawBoard(Run& run);
// The status line with the caller's name and minutes.
void showStatusLine(Run& run);
// The background (section 0) on the board's screen opened anew, with the status line.
void openBoard(Run& run);
// The player's name, trailing blanks removed.
void showPlayerName(Run& run);
void showScores(Run& run);
void showTurnPoints(Run& run);
void showPickTotal(Run& run);
void showPlayerSum(Run& run);
void showComputerSum(Run& run);
void showDayCounters(Run& run);
void showDaysPlayed(Run& run);
void showDelayIndicator(Run& run);
// "<" or "," slower, ">" or "." faster, within 0 to 4; the last key is used up.
void adjustDelay(Run& run);

// The message line: cleared, and a message traced and shown.
void clearMessage(Run& run);
void showMessage(Run& run, std::string_view text);
// The message line cleared and the message shown.
void message(Run& run, std::string_view text);

// The frame around the keyboard selection, shown or hidden; never while the mouse is on.
void showSelectionFrame(Run& run);
void hideSelectionFrame(Run& run);

}  // namespace ehoardy::session
