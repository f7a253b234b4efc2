// Identifying the caller from the command line; the usage text and the credits.
#include "session/CallerIdentity.h"

#include <string_view>

#include "files/DropFile.h"
#include "rules/CommandLine.h"
#include "rules/Usage.h"
#include "session/KeyInput.h"
#include "session/NameEntry.h"
#include "session/Run.h"

namespace ehoardy::session {

namespace {

void printUsage(Run& run) {
    for (std::string_view line : rules::usageLines)
        run.platform.console().write(line, 7, 0, true);
}

// The credits on the plain text screen until any key.
void showCredits(Run& run) {
    platform::Console& console = run.platform.console();
    console.clear();
    console.write("", 7, 0, true);
    console.write("", 7, 0, true);
    console.write(rules::creditsText(), 7, 0, false);
    console.write("", 7, 0, true);
    console.write("", 7, 0, true);
    console.write("Press a key to continue...", 7, 0, false);
    waitAnyKey(run);
}

}  // namespace

bool identifyCaller(Run& run, const std::string& typedCommandLine) {
    size_t first = typedCommandLine.find_first_not_of(' ');
    std::string typed = first == std::string::npos ? std::string{} : typedCommandLine.substr(first);
    std::string line = rules::normaliseCommandLine(typedCommandLine);
    rules::SwitchSet& switches = run.caller.switches;
    rules::parseSwitches(line, switches.initFossil, switches.ctsFlow, switches.lockedBaud, &typed);
    run.caller.info.setDropFilePath(line);
    run.files.setLastFileName(line);
    run.caller.dropFileTyped = typed;

    bool recognised = false;
    for (const rules::DropFileFormat& format : rules::dropFileFormats) {
        if (line.find(format.namePart) == std::string::npos) continue;
        recognised = true;
        files::readDropFile(run.folder(), run.caller, format);
    }
    if (line == "LOCAL") {
        recognised = true;
        run.platform.console().clear();
        if (!enterLocalName(run, 3, 0, 60)) return false;
    }
    if (line == "AUTHOR") {
        showCredits(run);
        return false;
    }
    if (!recognised) {
        printUsage(run);
        return false;
    }
    return true;
}

}  // namespace ehoardy::session
