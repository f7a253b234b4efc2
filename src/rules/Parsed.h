// A value read from a text or from bytes, or why there is none.
#pragma once

#include <optional>
#include <string>

namespace ehoardy::rules {

template <class T>
struct Parsed {
    std::optional<T> value;
    std::string error;  // why there is none
};

}  // namespace ehoardy::rules
