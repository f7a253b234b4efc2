// This board's signing key "hoardy-league.key" in the game folder: the secret part of an
// Ed25519 key pair, made once, readable by its owner alone (mode 0600), never printed and
// never logged; the public part is what other boards put in their settings.
#pragma once

#include <optional>
#include <string>

#include "files/Folder.h"
#include "platform/Signing.h"

namespace ehoardy::files {

constexpr const char* leagueKeyName = "hoardy-league.key";

struct KeyRead {
    std::optional<platform::SigningSeed> key;
    std::string error;  // why there is none, for one line of the tool's
};

// The board's key, made from the system's randomness when there is none (section 610). A key
// another run made at the same moment is the one kept.
KeyRead makeOrReadKey(Folder folder);
// The key `makeOrReadKey` made; none, and why, when there is none, when it does not read, or
// when anyone but its owner may read it.
KeyRead readKey(Folder folder);

}  // namespace ehoardy::files
