// The game in progress: scores, the turn, the nine dice, who begins, the delay setting, the
// keyboard selection and the random source. Kept for the whole run.
#pragma once

#include <cstdint>
#include <string>

#include "rules/Dice.h"
#include "rules/DiceGrid.h"
#include "rules/RandomSource.h"

namespace ehoardy::rules {

constexpr const char* playerTurnLabel = "Your Turn";
constexpr const char* computerTurnLabel = " My turn ";
// A bank (or the computer's score with its turn) above this wins.
constexpr int32_t winningLine = 9950;

struct Game {
    int32_t playerScore = 0;
    int32_t computerScore = 0;
    // The points of the turn and the pick total were 16-bit values that a long lucky turn could
    // turn negative; they are kept in 32 bits so that they never wrap.
    int32_t turnPoints = 0;
    int32_t pickTotal = 0;
    std::string turnLabel = playerTurnLabel;
    int16_t rollOnLimit = 5;
    FaceCounts faceCounts{};       // the last count made, of the table or of a selection
    FaceCounts selectionCounts{};  // the dice the player has selected so far
    DiceGrid grid;
    int16_t firstPlayer = -1;  // 0 the computer, 1 the player, -1 the coin decides
    int16_t delaySetting = 2;  // 0 to 4: the seconds of the computer's pauses
    Place selection;           // the keyboard selection on the dice
    RandomSource random;
};

}  // namespace ehoardy::rules
