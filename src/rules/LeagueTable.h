// The coordinator's merge: a month's league table from every board's standings of that
// month, and the champion a final table names.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "rules/LeagueStandings.h"

namespace ehoardy::rules {

// The table of every player of `boards` (each board's latest standings of the month, one a
// board): the boards in address order, then every player with its board, ranked by score,
// highest first; equal scores in the boards' order and then in each board's own order. The
// cost grows with the number of players alone (a stable radix sort of the scores).
LeagueStandings leagueTable(const FileHeader& header, std::span<const BoardStandings* const> boards,
                            std::vector<Champion> champions);

// The leader of a table as the champion of its month; none when nobody played.
std::optional<Champion> championOf(const LeagueStandings& table);

// `champions` with `champion` put in its month's place (replacing one of the same month), the
// oldest beyond twelve dropped; oldest first.
std::vector<Champion> withChampion(std::vector<Champion> champions, const Champion& champion);

}  // namespace ehoardy::rules
