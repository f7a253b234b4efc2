// The configuration file's seven lines, read for their parser.
#include "control/ConfigFile.h"

#include "control/ErrorTrap.h"
#include "control/Run.h"

namespace ehoardy::control {

void readConfig(Run& run) {
    std::array<std::string, rules::Config::lineCount> lines;
    guarded(run, 10, [&] {
        platform::File file = run.files.openRead(configFileName);
        for (auto& line : lines)
            line = file.readLine();
    });
    run.config = rules::parseConfig(lines);
}

}  // namespace ehoardy::control
