// Fuzz target of DOOR.SYS, a text file of 20 lines.
#include <cstddef>
#include <cstdint>

#include "DropFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ehoardy::fuzz::parseAsDropFile(data, size, "DOOR.SYS", "DOOR.SYS");
    return 0;
}
