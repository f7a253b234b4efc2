// Parsing the command line and identifying the caller from it.
#include "control/CommandLine.h"

#include <string_view>

#include "control/ErrorTrap.h"
#include "control/Run.h"
#include "control/Usage.h"
#include "door/DropFileReader.h"
#include "door/NameEntry.h"
#include "platform/RunEnd.h"

namespace ehoardy::control {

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
    for (const rules::DropFileFormat& format : rules::dropFileFormats)
        if (text.ends_with(format.namePart)) return true;
    return false;
}

bool holdsDropFileName(std::string_view text) {
    for (const rules::DropFileFormat& format : rules::dropFileFormats)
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

void identifyCaller(Run& run, const std::string& typedCommandLine) {
    size_t first = typedCommandLine.find_first_not_of(' ');
    std::string typed = first == std::string::npos ? std::string{} : typedCommandLine.substr(first);
    std::string line = normaliseCommandLine(typedCommandLine);
    parseSwitches(line, run.switches.initFossil, run.switches.ctsFlow, run.switches.lockedBaud,
                  &typed);
    run.caller.setDropFilePath(line);
    run.files.setLastFileName(line);
    run.dropFileTyped = typed;

    bool recognised = false;
    for (const rules::DropFileFormat& format : rules::dropFileFormats) {
        if (line.find(format.namePart) == std::string::npos) continue;
        recognised = true;
        door::readDropFile(run, format);
    }
    if (line == "LOCAL") {
        recognised = true;
        run.platform.console().clear();
        door::enterLocalName(run, 3, 0, 60);
    }
    if (line == "AUTHOR") showCredits(run);
    if (!recognised) {
        printUsage(run);
        throw platform::RunEnd{0};
    }
}

}  // namespace ehoardy::control
