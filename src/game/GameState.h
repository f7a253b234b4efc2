// The state of the game in progress, kept for the whole run.
#pragma once

#include <cstdint>
#include <string>

#include "game/Dice.h"

namespace ehoardy::game {

constexpr const char* playerTurnLabel = "Your Turn";
constexpr const char* computerTurnLabel = " My turn ";
// A bank (or the computer's score with its turn) above this wins.
constexpr int32_t winningLine = 9950;

struct GameState {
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
};

}  // namespace ehoardy::game
