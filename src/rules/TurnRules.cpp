// The bank, the sums, the forfeit's penalty and the win.
#include "rules/TurnRules.h"

namespace ehoardy::rules {

namespace {
constexpr int32_t penaltyLine = 7500;
}

TurnEnd bank(Game& game) {
    if (game.playerScore + game.turnPoints > winningLine) return TurnEnd::win;
    game.playerScore += game.turnPoints;
    return TurnEnd::otherSide;
}

int32_t playerSum(const Game& game) {
    int32_t more = game.turnPoints < game.pickTotal ? game.pickTotal : game.turnPoints;
    return game.playerScore + more;
}

int32_t computerSum(const Game& game) {
    return game.computerScore + game.turnPoints;
}

bool forfeitPenalised(const Game& game) {
    return game.computerScore > penaltyLine &&
           game.playerScore + game.turnPoints < game.computerScore;
}

void endGame(Game& game, Winner winner) {
    int32_t& winnerScore = winner == Winner::player ? game.playerScore : game.computerScore;
    winnerScore += game.turnPoints;
    game.turnPoints = 0;
    game.firstPlayer = winner == Winner::player ? 0 : 1;
}

}  // namespace ehoardy::rules
