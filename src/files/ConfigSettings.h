// `hoardy-league set games N` and `set makeups N`: one line of "hoconfig.dta" changed, every
// other byte of the file kept, the file replaced whole (with its owner and permissions) under
// the league's lock. The door reads the file at every start, so the next caller has it.
#pragma once

#include <string>

#include "files/Folder.h"

namespace ehoardy::files {

struct SettingChange {
    enum class Outcome { done, unchanged, missing, tooFewLines };
    Outcome outcome = Outcome::done;
    std::string before;  // the line as it was
};

// Line `line` (from 1) of the configuration becomes `text`.
SettingChange setConfigLine(Folder folder, size_t line, const std::string& text);

}  // namespace ehoardy::files
