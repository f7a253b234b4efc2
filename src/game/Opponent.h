// The computer's turn: its choices drawn as it makes them, its comments and remarks.
#pragma once

namespace ehoardy::control {
struct Run;
}

namespace ehoardy::game {

enum class ComputerTurnEnd { playersTurn, win };

// The whole turn, from its start steps to the pass, a roll without points, or the win.
ComputerTurnEnd computersTurn(control::Run& run);

// From the counts of the last count of the table: triples (or two triples) of 3s and 2s, then
// every 1 and 5 on the table, drawn highlighted. Whether anything was selected.
bool pickExtras(control::Run& run);
// Selects every die on the table, with a boast when there was one.
void takeTheRest(control::Run& run);

}  // namespace ehoardy::game
