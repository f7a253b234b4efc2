// Every wait for the player: the key input with its minute clock and the ends of a run it
// finds, the wait for any key, the wait of whole seconds, and the two minutes displays.
#pragma once

#include <string>

#include "rules/SelectionMoves.h"

namespace ehoardy::session {

class Run;

// The key input's part of a run: the minute clock's mark, the last key, the mouse's flags.
struct KeyState {
    std::string minuteMark;  // minute digits of the time of day when a change was last seen
    std::string lastKey;
    bool mouseOn = false;
    bool mouseAvailable = false;
};

// The ends of a run the key input finds wherever it waits: the caller idle for four minute
// changes or out of time (each said on the message line first), or gone (the window closed,
// nothing can ever be typed, the board ended the node with SIGHUP or SIGTERM). The program's
// path answers with the closing steps.
struct CallerLeaves {};

// Waits for a key or a held mouse button and returns the key: letters in capitals, Enter as
// character 13, extended keys as character 0 and the scan code. Throws CallerLeaves instead
// when the run is to end.
std::string waitForKey(Run& run, bool boardShown);
// A click on the board: sets the last key from what it means, and moves the keyboard
// selection to a clicked die that is not set aside. A click elsewhere leaves the last key as
// it was.
void clicked(Run& run, const rules::Click& click);
// Any key, without time limit, minute count or mouse; upper-cased. Empty when the caller has
// gone before a key came.
std::string waitAnyKey(Run& run);
// Returns after `seconds` seconds of the time-of-day clock, midnight included; at once when
// the caller leaves.
void waitSeconds(Run& run, int seconds);
// The polls of a game that wait for no key (the look at the delay keys, the computer's turn,
// the pauses): the caller gone ends the run there too, with CallerLeaves, so that nothing
// further of the game is booked.
void leaveIfCallerGone(Run& run);
// A pause of a game: waitSeconds, then CallerLeaves when the caller left meanwhile.
void pauseInGame(Run& run, int seconds);
// The minutes left in the game board's box and in the status line.
void showMinutes(Run& run);
void showStatusMinutes(Run& run);

}  // namespace ehoardy::session
