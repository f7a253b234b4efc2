// What a click at a cell of the caller's board means, as the console's click map gives it for
// the same words: the key help's words of rows 13 to 15, the delay's arrows, the dice.
#pragma once

#include "rules/SelectionMoves.h"

namespace ehoardy::remote {

// The click at row `row`, column `column` (from 1): an area's key or a die place; nothing
// elsewhere.
rules::Click clickAt(int row, int column);

}  // namespace ehoardy::remote
