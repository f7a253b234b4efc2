// Fuzz target of the CALLINFO.BBS, a text file of 29 lines.
#include <cstddef>
#include <cstdint>

#include "DropFileFuzz.h"
#include "door/DropFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ehoardy::fuzz::readAsDropFile(data, size, "CALLINFO.BBS", ehoardy::door::readCallInfo);
    return 0;
}
