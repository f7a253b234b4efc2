// The serial driver's switches of the command line, passed on to the remote edition.
#pragma once

#include <cstdint>
#include <string>

namespace ehoardy::rules {

struct SwitchSet {
    int16_t initFossil = 0;  // 1 with /INIT
    int16_t ctsFlow = 0;     // 1 with /CTS
    std::string lockedBaud;  // the 5 characters after /B:, empty without it
};

}  // namespace ehoardy::rules
