// The entry of ehoardy: builds the platform from the environment and the run, runs the
// program, and returns 0 from every end of the program.
#include <cstdio>

#include "display/Glyphs.h"
#include "ega/EgaFrontEnd.h"
#include "platform/Files.h"
#include "platform/PlatformFactory.h"
#include "platform/ProgramEnd.h"
#include "platform/Signals.h"
#include "platform/StandardStreams.h"
#include "rules/CommandLine.h"
#include "session/ProgramPath.h"
#include "session/Run.h"
#include "shared/ProgramVersion.h"

using namespace ehoardy;

int main(int argc, char** argv) {
    platform::openClosedStandardStreams();
    if (asksForVersion(argc, argv)) {
        std::puts(versionLine("ehoardy").c_str());
        return 0;
    }
    // A write past the file-size limit or into a closed pipe goes to the error trap as a
    // failed step instead of killing the run half-way through a file.
    platform::ignoreFileSizeAndPipeSignals();
    // The board ending the node ends the run at the next wait for a key, through the closing
    // steps, with no file left half-written.
    platform::watchForHangUp();
    auto choice =
        platform::makePlatform(platform::Environment::fromProcess(), display::glyphTable(14));
    if (!choice.error.empty()) {
        std::fprintf(stderr, "ehoardy: %s\n", choice.error.c_str());
        return 2;
    }
    platform::Platform& p = *choice.platform;
    return platform::runToTheEnd(p, [&] {
        platform::Files files(p);
        ega::EgaFrontEnd front(p, files);
        session::Run run(p, files, front.parts());
        session::runProgram(run, rules::commandLineFromArguments(argc, argv));
    });
}
