// Reading "hoconfig.dta" inside the error trap.
#pragma once

#include "files/Folder.h"
#include "rules/Config.h"

namespace ehoardy::files {

constexpr const char* configFileName = "hoconfig.dta";

// Reads the configuration's seven lines in section 10 of the error log.
rules::Config readConfig(Folder folder);

}  // namespace ehoardy::files
