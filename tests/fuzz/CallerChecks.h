// The caller's fields as every reader of a caller (the drop files, the hand-off file) keeps them.
#pragma once

#include <string_view>

#include "rules/CallerInfo.h"

namespace ehoardy::fuzz {

// Five characters, or a rate of six digits or more kept whole.
inline bool connectionFieldHolds(std::string_view connection) {
    bool wholeRate = connection.size() > rules::CallerInfo::connectionWidth &&
                     connection.size() <= rules::CallerInfo::longestRateDigits &&
                     connection.find_first_not_of("0123456789") == std::string_view::npos;
    return connection.size() == rules::CallerInfo::connectionWidth || wholeRate;
}

}  // namespace ehoardy::fuzz
