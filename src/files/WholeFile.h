// A league file read whole in one step, for the sysop's commands that copy or change it.
#pragma once

#include <optional>
#include <string>

#include "files/Folder.h"

namespace ehoardy::files {

// The bytes of the file `name` (opened for reading, never through a link), in `section`;
// nothing when no file stands at the name.
std::optional<std::string> readWholeFile(Folder folder, const std::string& name, Section section);

}  // namespace ehoardy::files
