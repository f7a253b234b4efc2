// The player file "hoplayer.dta": one 53-byte record a player, reached by record number.
#pragma once

#include "platform/Files.h"

namespace ehoardy::control {
struct Run;
}

namespace ehoardy::records {

constexpr const char* playerFileName = "hoplayer.dta";

// Opens the file for record access (created empty when missing) and sets the player count
// from its length, rounded halves to even. The caller closes it.
platform::File openPlayerFile(control::Run& run);

}  // namespace ehoardy::records
