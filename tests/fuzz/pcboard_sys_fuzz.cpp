// Fuzz target of the PCBOARD.SYS, read by byte position.
#include <cstddef>
#include <cstdint>

#include "DropFileFuzz.h"
#include "door/DropFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ehoardy::fuzz::readAsDropFile(data, size, "PCBOARD.SYS", ehoardy::door::readPcboardSys);
    return 0;
}
