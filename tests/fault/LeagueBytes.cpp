// Byte forms of the player file, the hall of fame and the bulletins for the fault tests.
#include "fault/LeagueBytes.h"

#include <regex>

namespace ehoardy::fault {

namespace {

std::string littleEndian(int64_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((static_cast<uint64_t>(value) >> (8 * i)) & 0xFF);
    return out;
}

int64_t readLittleEndian(const std::string& bytes, size_t at, int count) {
    uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
    // Sign-extend from the field's width.
    int shift = 64 - 8 * count;
    return static_cast<int64_t>(value << shift) >> shift;
}

std::vector<std::string> crlfLines(const std::string& bytes, bool& whole) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < bytes.size()) {
        size_t end = bytes.find("\r\n", at);
        if (end == std::string::npos) break;
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    whole = at == bytes.size();
    return lines;
}

std::string cursor(int emulation, int row, int column) {
    if (emulation == 1) return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
    return std::string{22, 8, static_cast<char>(row), static_cast<char>(column)};
}

}  // namespace

std::string PlayerBytes::bytes() const {
    std::string padded = name.substr(0, 25);
    padded.resize(25, ' ');
    std::string day = date.substr(0, 10);
    day.resize(10, ' ');
    return padded + day + littleEndian(monthScore, 4) + littleEndian(daysMask, 4) +
           littleEndian(daysPlayed, 2) + littleEndian(gamesToday, 2) +
           littleEndian(makeUpsToday, 2) + littleEndian(wonLost, 4);
}

PlayerBytes PlayerBytes::from(const std::string& record) {
    PlayerBytes p;
    p.name = recordName(record);
    p.date = record.substr(25, 10);
    p.monthScore = static_cast<int32_t>(readLittleEndian(record, 35, 4));
    p.daysMask = static_cast<uint32_t>(readLittleEndian(record, 39, 4));
    p.daysPlayed = static_cast<int16_t>(readLittleEndian(record, 43, 2));
    p.gamesToday = static_cast<int16_t>(readLittleEndian(record, 45, 2));
    p.makeUpsToday = static_cast<int16_t>(readLittleEndian(record, 47, 2));
    p.wonLost = static_cast<int32_t>(readLittleEndian(record, 49, 4));
    return p;
}

std::string playerFile(const std::vector<PlayerBytes>& players) {
    std::string bytes;
    for (const auto& p : players)
        bytes += p.bytes();
    return bytes;
}

PlayerFileContent splitRecords(const std::string& bytes) {
    PlayerFileContent content;
    size_t whole = bytes.size() / PlayerBytes::size;
    for (size_t i = 0; i < whole; ++i)
        content.records.push_back(bytes.substr(i * PlayerBytes::size, PlayerBytes::size));
    content.partial = bytes.size() % PlayerBytes::size;
    return content;
}

bool allNul(const std::string& record) {
    return record.find_first_not_of('\0') == std::string::npos;
}

std::string recordName(const std::string& record) {
    std::string name = record.substr(0, 25);
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

std::string FameEntry::line() const {
    return "\"" + month + "\",\"" + champion + "\",\"" + score + "\"\r\n";
}

std::string hallOfFame(const std::vector<FameEntry>& entries) {
    std::string bytes;
    for (const auto& e : entries)
        bytes += e.line();
    return bytes;
}

std::optional<std::vector<FameEntry>> parseHallOfFame(const std::string& bytes) {
    bool whole = false;
    auto lines = crlfLines(bytes, whole);
    if (!whole) return std::nullopt;
    static const std::regex form("\"([^\"]*)\",\"([^\"]*)\",\"([^\"]*)\"");
    std::vector<FameEntry> entries;
    std::smatch m;
    for (const auto& line : lines) {
        if (!std::regex_match(line, m, form)) return std::nullopt;
        entries.push_back({m[1], m[2], m[3]});
    }
    return entries;
}

std::string bulletinStart(int emulation) {
    return emulation == 1 ? "\x1b[2J" : "\f";
}

std::string bulletinEnd(int emulation) {
    return cursor(emulation, 21, 1) + "\r\n";
}

bool bulletinIsWhole(const std::string& bytes, int emulation) {
    bool whole = false;
    auto lines = crlfLines(bytes, whole);
    // The clear, the title, the champion, the column heads, three rules, the players, the end.
    if (!whole || lines.size() < 8 || lines.size() > 18) return false;
    if (lines.front() != bulletinStart(emulation)) return false;
    if (lines.back() != cursor(emulation, 21, 1)) return false;
    for (size_t rank = 1; rank + 8 <= lines.size(); ++rank)
        if (lines[6 + rank].rfind(cursor(emulation, 10 + static_cast<int>(rank), 2), 0) != 0)
            return false;
    return true;
}

}  // namespace ehoardy::fault
