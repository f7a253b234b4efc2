// Where the league of boards keeps its files in the game folder, beside the league: the
// folder "exchange" with the spool of what waits for the mailer, the files refused, the
// coordinator's month tables, this board's latest file and the league's standings last
// heard; and the small steps every part of the exchange shares.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/Folder.h"
#include "files/WholeFile.h"
#include "platform/Clock.h"
#include "platform/Signing.h"
#include "rules/FtnAddress.h"
#include "rules/LeagueMonths.h"
#include "rules/LeagueStandings.h"

namespace ehoardy::files {

namespace exchange_files {
constexpr const char* folder = "exchange";
// One folder an address the files go to: the mailer removes each file once it is sent.
constexpr const char* spool = "exchange/spool";
constexpr const char* refused = "exchange/refused";
// The coordinator's: a folder a month still open, with each board's latest file of it; a
// month made final is one file of its table.
constexpr const char* months = "exchange/months";
// The latest file of this board's standings (the coordinator's own too).
constexpr const char* boardFile = "exchange/board.hlg";
// The league's standings as this board last heard them (the coordinator: as it last made
// them).
constexpr const char* leagueFile = "exchange/league.hlg";
// The coordinator's champions of the months made final (a file of the league's kind with no
// table).
constexpr const char* championsFile = "exchange/champions.hlg";
// The last sequence listed in a flow file for each address.
constexpr const char* listed = "exchange/listed";
// Held through a whole exchange, so that two runs of the scheduler take turns.
constexpr const char* lock = "exchange/exchange.lck";
}  // namespace exchange_files

// "21-1-101", or "21-1-101-5" for a point: an address as a file's or folder's name.
std::string addressFileName(const rules::FtnAddress& address);
// "exchange/months/2026-05".
std::string monthFolderOf(const rules::YearMonth& month);
// "exchange/months/2026-05.hlg".
std::string finalTableOf(const rules::YearMonth& month);

rules::CalendarDate calendarDateOf(const platform::ClockReading& now);

// The file replaced whole by `bytes`, in `section`.
void keep(Folder folder, Section section, const std::string& name, std::string_view bytes);

// `body` with its signature by `key` after it: a whole file of the league.
std::string signedFile(const std::string& body, const platform::SigningSeed& key);

// The file kept at `path` where its standings are those of `body`; else `body` with the next
// sequence, signed and kept there (section 640). Its bytes.
std::string keptOrRenewed(Folder folder, const std::string& path, const std::string& body,
                          const platform::SigningSeed& key);

// A record of the league of boards in "ehoerror.log", framed as the error trap's are: the
// date and time, the lines, a rule of dashes.
void recordInLog(Folder folder, Section section, const platform::ClockReading& now,
                 const std::vector<std::string>& lines);

}  // namespace ehoardy::files
