// Parsing the command line: its switches and the drop file's name.
#include "rules/CommandLine.h"

#include <string_view>

#include "rules/DropFileFormats.h"

namespace ehoardy::rules {

std::string commandLineFromArguments(int argc, char** argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return line;
}

std::string normaliseCommandLine(const std::string& typed) {
    size_t first = typed.find_first_not_of(' ');
    std::string line = first == std::string::npos ? std::string{} : typed.substr(first);
    for (char& c : line)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return line;
}

namespace {

bool startsWithSwitch(std::string_view text) {
    return text.starts_with("/INIT") || text.starts_with("/CTS") || text.starts_with("/B:");
}

bool endsWithDropFileName(std::string_view text) {
    for (const DropFileFormat& format : dropFileFormats)
        if (text.ends_with(format.namePart)) return true;
    return false;
}

bool holdsDropFileName(std::string_view text) {
    for (const DropFileFormat& format : dropFileFormats)
        if (text.find(format.namePart) != std::string_view::npos) return true;
    return false;
}

// Where the switches begin: the first word that starts with one of them, or a switch written
// right after the drop file's name (DOOR.SYS/INIT). A folder that only looks like a drop
// file's name (/BBS/NODE.DAT/INIT/DOOR.SYS) is not cut: the file's name still follows.
size_t switchesStart(std::string_view line) {
    for (size_t at = 0; at < line.size(); ++at) {
        std::string_view rest = line.substr(at);
        if (!startsWithSwitch(rest)) continue;
        if (at == 0 || line[at - 1] == ' ') return at;
        if (endsWithDropFileName(line.substr(0, at)) && !holdsDropFileName(rest)) return at;
    }
    return std::string::npos;
}

}  // namespace

void parseSwitches(std::string& commandLine, int16_t& initFossil, int16_t& ctsFlow,
                   std::string& lockedBaud, std::string* typed) {
    size_t start = switchesStart(commandLine);
    std::string switches = start == std::string::npos ? std::string{} : commandLine.substr(start);
    initFossil = switches.find("/INIT") != std::string::npos ? 1 : 0;
    ctsFlow = switches.find("/CTS") != std::string::npos ? 1 : 0;
    size_t baud = switches.find("/B:");
    if (baud != std::string::npos) lockedBaud = switches.substr(baud + 3, 5);
    if (start != std::string::npos) {
        commandLine.erase(start);
        if (typed != nullptr && typed->size() > start) typed->erase(start);
    }
}

}  // namespace ehoardy::rules
