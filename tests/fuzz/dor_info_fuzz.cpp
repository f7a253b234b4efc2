// Fuzz target of the DORINFOx.DEF and RBSINFOx.DEF, text files of 12 lines.
// Every input is read twice: the RBSINFO name counts the emulation one lower.
#include <cstddef>
#include <cstdint>

#include "DropFileFuzz.h"
#include "door/DropFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ehoardy::fuzz::readAsDropFile(data, size, "DORINFO1.DEF", ehoardy::door::readDorInfo);
    ehoardy::fuzz::readAsDropFile(data, size, "RBSINFO1.DEF", ehoardy::door::readDorInfo);
    return 0;
}
