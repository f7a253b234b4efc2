// Fuzz target of the LASTUSxx.DAT, one binary record of 1083 bytes.
#include <cstddef>
#include <cstdint>

#include "DropFileFuzz.h"
#include "door/DropFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ehoardy::fuzz::readAsDropFile(data, size, "LASTUS01.DAT", ehoardy::door::readLastUser);
    return 0;
}
