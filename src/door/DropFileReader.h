// Reading a drop file from the disk for its parser, inside the error trap.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/DropFileFormats.h"

namespace ehoardy::control {
struct Run;
}

namespace ehoardy::door {

// Reads the drop file the command line names as `format` reads it and fills the caller from
// it. The read and a parse that stops fail in section 0 of the error log; a parse that stops
// fails after the fields before it are stored, so that the log record shows them.
void readDropFile(control::Run& run, const rules::DropFileFormat& format);

// The first `count` lines of the drop file (section 0 of the error log); empty after a
// skipped failure.
std::vector<std::string> readDropFileLines(control::Run& run, int count);
// The first `count` bytes of a binary drop file, opened as text first so that a missing file
// is reported rather than created; empty after a skipped failure.
std::vector<uint8_t> readDropFileBytes(control::Run& run, size_t count);

// The drop file as the board named it, or the file in its folder whose name matches it
// case-insensitively; blanks at the end of the name (left by the switches cut off after it)
// count for nothing, as they never did for a file name.
std::string dropFileOnDisk(const control::Run& run);

}  // namespace ehoardy::door
