// The computer's turn: its choices drawn as it makes them, its comments and remarks.
#pragma once

namespace ehoardy::session {

class Run;

enum class ComputerTurnEnd { playersTurn, win };

// The whole turn, from its start steps to the pass, a roll without points, or the win.
ComputerTurnEnd computersTurn(Run& run);

// From the counts of the last count of the table: triples (or two triples) of 3s and 2s, then
// every 1 and 5 on the table, drawn highlighted. Whether anything was selected.
bool pickExtras(Run& run);
// Selects every die on the table, with a boast when there was one.
void takeTheRest(Run& run);

}  // namespace ehoardy::session
