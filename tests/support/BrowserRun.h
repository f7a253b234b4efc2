// The browser tests' drivers (tests/browser/*.mjs, run by Node.js with playwright-core from
// the door-only page's npm packages) and what they report: lines "NAME VALUE" and screens.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ehoardy::test {

struct BrowserReport {
    int exitCode = -1;
    std::string out;  // the driver's standard output
    std::string err;

    // The values of the lines "NAME VALUE" (or "NAME<TAB>VALUE"), in order.
    std::vector<std::string> values(const std::string& name) const;
    // The first of them; empty when there is none.
    std::string value(const std::string& name) const;
    // The terminal's rows reported as the screen NAME; empty when there is none.
    std::string screen(const std::string& name) const;
};

// A fresh folder under the build folder for what a test's browser leaves (screenshots, the
// DOM dumped); kept after the test for a person to look at.
std::filesystem::path browserOutFolder(const std::string& name);

// Runs the driver `script` of tests/browser with `arguments` (and --door-folder, the door-only
// page's folder with its npm packages, first).
BrowserReport runBrowserDriver(const std::string& script, const std::vector<std::string>& arguments,
                               const std::filesystem::path& outFolder);

// A page DIR/NAME.html opened by pages_check.mjs, which reports its text, its scripts run and
// its widths, and keeps its screenshots in `outFolder`.
BrowserReport openPage(const std::filesystem::path& folder, const std::string& name,
                       const std::filesystem::path& outFolder);

// The widths pages_check.mjs reported, a phone's and a desktop's: the page scrolls no wider
// than its window at either, and the screenshot of each (OUT/NAME-WIDTH.png) is kept.
void expectNoHorizontalScroll(const BrowserReport& report, const std::filesystem::path& out,
                              const std::string& name);

// The door-only page's folder of the source tree, and whether its npm packages are installed.
std::filesystem::path doorPageFolder();
bool doorPagePackagesInstalled();

}  // namespace ehoardy::test
