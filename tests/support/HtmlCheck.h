// The checks of a page by Debian's tools: the HTML validator (HTML Tidy, `tidy -errors`) and
// a text browser (w3m), as a reader without a graphical browser sees the page.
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

// The page as the text browser w3m lays it out in 80 columns, in UTF-8; empty when w3m
// cannot be run.
std::string textBrowserDump(const std::filesystem::path& page);

}  // namespace ehoardy::test
