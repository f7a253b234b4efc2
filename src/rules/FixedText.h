// A text field of fixed width held in place, as the player file holds names and dates: copied
// and compared as bytes, with no heap behind it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace ehoardy::rules {

template <size_t Width>
class FixedText {
    static_assert(Width < 256);

  public:
    // Empty, as a re-sized table's entries are.
    FixedText() = default;

    // The first `Width` characters of `text`, as many as there are.
    void assign(std::string_view text) {
        length_ = static_cast<uint8_t>(std::min(text.size(), Width));
        std::memcpy(bytes_.data(), text.data(), length_);
    }

    size_t size() const { return length_; }
    std::string_view view() const { return {bytes_.data(), length_}; }
    operator std::string_view() const { return view(); }

    friend bool operator==(const FixedText& text, std::string_view other) {
        return text.view() == other;
    }

  private:
    std::array<char, Width> bytes_{};
    uint8_t length_ = 0;
};

}  // namespace ehoardy::rules
