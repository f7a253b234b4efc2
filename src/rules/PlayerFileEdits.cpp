// Finding, renaming and taking out a player's record in the file's bytes.
#include "rules/PlayerFileEdits.h"

#include "rules/CallerInfo.h"
#include "rules/NameCapitalisation.h"
#include "rules/PlayerRecord.h"
#include "shared/Text.h"

namespace ehoardy::rules {

namespace {

int wholeRecords(std::string_view fileBytes) {
    return static_cast<int>(fileBytes.size() / PlayerRecord::bytes);
}

size_t offsetOf(int index) {
    return static_cast<size_t>(index) * PlayerRecord::bytes;
}

}  // namespace

std::string leagueNameOf(std::string_view typed) {
    // In the order a drop file's name takes: capitalised, then stored without control
    // characters, then compared without its trailing blanks.
    return trimRight(withoutControlCharacters(capitaliseName(typed)));
}

int findNamed(std::string_view fileBytes, std::string_view name) {
    std::string wanted = trimRight(name);
    if (wanted.size() > PlayerRecord::nameWidth) return -1;
    return findRecordByName(reinterpret_cast<const uint8_t*>(fileBytes.data()),
                            wholeRecords(fileBytes), fixedWidth(wanted, PlayerRecord::nameWidth));
}

int findPlayer(std::string_view fileBytes, std::string_view typed) {
    int index = findNamed(fileBytes, leagueNameOf(typed));
    return index >= 0 ? index : findNamed(fileBytes, typed);
}

std::string nameOfRecord(std::string_view fileBytes, int index) {
    return trimRight(
        fileBytes.substr(offsetOf(index) + PlayerRecord::nameAt, PlayerRecord::nameWidth));
}

std::string withRecordRenamed(std::string_view fileBytes, int index, std::string_view name) {
    std::string bytes(fileBytes);
    bytes.replace(offsetOf(index) + PlayerRecord::nameAt, PlayerRecord::nameWidth,
                  fixedWidth(name, PlayerRecord::nameWidth));
    return bytes;
}

std::string withoutRecord(std::string_view fileBytes, int index) {
    std::string bytes(fileBytes);
    bytes.erase(offsetOf(index), PlayerRecord::bytes);
    return bytes;
}

}  // namespace ehoardy::rules
