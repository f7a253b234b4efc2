// The month's players as the league tool lists them, in the order of the high scores: a table
// for a person at a terminal, and tab-separated lines for programs.
#pragma once

#include <string>
#include <string_view>

#include "rules/Ranking.h"

namespace ehoardy::rules {

// One line a player, no heading: RANK TAB NAME TAB SCORE TAB WON TAB LOST TAB DAYS TAB
// LASTDATE, the name without its trailing blanks and the date as stored. `players` is how many
// of the ranking's entries are players.
std::string playersTsv(const Ranking& ranking, int players);

// What the tables for a person are shown on: a terminal of any character set, which gets the
// names' bytes as stored (code page 437, from the boards), or a UTF-8 terminal, which gets
// their characters.
enum class ListingCharset { asStored, utf8 };

// The same as a table with a heading: rank, name, score with thousands separators, won/lost,
// days played and the last day played; a line that says so when nobody has played.
std::string playersTable(const Ranking& ranking, int players,
                         ListingCharset charset = ListingCharset::asStored);

// A stored text as a field of a listing: each control character as a blank (a tab or a line
// end would split the line; outside programs may write anything), trailing blanks removed.
std::string listedText(std::string_view stored);

// A field of a table as it is shown, and the columns it takes.
struct ShownField {
    std::string text;
    size_t columns = 0;
};
// A name of the league's files (code page 437) in `charset`.
ShownField shownName(std::string_view stored, ListingCharset charset);
// A sysop's setting (a board's name): kept on a UTF-8 terminal when it is UTF-8 already, else
// read as code page 437.
ShownField shownSetting(std::string_view setting, ListingCharset charset);
// `field` padded with blanks to `width` columns, on its right or (`right`) on its left.
void appendPadded(std::string& out, const ShownField& field, size_t width, bool right);

}  // namespace ehoardy::rules
