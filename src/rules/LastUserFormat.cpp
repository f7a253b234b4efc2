// LASTUSxx.DAT: one binary record of 1083 bytes.
#include <string>

#include "rules/DropFileFormats.h"

namespace ehoardy::rules {

namespace {

constexpr size_t recordBytes = 1083;

int16_t word(std::span<const uint8_t> record, size_t at) {
    return static_cast<int16_t>(static_cast<uint16_t>(record[at] | (record[at + 1] << 8)));
}

}  // namespace

ParseResult parseLastUser(std::span<const uint8_t> bytes, CallerInfo& caller) {
    if (bytes.size() < recordBytes) return {};
    storeAndSplitName(caller, std::string(reinterpret_cast<const char*>(bytes.data()), 25));
    // 0 is the console; any other rate is its digits, so that 14400, 28800 or 38400 reach the
    // hand-off file as text rather than as the connection's characters 0.
    auto rate = static_cast<uint16_t>(word(bytes, 1024));
    caller.setConnection(rate == 0 ? std::string("LOCAL") : std::to_string(rate));
    caller.comPort = word(bytes, 1026);
    caller.minutesLeft = word(bytes, 1030);
    caller.localDisplay = -1;
    int flags = word(bytes, 146);
    if (flags & 256) caller.emulation = 2;
    if (flags & 32) caller.emulation = 1;
    if (flags & 4) caller.emulation = 0;
    return {};
}

}  // namespace ehoardy::rules
