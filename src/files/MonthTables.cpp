// The coordinator's month tables.
#include "files/MonthTables.h"

#include <algorithm>

#include "files/ExchangeFiles.h"
#include "rules/LeagueFile.h"
#include "rules/LeagueMonths.h"
#include "rules/LeagueTable.h"

namespace ehoardy::files {

namespace {

// "2026-05" as a month; nothing for any other name.
std::optional<rules::YearMonth> monthOfName(std::string_view name) {
    if (name.size() != 7 || name[4] != '-') return std::nullopt;
    int year = 0;
    int month = 0;
    // Position 4 is the hyphen; the digits before it build the year and those after it the month,
    // so "2026-05" gives 2026 and 5.
    for (size_t i = 0; i < 7; ++i) {
        if (i == 4) continue;
        if (name[i] < '0' || name[i] > '9') return std::nullopt;
        (i < 4 ? year : month) = (i < 4 ? year : month) * 10 + (name[i] - '0');
    }
    // Seven characters of the right shape are not enough: "2026-13" and "2026-00" are refused
    // here.
    if (month < 1 || month > 12) return std::nullopt;
    return rules::YearMonth{year, month};
}

}  // namespace

// Rebuilds both tables from the disk. The other methods answer from `newest_` and `months_`, so
// this runs before them; with no months folder both stay empty, and no sender has a last sequence.
void MonthTables::load() {
    newest_.clear();
    months_.clear();
    if (!platform::Files::nameTaken(exchange_files::months)) return;
    auto folders = folder_.guarded(Section::leagueMonths,
                                   [&] { return folder_.files.foldersIn(exchange_files::months); });
    for (const std::string& name : folders) {
        auto month = monthOfName(name);
        if (!month) continue;
        // Noted before its files are looked at, so that a month whose folder is empty, as after a
        // removal cut short, is still found and finished by `makeClosedMonthsFinal`.
        months_.push_back(*month);
        std::string folder = monthFolderOf(*month);
        auto files = folder_.guarded(Section::leagueMonths,
                                     [&] { return folder_.files.regularFilesIn(folder); });
        for (const std::string& file : files) {
            if (!file.ends_with(".hlg")) continue;
            std::string path = folder + "/" + file;
            auto header = folder_.guarded(Section::leagueMonths, [&] {
                platform::File opened = folder_.files.openRead(path, platform::Links::refuse);
                // Only the header's bytes are read, so a long file costs no more than a short one;
                // the body is not looked at here.
                auto bytes = opened.readUpTo(0, rules::headerBytes);
                return rules::parseHeaderOnly(std::string(bytes.begin(), bytes.end()));
            });
            // A file whose header does not parse is passed over and left where it is, and the load
            // goes on with the rest.
            if (!header.value) continue;
            Kept& kept = newest_[header.value->header.sender];
            // An empty path marks the entry that `[]` has just made. Without that test a sender's
            // first file with sequence 0 would fail 0 > 0 and never be entered.
            if (kept.path.empty() || header.value->header.sequence > kept.sequence)
                kept = {header.value->header.sequence, path};
        }
    }
    // Oldest first, whatever order the folders were listed in; `makeClosedMonthsFinal` takes the
    // closed months in this order.
    std::sort(months_.begin(), months_.end());
}

std::optional<uint32_t> MonthTables::lastSequence(const rules::FtnAddress& sender) const {
    auto found = newest_.find(sender);
    if (found == newest_.end()) return std::nullopt;
    return found->second.sequence;
}

bool MonthTables::sameAsLast(const rules::FtnAddress& sender, std::string_view bytes) {
    auto found = newest_.find(sender);
    if (found == newest_.end()) return false;
    // Read from the disk again, since `newest_` holds only the sequence and the path. A file that
    // has gone meanwhile counts as different.
    auto kept = readIfPresent(folder_, Section::leagueMonths, found->second.path);
    return kept && *kept == bytes;
}

// Board and month alone make the path, so a board has one file a month. The sequence is not
// weighed before the file is kept: a caller that cares asks `lastSequence` first.
void MonthTables::keep(const rules::FileHeader& header, std::string_view bytes) {
    std::string folder = monthFolderOf(header.month);
    folder_.guarded(Section::leagueMonths, [&] { folder_.files.makeFolders(folder); });
    std::string path = folder + "/" + addressFileName(header.sender) + ".hlg";
    files::keep(folder_, Section::leagueMonths, path, bytes);
    Kept& kept = newest_[header.sender];
    // An equal sequence takes the entry over as well, unlike in `load`, so that the path is that
    // of the file just kept. After 7, another 7 moves the path, while a 6 leaves the entry alone.
    if (kept.path.empty() || header.sequence >= kept.sequence) kept = {header.sequence, path};
    // `boardsOf` finds nothing for a month that is not listed, so a month's first file enters it,
    // once.
    if (std::find(months_.begin(), months_.end(), header.month) == months_.end()) {
        months_.push_back(header.month);
        std::sort(months_.begin(), months_.end());
    }
}

std::vector<rules::BoardStandings> MonthTables::boardsOf(const rules::YearMonth& month) {
    std::vector<rules::BoardStandings> boards;
    if (std::find(months_.begin(), months_.end(), month) == months_.end()) return boards;
    std::string folder = monthFolderOf(month);
    auto files = folder_.guarded(Section::leagueMonths,
                                 [&] { return folder_.files.regularFilesIn(folder); });
    // By name, so that the boards reach the table in the same order on every run, whatever order
    // the folder lists them in.
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        if (!file.ends_with(".hlg")) continue;
        auto bytes = readIfPresent(folder_, Section::leagueMonths, folder + "/" + file);
        if (!bytes) continue;
        // Each was read whole and its signature checked when it was taken.
        auto board = rules::parseBoardStandings(*bytes);
        // A file that does not parse, or whose own header names another month than its folder,
        // adds nothing to the table.
        if (board.value && board.value->header.month == month)
            boards.push_back(std::move(*board.value));
    }
    return boards;
}

rules::LeagueStandings MonthTables::tableOf(const rules::FileHeader& header,
                                            std::vector<rules::Champion> champions) {
    std::vector<rules::BoardStandings> boards = boardsOf(header.month);
    std::vector<const rules::BoardStandings*> pointers;
    // The pointers lead into `boards`, which is complete before the first is taken and must
    // neither grow nor go until `leagueTable` has returned.
    pointers.reserve(boards.size());
    for (const rules::BoardStandings& board : boards)
        pointers.push_back(&board);
    return rules::leagueTable(header, pointers, std::move(champions));
}

std::vector<rules::Champion> MonthTables::champions() {
    auto bytes = readIfPresent(folder_, Section::leagueMonths, exchange_files::championsFile);
    if (!bytes) return {};
    auto kept = rules::parseLeagueStandings(*bytes);
    // A missing file and one that does not parse both come out as no champions.
    return kept.value ? kept.value->champions : std::vector<rules::Champion>{};
}

void MonthTables::makeClosedMonthsFinal(const rules::LeagueConfig& config,
                                        const platform::SigningSeed& key,
                                        const rules::CalendarDate& today) {
    // Gathered first, because the loop below erases from `months_`, which would upset a walk over
    // it.
    std::vector<rules::YearMonth> closed;
    for (const rules::YearMonth& month : months_)
        if (rules::monthStanding(month, today) == rules::MonthStanding::closed)
            closed.push_back(month);
    for (const rules::YearMonth& month : closed) {
        rules::FileHeader header{config.number, config.address, month, 0};
        // The final table is made once, from the whole folder: a run cut short while it
        // removed the folder left some of the boards' files only.
        auto final = readIfPresent(folder_, Section::leagueMonths, finalTableOf(month));
        rules::LeagueStandings table;
        // A final table that reads is taken as it stands. If a run stopped with two of five
        // boards' files left in the folder, the table still has all five.
        if (auto read = final ? rules::parseLeagueStandings(*final).value : std::nullopt) {
            table = std::move(*read);
        } else {
            // The month's own table is made without champions; their list is kept in a file of its
            // own.
            table = tableOf(header, {});
            files::keep(folder_, Section::leagueMonths, finalTableOf(month),
                        signedFile(rules::leagueFileBody(table), key));
        }
        // Taken from the final table and not from the folder, so a run that stopped between
        // keeping the table and entering its leader is made good by the next.
        if (auto champion = rules::championOf(table)) {
            std::vector<rules::Champion> before = champions();
            rules::LeagueStandings kept;
            kept.header = header;
            kept.champions = rules::withChampion(before, *champion);
            // A leader already entered leaves the list as it was, and then the file is not signed
            // and written again.
            if (kept.champions != before)
                files::keep(folder_, Section::leagueMonths, exchange_files::championsFile,
                            signedFile(rules::leagueFileBody(kept), key));
        }
        // Only now, with the table and the champion kept, may the boards' files go: they are what
        // both were made from. The folder goes after its files, so a stop in between leaves a
        // folder that `load` finds again.
        std::string folder = monthFolderOf(month);
        auto files = folder_.guarded(Section::leagueMonths,
                                     [&] { return folder_.files.regularFilesIn(folder); });
        for (const std::string& file : files)
            folder_.guarded(Section::leagueMonths,
                            [&] { folder_.files.remove(folder + "/" + file); });
        folder_.guarded(Section::leagueMonths, [&] { folder_.files.removeFolder(folder); });
        // The month is surely found: `closed` was copied from `months_`, which holds each month
        // once.
        months_.erase(std::find(months_.begin(), months_.end(), month));
    }
    // Senders whose newest kept file went with a final month: their older files went with it,
    // and no file of a closed month is taken again.
    std::erase_if(newest_,
                  [](const auto& kept) { return !platform::Files::nameTaken(kept.second.path); });

    // A new look at the disk, for the final tables beside the month folders, those of earlier runs
    // included.
    if (!platform::Files::nameTaken(exchange_files::months)) return;
    auto finals = folder_.guarded(Section::leagueMonths, [&] {
        return folder_.files.regularFilesIn(exchange_files::months);
    });
    std::vector<rules::YearMonth> finalMonths;
    for (const std::string& name : finals)
        if (name.ends_with(".hlg"))
            if (auto month = monthOfName(name.substr(0, name.size() - 4)))
                finalMonths.push_back(*month);
    // Sorting through reverse iterators puts the newest month first.
    std::sort(finalMonths.rbegin(), finalMonths.rend());
    // The first `keptChampions` places are the ones that stay. With twelve kept and fourteen
    // found, places 12 and 13, the two oldest, are removed.
    for (size_t i = rules::keptChampions; i < finalMonths.size(); ++i)
        folder_.guarded(Section::leagueMonths,
                        [&] { folder_.files.remove(finalTableOf(finalMonths[i])); });
}

}  // namespace ehoardy::files
