// Fuzz target of DOOR32.SYS, a text file of 11 lines.
#include <cstddef>
#include <cstdint>

#include "DropFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ehoardy::fuzz::parseAsDropFile(data, size, "DOOR32.SYS", "door32.sys");
    return 0;
}
