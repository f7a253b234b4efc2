// Parsing the command line and identifying the caller from it.
#include "control/CommandLine.h"

#include "control/ErrorTrap.h"
#include "control/Run.h"
#include "control/Usage.h"
#include "door/DropFiles.h"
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

// Where the switches begin: the first word that starts with one of them.
size_t switchesStart(const std::string& line) {
    for (size_t at = 0; at < line.size(); ++at) {
        if (at > 0 && line[at - 1] != ' ') continue;
        if (line.compare(at, 5, "/INIT") == 0 || line.compare(at, 4, "/CTS") == 0 ||
            line.compare(at, 3, "/B:") == 0)
            return at;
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
    auto has = [&](const char* part) { return line.find(part) != std::string::npos; };
    if (has(".BBS")) {
        recognised = true;
        door::readCallInfo(run);
    }
    if (has(".DEF")) {
        recognised = true;
        door::readDorInfo(run);
    }
    if (has("DOOR.SYS")) {
        recognised = true;
        door::readDoorSys(run);
    }
    if (has("PCBOARD.SYS")) {
        recognised = true;
        door::readPcboardSys(run);
    }
    if (has(".DAT")) {
        recognised = true;
        door::readLastUser(run);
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
