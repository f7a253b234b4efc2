// The small texts the exchange keeps beside the files that travel: the board's signing key
// ("hoardy-league.key") and the last sequence listed for sending to each address.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "rules/FtnAddress.h"

namespace ehoardy::rules {

using KeySeed = std::array<uint8_t, 32>;

// "hoardy-league secret key 1", then the seed in base64, each line ended by LF.
std::string keyFileText(const KeySeed& seed);
// The seed of a key file's text; nothing for any other text.
std::optional<KeySeed> keySeedOf(std::string_view text);

// The last sequence listed in a flow file for each address: "ADDRESS SEQUENCE" lines. A line
// of anything else is passed over (the file is the exchange's own).
using ListedSequences = std::map<FtnAddress, uint32_t>;
std::string listedSequencesText(const ListedSequences& listed);
ListedSequences parseListedSequences(std::string_view text);

}  // namespace ehoardy::rules
