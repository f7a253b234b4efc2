// Fuzz target of CALLINFO.BBS, a text file of 29 lines.
#include <cstddef>
#include <cstdint>

#include "DropFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ehoardy::fuzz::parseAsDropFile(data, size, ".BBS", "CALLINFO.BBS");
    return 0;
}
