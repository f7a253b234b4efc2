// The top-ten bulletin a board shows its callers, in ANSI or AVATAR codes.
#pragma once

#include <string>

#include "rules/HallOfFame.h"
#include "rules/Ranking.h"

namespace ehoardy::rules {

// The bulletin's bytes for an emulation (1 ANSI, 2 AVATAR) from the first `players` ranks
// (ten at most are listed) and last month's champion.
std::string bulletinText(const Ranking& ranking, int players, const HallOfFameEntry& champion,
                         int emulation);

}  // namespace ehoardy::rules
