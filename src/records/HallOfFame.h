// The hall of fame "hoardy.hof": last month's champion and those before, twelve at most; and
// the month check that archives a champion and starts a new month's league.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ehoardy::control {
struct Run;
}

namespace ehoardy::records {

constexpr const char* hallOfFameName = "hoardy.hof";
constexpr const char* hallOfFameCopyName = "hoardy.tmp";

struct HallOfFameEntry {
    std::string month;
    std::string champion;
    std::string scoreText;
};

// A field as the file can hold it: a quote would end the field early, so it is written as an
// apostrophe.
std::string fieldText(std::string_view text);
// One line of the file: three quoted fields separated by commas, ended by CR LF.
std::string entryLine(const HallOfFameEntry& entry);
// Every entry of the file's text, oldest first; quoted fields keep the commas inside them.
std::vector<HallOfFameEntry> parseEntries(const std::string& text);

// Reads every entry and keeps the last one as the newest; the number of entries. A missing
// file is created empty and read again.
int readHallOfFame(control::Run& run);
// The first title screen of a new month archives last month's champion, deletes the player
// file and keeps the last twelve champions.
void monthCheck(control::Run& run);
void showHallOfFame(control::Run& run);

}  // namespace ehoardy::records
