// Reading and bounding "hoconfig.dta".
#include "control/Config.h"

#include "control/ErrorTrap.h"
#include "control/Run.h"
#include "shared/Text.h"

namespace ehoardy::control {

int16_t Config::gamesAllowed() const {
    return roundHalfEven16(numericValue(gamesPerDay()));
}

void Config::applyBounds() {
    if (numericValue(lines[4]) < 0) lines[4] = "1";
    if (numericValue(lines[4]) > 10) lines[4] = "10";
    if (numericValue(lines[5]) < 0) lines[5] = "0";
    if (numericValue(lines[5]) > 10) lines[5] = "10";
}

void readConfig(Run& run) {
    guarded(run, 10, [&] {
        platform::File file = run.files.openRead(configFileName);
        for (auto& line : run.config.lines)
            line = file.readLine();
    });
    run.config.applyBounds();
}

}  // namespace ehoardy::control
