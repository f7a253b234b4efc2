// The hall of fame's text: last month's champion and those before, one line an entry of three
// quoted fields.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Ranking.h"

namespace ehoardy::rules {

struct HallOfFameEntry {
    std::string month;
    std::string champion;
    std::string scoreText;
    bool operator==(const HallOfFameEntry&) const = default;
};

// A field as the file can hold it: a quote would end the field early, so it is written as an
// apostrophe; a CR or LF would split the entry's line (and a CR before a line end is lost on
// reading), so each is written as a blank.
std::string fieldText(std::string_view text);
// One line of the file: three quoted fields separated by commas, ended by CR LF.
std::string entryLine(const HallOfFameEntry& entry);

struct HallOfFameEntries {
    std::vector<HallOfFameEntry> entries;  // oldest first
    bool cutShort = false;                 // the text ended inside an entry
};
// Every entry of the file's text; quoted fields keep the commas inside them. The fields are
// read as the sequential input of a text file reads them.
HallOfFameEntries parseEntries(std::string_view text);

// The month check of the first title screen of a month: last month's champion is archived
// once, and the file keeps the last twelve entries.
constexpr int keptEntries = 12;
// The month before `month` (December before January).
int lastMonthOf(int month);
// The entry a hall of fame without any starts with: nobody for last month, whose number
// carries the leading blank of a number, except in January.
HallOfFameEntry seedEntry(int month);
// Last month is archived already: the newest entry is of it.
bool monthArchived(int month, const HallOfFameEntry& newest);
// Where today's month stands against the league's when last month is not archived: the
// league's month is the one after its newest entry's, in the year that puts it nearest to
// the newest date a player of the month played (`newestPlayed`, mm-dd-yyyy; nearest to today
// when the file gives none, and six months either way counting as past). `past`: a new month
// has begun and the month check rolls the league over; `ahead`: the clock is behind the
// league, which is left as it is. An entry whose month is no whole number from 1 to 12 is
// always of a past month, as before.
struct LeagueMonth {
    enum Where { past, ahead } where = past;
    std::string monthAndYear;  // the league's month as mm-yyyy, when it is known
};
LeagueMonth leagueMonthAgainst(std::string_view today, const HallOfFameEntry& newest,
                               std::string_view newestPlayed);
// The newest of the ranking's dates (mm-dd-yyyy, a date of the calendar's form); empty when
// no entry holds one.
std::string newestDate(const Ranking& ranking);
// The seed alone makes way for the first champion archived.
bool seedOnly(int entries, const HallOfFameEntry& newest);
// The name of an entry's month as the hall-of-fame screen shows it: the month's numeric value
// cut to a whole number, "January" to "December"; nothing for a value outside 1 to 12, however
// large the file made it.
std::optional<std::string> entryMonthName(const HallOfFameEntry& entry);
// Last month's champion from the ranking, with the name as the file will give it back.
HallOfFameEntry championEntry(int month, const Ranking& ranking);

// The history a rollover leaves, written as one file: the entries before it (none when they
// are the seed alone), then the new champion, the oldest dropped beyond twelve.
std::vector<HallOfFameEntry> historyAfterRollover(const std::vector<HallOfFameEntry>& entries,
                                                  const HallOfFameEntry& champion);
// The file's text of `entries`, oldest first.
std::string historyText(const std::vector<HallOfFameEntry>& entries);
// `history` is what a rollover makes of `entries`, with its last entry as the champion: the
// new history that a rollover cut short left in its temporary file, for the file as it is.
bool rolloverOf(const std::vector<HallOfFameEntry>& history,
                const std::vector<HallOfFameEntry>& entries);

}  // namespace ehoardy::rules
