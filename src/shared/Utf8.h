// UTF-8 read strictly: the characters of a text, or nothing when its bytes are not UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ehoardy {

// The characters of `text`; nothing when a byte does not belong (a lone continuation byte, a
// sequence cut short, an overlong form, a surrogate, a value past U+10FFFF).
std::optional<std::u32string> decodeUtf8(std::string_view text);

}  // namespace ehoardy
