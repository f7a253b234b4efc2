// Reading the instructions "hoplayer.doc".
#pragma once

#include <string>
#include <vector>

#include "files/Folder.h"

namespace ehoardy::files {

constexpr const char* instructionsName = "hoplayer.doc";

// Every line of the file (section 210); nothing after a skipped failure.
std::vector<std::string> readInstructions(Folder folder);

}  // namespace ehoardy::files
