// The body of every drop-file fuzz target: one input parsed as a drop file from memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "rules/CallerInfo.h"

namespace ehoardy::fuzz {

// The clock a format that reads it is given: 2026-08-29 19:30:00 UTC.
constexpr int64_t fuzzNowUtcSeconds = 1788031800;

// Parses the input as the format whose name part is `namePart`, named `typedName` on the
// command line, as the program reads it: a text format's first lines (an input with fewer
// lines ends the run before any parse), a binary format's first bytes. Aborts on a broken
// rule of the caller's fields; a parse that stops with its error number is an ordinary
// outcome. The caller, when the parse filled it.
std::optional<rules::CallerInfo> parseAsDropFile(const uint8_t* data, size_t size,
                                                 std::string_view namePart,
                                                 std::string_view typedName);

}  // namespace ehoardy::fuzz
