// Code page 437, the character set of the caller's screen and of the names in the league's
// files, and its Unicode forms.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ehoardy {

// The character each code shows, after the Unicode mapping of code page 437, with the graphic
// forms the PC's display shows for the control codes 1 to 31 and 127 (smileys, card suits,
// arrows, the house); code 0 gives U+0000.
char32_t unicodeOf(uint8_t code);

// The character in UTF-8.
std::string utf8Of(char32_t character);

// A text of code-page-437 bytes in UTF-8, each byte as its character above; code 0, which no
// text may carry, as a blank.
std::string utf8FromCodePage437(std::string_view bytes);

// The code whose character this is among the printable ones (32 to 126 and 128 to 255); nothing
// for a character code page 437 does not have.
std::optional<uint8_t> codePage437Of(char32_t character);

// A UTF-8 text in code page 437: each character as its code, one the code page does not have as
// '?', the control characters (below 32, and 127) kept as they are; nothing when the bytes are
// not UTF-8.
std::optional<std::string> codePage437FromUtf8(std::string_view utf8);

// Whether `text` is UTF-8 of characters a page or a terminal may show: no overlong forms, no
// surrogates, nothing past U+10FFFF, and no control character but the tab.
bool isCleanUtf8(std::string_view text);
// The characters of a UTF-8 text.
size_t utf8CharacterCount(std::string_view text);

// A character set's name says UTF-8: "UTF-8", "utf8", "Utf-8" alike.
bool namesUtf8(std::string_view name);

// The byte a code-page-437 terminal is sent for a code: codes 0 to 31 and 127 are control
// codes on a line (bell, backspace, line feed, escape, the AVATAR codes), so they go as a
// printable look-alike (a bullet as the small bullet 249, arrows as < > ^ v, a blank for 0).
uint8_t printableCode(uint8_t code);

// The 7-bit character a terminal that shows neither code page 437 nor UTF-8 is sent for a
// code: frames and boxes as `+`, `-` and `|`, blocks and shades as `#`, the small square of
// the dice's pips as `o`, letters with marks as their letters, the control codes' look-alikes
// as ASCII too.
uint8_t asciiOf(uint8_t code);

}  // namespace ehoardy
