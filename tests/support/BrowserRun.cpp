// Running a browser driver and reading its report.
#include "support/BrowserRun.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace ehoardy::test {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace

std::vector<std::string> BrowserReport::values(const std::string& name) const {
    std::vector<std::string> found;
    for (const std::string& line : linesOf(out))
        if (line.size() > name.size() && line.compare(0, name.size(), name) == 0 &&
            (line[name.size()] == ' ' || line[name.size()] == '\t'))
            found.push_back(line.substr(name.size() + 1));
    return found;
}

std::string BrowserReport::value(const std::string& name) const {
    auto found = values(name);
    return found.empty() ? std::string() : found.front();
}

std::string BrowserReport::screen(const std::string& name) const {
    std::string begin = "screen " + name + "\n";
    auto at = out.find(begin);
    if (at == std::string::npos) return {};
    at += begin.size();
    return out.substr(at, out.find("\nend screen\n", at) - at);
}

fs::path browserOutFolder(const std::string& name) {
    fs::path folder = fs::path(EHOARDY_BROWSER_OUT) / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void expectNoHorizontalScroll(const BrowserReport& report, const fs::path& out,
                              const std::string& name) {
    std::vector<std::string> widths = report.values("width");
    EXPECT_EQ(widths.size(), 2u) << report.out;
    for (const std::string& width : widths) {
        std::istringstream in(width);
        int window = 0, scroll = 0, client = 0;
        in >> window >> scroll >> client;
        EXPECT_LE(scroll, client) << "no horizontal scroll at " << window << " px";
        EXPECT_TRUE(fs::exists(out / (name + "-" + std::to_string(window) + ".png")));
    }
}

fs::path doorPageFolder() {
    return EHOARDY_WEB_DOOR;
}

bool doorPagePackagesInstalled() {
    return fs::exists(doorPageFolder() / "node_modules" / "playwright-core" / "package.json") &&
           fs::exists(doorPageFolder() / "node_modules" / "@xterm" / "xterm" / "lib" / "xterm.js");
}

BrowserReport runBrowserDriver(const std::string& script, const std::vector<std::string>& arguments,
                               const fs::path& outFolder) {
    ProgramRun run;
    run.program = "/usr/bin/env";
    run.arguments = {"node", (fs::path(EHOARDY_BROWSER_SCRIPTS) / script).string(),
                     "--door-folder=" + doorPageFolder().string()};
    run.arguments.insert(run.arguments.end(), arguments.begin(), arguments.end());
    run.folder = outFolder;
    run.stdoutPath = outFolder / (script + ".out");
    run.stderrPath = outFolder / (script + ".err");
    BrowserReport report;
    report.exitCode = waitForProgram(startProgram(run), std::chrono::seconds(100));
    report.out = readFile(run.stdoutPath.string());
    report.err = readFile(run.stderrPath.string());
    return report;
}

BrowserReport openPage(const fs::path& folder, const std::string& name, const fs::path& outFolder) {
    return runBrowserDriver("pages_check.mjs",
                            {"--page=" + (folder / (name + ".html")).string(),
                             "--out=" + outFolder.string(), "--name=" + name},
                            outFolder);
}

}  // namespace ehoardy::test
