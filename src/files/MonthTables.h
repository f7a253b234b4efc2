// The coordinator's month tables: for each month still open, the latest file of each board
// about it, kept as it came (exchange/months/YYYY-MM/ZONE-NET-NODE.hlg); a month a week past
// its end made final as one file of its table (exchange/months/YYYY-MM.hlg) and its leader
// entered among the league's champions; twelve final tables kept. The last sequence taken from
// each board is that of its newest kept file.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/Folder.h"
#include "platform/Clock.h"
#include "platform/Signing.h"
#include "rules/LeagueConfig.h"
#include "rules/LeagueMonths.h"
#include "rules/LeagueStandings.h"

namespace ehoardy::files {

class MonthTables {
  public:
    explicit MonthTables(Folder folder) : folder_(folder) {}

    // Reads the headers of every kept file (section 650).
    void load();

    std::optional<uint32_t> lastSequence(const rules::FtnAddress& sender) const;
    // The sender's newest kept file is these bytes.
    bool sameAsLast(const rules::FtnAddress& sender, std::string_view bytes);
    // Keeps a board's file (its header given) as the board's of its month.
    void keep(const rules::FileHeader& header, std::string_view bytes);

    // Every month kept in a folder that `today` finds closed: its table made final (signed by
    // `key` as the coordinator's own file) where it is not yet, its leader among the
    // champions, its folder removed; then final tables beyond the newest twelve removed. A run
    // cut short anywhere leaves the next run to go on from there: a final table, once made, is
    // never made again from what is left of the folder.
    void makeClosedMonthsFinal(const rules::LeagueConfig& config, const platform::SigningSeed& key,
                               const rules::CalendarDate& today);

    // The table of `month` from the boards' kept files, with `champions`.
    rules::LeagueStandings tableOf(const rules::FileHeader& header,
                                   std::vector<rules::Champion> champions);
    // The champions of the final months, oldest first.
    std::vector<rules::Champion> champions();

  private:
    struct Kept {
        uint32_t sequence = 0;
        std::string path;
    };
    std::vector<rules::BoardStandings> boardsOf(const rules::YearMonth& month);

    Folder folder_;
    // Each sender's newest kept file.
    std::map<rules::FtnAddress, Kept> newest_;
    std::vector<rules::YearMonth> months_;  // the months with a folder
};

}  // namespace ehoardy::files
