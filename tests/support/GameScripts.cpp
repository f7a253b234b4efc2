// The scripts of whole games.
#include "support/GameScripts.h"

namespace ehoardy::test {

namespace {

const std::string nineOnes = "dice 1 1 1 1 1 1 1 1 1\n";

std::string selectAll(const char* endKey) {
    return std::string("until Make your selection(s)\nkey A\nkey ") + endKey + "\n";
}

}  // namespace

const std::string computerWinsGame =
    nineOnes + nineOnes + nineOnes + "dice 1 1 1 5 2 2 3 3 4\nuntil I win! I win!\n";
const std::string playAgainNo = "until Play again? (Y/n)\nkey N\n";
const std::string noHighScoresNoHallOfFame =
    "until Game over. View High Scores? (Y/n)\nkey N\nuntil View Hall of Fame? (y/N)\nkey N\n";

std::string intoGame(const std::string& typedName, const char* coin) {
    return "type " + typedName + "\nuntil Select:\ndraw " + coin + "\nkey 1\n";
}

std::string playerWinsGame() {
    return nineOnes + selectAll("Enter") + "until Lucky!\nkey R\n" + nineOnes + selectAll("Enter") +
           "until Lucky!\nkey R\n" + nineOnes + selectAll("Enter") + "until Lucky!\nkey R\n" +
           "dice 1 1 1 2 2 3 3 4 6\n" + selectAll("E") + "until You beat me, human!\n";
}

std::string winningRun(const std::string& typedName) {
    return intoGame(typedName, "0.9") + playerWinsGame() + playAgainNo + noHighScoresNoHallOfFame;
}

std::string losingRun(const std::string& typedName) {
    return intoGame(typedName, "0.3") + computerWinsGame + playAgainNo + noHighScoresNoHallOfFame;
}

}  // namespace ehoardy::test
