// PCBOARD.SYS: read by byte position, counted from 1.
#include "rules/DropFileFormats.h"
#include "rules/NameCapitalisation.h"
#include "shared/Text.h"

namespace ehoardy::rules {

namespace {

constexpr size_t bytesRead = 126;

std::string text(std::span<const uint8_t> bytes, size_t position, size_t count) {
    return std::string(reinterpret_cast<const char*>(bytes.data()) + position - 1, count);
}

}  // namespace

ParseResult parsePcboardSys(std::span<const uint8_t> bytes, CallerInfo& caller) {
    if (bytes.size() < bytesRead) return {};
    caller.localDisplay = roundHalfEven16(numericValue(text(bytes, 1, 2)));
    caller.emulation = text(bytes, 12, 1) == "Y" ? 1 : 0;
    caller.setConnection(upperAscii(trimRight(text(bytes, 19, 5))));
    caller.setFirstName(trimRight(capitaliseName(text(bytes, 26, 15))));
    caller.setFullName(trimRight(capitaliseName(text(bytes, 85, 25))));
    caller.minutesLeft =
        static_cast<int16_t>(static_cast<uint16_t>(bytes[109] | (bytes[110] << 8)));
    caller.comPort = static_cast<int16_t>(roundHalfEven16(numericValue(text(bytes, 126, 1))) - 1);
    return {};
}

}  // namespace ehoardy::rules
