// What every fuzz target shares: a broken rule ends the run loudly, and a file's bytes are
// split into lines as the program's reads of a text file split them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ehoardy::fuzz {

// Aborts with the rule's name on standard error when `rule` does not hold, so that libFuzzer
// keeps the input and a seed run fails.
void check(bool rule, const char* what);

std::string_view asText(const uint8_t* data, size_t size);
// No byte below 32 and no 127.
bool noControlCharacters(std::string_view text);

// Every line of a text file as reading lines to the end gives them: each up to its LF, a CR
// before the LF taken off; a last line without its LF counts.
std::vector<std::string> textLines(std::string_view bytes);
// The first `count` lines the same way; nothing when the bytes end before the last of them
// (the read past the end that ends the run).
std::optional<std::vector<std::string>> firstLines(std::string_view bytes, size_t count);

}  // namespace ehoardy::fuzz
