// Reading UTF-8 strictly.
#include "shared/Utf8.h"

namespace ehoardy {

namespace {

bool continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::optional<std::u32string> decodeUtf8(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        auto first = static_cast<unsigned char>(text[at]);
        size_t length = first < 0x80             ? 1
                        : (first & 0xE0) == 0xC0 ? 2
                        : (first & 0xF0) == 0xE0 ? 3
                        : (first & 0xF8) == 0xF0 ? 4
                                                 : 0;
        if (length == 0 || at + length > text.size()) return std::nullopt;
        char32_t value = length == 1 ? first : first & (0x7F >> length);
        for (size_t n = 1; n < length; ++n) {
            auto byte = static_cast<unsigned char>(text[at + n]);
            if (!continuation(byte)) return std::nullopt;
            value = (value << 6) | (byte & 0x3F);
        }
        // Each character has one form: the shortest.
        constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (value < shortest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return std::nullopt;
        characters += value;
        at += length;
    }
    return characters;
}

}  // namespace ehoardy
