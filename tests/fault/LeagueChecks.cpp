// The invariants of the league's files after faulted and concurrent runs.
#include "fault/LeagueChecks.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "fault/LeagueBytes.h"

namespace ehoardy::fault {

namespace fs = std::filesystem;

std::string findingKind(const std::string& finding) {
    return finding.substr(0, finding.find(": "));
}

std::optional<std::string> readIfThere(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(file, error))) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void checkPlayerFile(const std::string& bytes, const std::set<std::string>& known,
                     Findings& findings) {
    PlayerFileContent content = splitRecords(bytes);
    if (content.partial != 0)
        findings.push_back("player file cut short: " + std::to_string(bytes.size()) + " bytes");
    std::map<std::string, int> seen;
    for (size_t i = 0; i < content.records.size(); ++i) {
        const std::string& record = content.records[i];
        if (allNul(record)) {
            findings.push_back("NUL record: record " + std::to_string(i + 1));
            continue;
        }
        std::string name = recordName(record);
        if (!known.empty() && known.count(name) == 0)
            findings.push_back("unknown record: '" + name + "'");
        if (++seen[name] == 2) findings.push_back("player twice: " + name);
    }
}

void checkHallOfFame(const std::optional<std::string>& bytes, const std::string& expected,
                     Findings& findings) {
    if (bytes == expected) return;
    if (!bytes) {
        findings.push_back("history lost: no hall of fame");
        return;
    }
    auto entries = parseHallOfFame(*bytes);
    if (!entries) {
        findings.push_back("hall of fame torn: " + std::to_string(bytes->size()) + " bytes");
        return;
    }
    auto wanted = *parseHallOfFame(expected);
    size_t before = findings.size();
    // The history: every entry wanted but the newest, in order.
    auto at = entries->begin();
    for (size_t i = 0; i + 1 < wanted.size(); ++i) {
        at = std::find(at, entries->end(), wanted[i]);
        if (at == entries->end()) {
            findings.push_back("history lost: " + wanted[i].month + " " + wanted[i].champion);
            break;
        }
    }
    if (entries->size() > 12)
        findings.push_back("more than twelve: " + std::to_string(entries->size()) + " entries");
    std::map<std::string, int> months;
    for (const auto& e : *entries) {
        if (++months[e.month] == 2) findings.push_back("month twice: " + e.month);
        if (e.champion.empty()) findings.push_back("empty champion: month " + e.month);
    }
    if (!wanted.empty() && std::count(entries->begin(), entries->end(), wanted.back()) > 1)
        findings.push_back("champion twice: " + wanted.back().champion);
    if (findings.size() == before)
        findings.push_back("hall of fame wrong: " + std::to_string(entries->size()) + " entries, " +
                           "newest " + (entries->empty() ? "none" : entries->back().champion));
}

void checkReplacedFile(const std::string& kind, const std::string& name,
                       const std::optional<std::string>& now,
                       const std::optional<std::string>& before,
                       const std::optional<std::string>& written, Findings& findings) {
    if (now == before || now == written) return;
    findings.push_back(kind + ": " + name + " holds " +
                       (now ? std::to_string(now->size()) + " bytes" : std::string("nothing")));
}

void checkNoStrayFiles(const fs::path& folder, const std::set<std::string>& allowed,
                       Findings& findings) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        bool known = allowed.count(name) > 0;
        for (const auto& pattern : allowed)
            if (!pattern.empty() && pattern.back() == '*' &&
                name.rfind(pattern.substr(0, pattern.size() - 1), 0) == 0)
                known = true;
        if (!known) findings.push_back("stray file: " + name);
    }
}

const std::set<std::string>& gameFolderFiles() {
    static const std::set<std::string> files = {
        "die.img",      "homain0.ega",  "homain1.ega",  "homain2.ega", "homain3.ega",
        "hoplayer.doc", "hoconfig.dta", "hoplayer.dta", "hoardy.hof",  "hotopten.ans",
        "hotopten.avt", "ehoerror.log", "horemote.dta", "hoardy.lck",  "horemote.lck"};
    return files;
}

}  // namespace ehoardy::fault
