// One run of a case: a fresh game folder with the game's data and the case's starting files,
// the program run there in the scripted mode, and what it left.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "regression/RegressionCase.h"

namespace ehoardy::test {

struct RunSetting {
    // The programs a case may name, by name, with the paths of the built executables.
    std::map<std::string, std::string> programs;
    // The build's game folder, where the game's own data files come from.
    std::filesystem::path gameData;
};

// The programs of a list "name=path|name=path" (a semicolon would split the build's definition).
std::map<std::string, std::string> programList(const std::string& list);

Outcome runCase(const RegressionCase& c, const RunSetting& setting);

}  // namespace ehoardy::test
