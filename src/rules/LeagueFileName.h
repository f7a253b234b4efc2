// The names the league's files travel under: 8.3, lower case, read in any case. The first two
// characters are the league's number and the next four the sender's (both in base 36), the
// last two of the name and of the extension the sequence; the extension begins with "h".
// So a name differs for every sender and sequence, another league's files are told apart by
// name and left alone, and no name is taken for mail (.pkt, .tic, arcmail) by other programs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/FtnAddress.h"

namespace ehoardy::rules {

// League numbers are those two characters can hold.
constexpr int maxLeagueNumber = 36 * 36 - 1;

// "07k3z9ab.h4c" for league 7.
std::string leagueFileName(uint16_t league, const FtnAddress& sender, uint32_t sequence);

// A name of `league`'s files in any case, as mailers may have renamed it when a file of the
// same name was there already: binkd's "NAME.EXT.1" and "NAME.EX1". A mailer's files that
// are still coming in (binkd's .hr and .dt) have other names.
bool isLeagueFileName(std::string_view name, uint16_t league);

}  // namespace ehoardy::rules
