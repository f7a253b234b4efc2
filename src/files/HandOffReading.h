// The remote edition's reading of the hand-off file "horemote.dta".
#pragma once

#include "files/Folder.h"
#include "rules/Caller.h"

namespace ehoardy::files {

// Reads the eleven lines into the caller, in section 50 of the error log: a missing file
// ("File not found", 53) or a short one ("Input past end of file", 62) is logged and fatal,
// as every failed step of the start-up is; so is a file whose caller's name is blank
// ("Illegal function call", 5).
void readHandOff(Folder folder, rules::Caller& caller);

}  // namespace ehoardy::files
