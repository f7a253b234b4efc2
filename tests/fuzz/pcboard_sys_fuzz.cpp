// Fuzz target of PCBOARD.SYS, 126 bytes read by position.
#include <cstddef>
#include <cstdint>

#include "DropFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ehoardy::fuzz::parseAsDropFile(data, size, "PCBOARD.SYS", "PCBOARD.SYS");
    return 0;
}
