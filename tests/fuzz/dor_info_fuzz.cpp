// Fuzz target of the DORINFOx.DEF and RBSINFOx.DEF, text files of 12 lines.
// Every input is parsed twice: the RBSINFO name counts the emulation one lower.
#include <cstddef>
#include <cstdint>

#include "DropFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ehoardy::fuzz::parseAsDropFile(data, size, ".DEF", "DORINFO1.DEF");
    ehoardy::fuzz::parseAsDropFile(data, size, ".DEF", "RBSINFO1.DEF");
    return 0;
}
