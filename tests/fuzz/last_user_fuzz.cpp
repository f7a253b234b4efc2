// Fuzz target of LASTUSxx.DAT, one binary record of 1083 bytes.
#include <cstddef>
#include <cstdint>

#include "DropFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ehoardy::fuzz::parseAsDropFile(data, size, ".DAT", "LASTUS01.DAT");
    return 0;
}
