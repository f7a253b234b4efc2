// The hall of fame's text: last month's champion and those before, one line an entry of three
// quoted fields.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ehoardy::rules {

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

struct HallOfFameEntries {
    std::vector<HallOfFameEntry> entries;  // oldest first
    bool cutShort = false;                 // the text ended inside an entry
};
// Every entry of the file's text; quoted fields keep the commas inside them. The fields are
// read as the sequential input of a text file reads them.
HallOfFameEntries parseEntries(std::string_view text);

}  // namespace ehoardy::rules
