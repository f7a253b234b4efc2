// Base64 (the standard alphabet, with its padding), the form the league's keys are written in.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ehoardy::rules {

std::string base64Text(std::span<const uint8_t> bytes);
// The bytes of a whole text in that form (its padding in place, no other character); nothing
// for any other text.
std::optional<std::vector<uint8_t>> base64Bytes(std::string_view text);

}  // namespace ehoardy::rules
