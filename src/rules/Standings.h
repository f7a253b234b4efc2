// The pieces of a ranked player's line, shared by the high-scores screen and the bulletins.
#pragma once

#include <cstdint>
#include <string>

#include "rules/Ranking.h"

namespace ehoardy::rules {

// Ranks 1 to 99 take three characters with their leading blank; from 100 on the digits alone
// (four and more of them push the name to the right by what does not fit).
std::string rankField(int64_t rank);

// Rank, the 25 characters of the name and the score (written at text column 2).
std::string standingsFirstPiece(const Ranking& ranking, int rank);
// Last date played, won, lost and the average score a game (written at column 47).
std::string standingsSecondPiece(const Ranking& ranking, int rank);
// The column of the champion line "champion - score", centred.
int championColumn(const std::string& champion, const std::string& scoreText);

constexpr const char* standingsHeader = " Last      Games      Average";
constexpr const char* standingsColumns =
    "Rank  Name                       Score         Played    Won/Lost   Score/Game";

}  // namespace ehoardy::rules
