// Scripts of whole games of the door at the console, for the tests that make a league by
// playing it: the dice and the coin given, so that each game ends as planned.
#pragma once

#include <string>

namespace ehoardy::test {

// Into a game from the name entry; the coin decides who begins (above 0.5 the player).
std::string intoGame(const std::string& typedName, const char* coin);
// A game of the player's that wins with one long turn: 5000 points and one win booked.
std::string playerWinsGame();
// The computer's win: nine 1s three times, then three 1s past the line.
extern const std::string computerWinsGame;
extern const std::string playAgainNo;
extern const std::string noHighScoresNoHallOfFame;
// A whole run of a local player typed as `typedName`: one game won, no second game, no high
// scores or hall of fame, the farewell and the bulletins.
std::string winningRun(const std::string& typedName);
// The same with the game lost to the computer (the player begins with nothing).
std::string losingRun(const std::string& typedName);

}  // namespace ehoardy::test
