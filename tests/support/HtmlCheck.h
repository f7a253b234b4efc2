// The check of a page by Debian's HTML validator (HTML Tidy, `tidy -errors`): what it finds.
#pragma once

#include <filesystem>
#include <string>

namespace ehoardy::test {

struct HtmlCheck {
    int exitCode = -1;   // 0 valid with no warning, 1 warnings, 2 errors; -1 no validator
    std::string report;  // what it printed
};

// `tidy -quiet -errors` on the file at `page`.
HtmlCheck checkHtml(const std::filesystem::path& page);

}  // namespace ehoardy::test
