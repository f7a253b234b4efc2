// Fuzz target of the DOOR.SYS, a text file of 20 lines.
#include <cstddef>
#include <cstdint>

#include "DropFileFuzz.h"
#include "door/DropFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ehoardy::fuzz::readAsDropFile(data, size, "DOOR.SYS", ehoardy::door::readDoorSys);
    return 0;
}
