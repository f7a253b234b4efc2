// Reading "hoconfig.dta" inside the error trap.
#pragma once

namespace ehoardy::control {

struct Run;

constexpr const char* configFileName = "hoconfig.dta";

// Reads the configuration in section 10 of the error log.
void readConfig(Run& run);

}  // namespace ehoardy::control
