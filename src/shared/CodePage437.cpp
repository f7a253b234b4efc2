// The Unicode forms of code page 437 and the printable forms of its control codes.
#include "shared/CodePage437.h"

#include <array>
#include <string_view>

#include "shared/Text.h"
#include "shared/Utf8.h"

namespace ehoardy {

namespace {

// Codes 0 to 31: the glyphs of the PC's display, by their Unicode names' code points.
constexpr std::array<char16_t, 32> lowHalfControls = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 0x00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 0x08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 0x10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 0x18
};

// Codes 128 to 255, sixteen to a line.
constexpr std::array<char16_t, 128> highHalf = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 0x80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  //
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 0x90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  //
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 0xA0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  //
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 0xB0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  //
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 0xC0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  //
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 0xD0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  //
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 0xE0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  //
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 0xF0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  //
};

constexpr char16_t house = 0x2302;  // code 127

// The 7-bit look-alikes of codes 128 to 255, sixteen to a line as above.
constexpr std::string_view asciiHighHalf =
    "CueaaaaceeeiiiAA"   // 0x80
    "EaAooouuyOUcLYPf"   // 0x90
    "aiounNao?--//!<>"   // 0xA0
    "###|++++++|+++++"   // 0xB0
    "++++-++++++++-++"   // 0xC0
    "+++++++++++#####"   // 0xD0
    "aBGnEoutOOOd8oen"   // 0xE0
    "=+><||/~o..vn2o ";  // 0xF0
static_assert(asciiHighHalf.size() == 128, "a look-alike for each code");

// Printable stand-ins for codes 0 to 31, in the same order as their glyphs above.
constexpr std::array<uint8_t, 32> lookAlikes = {
    ' ', 'O', 'O', 'v', '*', '*', '*', 249, 219, 'o', 219, 'o', 'o', 'd', 'd', '*',
    '>', '<', '|', '!', 'P', 'S', 220, '|', '^', 'v', '>', '<', 192, '-', '^', 'v',
};

}  // namespace

char32_t unicodeOf(uint8_t code) {
    if (code < 32) return lowHalfControls[code];
    if (code == 127) return house;
    if (code < 128) return code;
    return highHalf[code - 128];
}

std::string utf8Of(char32_t character) {
    std::string out;
    auto byte = [&](char32_t value) { out += static_cast<char>(value); };
    if (character < 0x80) {
        byte(character);
    } else if (character < 0x800) {
        byte(0xC0 | (character >> 6));
        byte(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        byte(0xE0 | (character >> 12));
        byte(0x80 | ((character >> 6) & 0x3F));
        byte(0x80 | (character & 0x3F));
    } else {
        byte(0xF0 | (character >> 18));
        byte(0x80 | ((character >> 12) & 0x3F));
        byte(0x80 | ((character >> 6) & 0x3F));
        byte(0x80 | (character & 0x3F));
    }
    return out;
}

std::string utf8FromCodePage437(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char byte : bytes) {
        auto code = static_cast<uint8_t>(byte);
        out += code == 0 ? std::string(" ") : utf8Of(unicodeOf(code));
    }
    return out;
}

std::optional<uint8_t> codePage437Of(char32_t character) {
    if (character >= 32 && character < 127) return static_cast<uint8_t>(character);
    for (size_t at = 0; at < highHalf.size(); ++at)
        if (highHalf[at] == character) return static_cast<uint8_t>(128 + at);
    return std::nullopt;
}

std::optional<std::string> codePage437FromUtf8(std::string_view utf8) {
    auto characters = decodeUtf8(utf8);
    if (!characters) return std::nullopt;
    std::string codes;
    codes.reserve(characters->size());
    for (char32_t character : *characters) {
        if (character < 32 || character == 127)
            codes += static_cast<char>(character);
        else
            codes += static_cast<char>(codePage437Of(character).value_or('?'));
    }
    return codes;
}

// The control codes' look-alikes include codes from 128 (the small bullet, blocks, a corner),
// which go on to their 7-bit look-alikes too.
uint8_t asciiOf(uint8_t code) {
    code = printableCode(code);
    if (code < 128) return code;
    return static_cast<uint8_t>(asciiHighHalf[code - 128]);
}

uint8_t printableCode(uint8_t code) {
    if (code < 32) return lookAlikes[code];
    if (code == 127) return '^';
    return code;
}

bool isCleanUtf8(std::string_view text) {
    auto characters = decodeUtf8(text);
    if (!characters) return false;
    for (char32_t character : *characters)
        if ((character < 0x20 && character != '\t') || (character >= 0x7F && character < 0xA0))
            return false;
    return true;
}

bool namesUtf8(std::string_view name) {
    std::string plain;
    for (char c : name)
        if (c != '-' && c != '_') plain += c;
    return upperAscii(plain) == "UTF8";
}

size_t utf8CharacterCount(std::string_view text) {
    size_t count = 0;
    for (char c : text)
        if ((static_cast<uint8_t>(c) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace ehoardy
