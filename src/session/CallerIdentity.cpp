// Identifying the caller from the command line; the usage text and the credits.
#include "session/CallerIdentity.h"

#include <string_view>

#include "files/DropFile.h"
#include "platform/EnvironmentVariable.h"
#include "rules/CommandLine.h"
#include "rules/Usage.h"
#include "session/KeyInput.h"
#include "session/NameEntry.h"
#include "session/Run.h"
#include "shared/Text.h"

namespace ehoardy::session {

namespace {

constexpr const char* bbsDevVariable = "BBSDEV_DRP";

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
    // A board that writes BBSDEV.DRP may name it in the environment alone: with no drop file
    // on the command line, the file BBSDEV_DRP names is read as one, whatever its name.
    std::string named = platform::environmentVariable(bbsDevVariable);
    bool fromEnvironment = trimRight(line).empty() && !named.empty();
    if (fromEnvironment) {
        typed = named;
        line = rules::normaliseCommandLine(named);
    }
    run.caller.info.setDropFilePath(line);
    run.files.setLastFileName(line);
    run.caller.dropFileTyped = typed;

    bool recognised = false;
    auto utcNow = [&run] { return platform::secondsSinceEpoch(run.platform.readClock()); };
    for (const rules::DropFileFormat& format : rules::dropFileFormats) {
        bool read = fromEnvironment ? format.namePart == rules::bbsDevFileName
                                    : line.find(format.namePart) != std::string::npos;
        if (!read) continue;
        recognised = true;
        files::readDropFile(run.folder(), run.caller, format, utcNow);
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
