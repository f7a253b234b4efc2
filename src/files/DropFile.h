// Reading a drop file from the disk for its parser, inside the error trap.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "files/Folder.h"
#include "rules/Caller.h"
#include "rules/DropFileFormats.h"

namespace ehoardy::files {

// Reads the drop file the caller's command line names as `format` reads it, and fills the
// caller from it. The read and a parse that stops fail in section 0 of the error log; a
// parse that stops fails after the fields before it are stored, so that the log record
// shows them. A caller whose name is blank once its control characters are blanks is refused
// as "Illegal function call" (5), in section 0 too.
// `utcNow` gives the clock in seconds since 1970 (UTC), asked only by a format that reads it.
void readDropFile(Folder folder, rules::Caller& caller, const rules::DropFileFormat& format,
                  const std::function<int64_t()>& utcNow);

// The drop file as the board named it, or the file in its folder whose name matches it
// case-insensitively; blanks at the end of the name (left by the switches cut off after it)
// count for nothing, as they never did for a file name.
std::string dropFileOnDisk(const platform::Files& files, const std::string& typed);

}  // namespace ehoardy::files
