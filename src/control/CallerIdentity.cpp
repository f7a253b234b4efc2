// Identifying the caller from the command line.
#include "control/CallerIdentity.h"

#include "control/ErrorTrap.h"
#include "control/Run.h"
#include "control/Usage.h"
#include "door/DropFileReader.h"
#include "door/NameEntry.h"
#include "platform/RunEnd.h"
#include "rules/CommandLine.h"

namespace ehoardy::control {

void identifyCaller(Run& run, const std::string& typedCommandLine) {
    size_t first = typedCommandLine.find_first_not_of(' ');
    std::string typed = first == std::string::npos ? std::string{} : typedCommandLine.substr(first);
    std::string line = rules::normaliseCommandLine(typedCommandLine);
    rules::parseSwitches(line, run.caller.switches.initFossil, run.caller.switches.ctsFlow,
                         run.caller.switches.lockedBaud, &typed);
    run.caller.info.setDropFilePath(line);
    run.files.setLastFileName(line);
    run.caller.dropFileTyped = typed;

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
