// Running the HTML validator on a page.
#include "support/HtmlCheck.h"

#include <sys/wait.h>

#include <cstdio>

namespace ehoardy::test {

namespace {

// What `command` prints, and its exit status (-1 when it could not be run).
int commandOutput(const std::string& command, std::string& output) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, got);
    int status = pclose(pipe);
    int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return code == 127 ? -1 : code;
}

}  // namespace

HtmlCheck checkHtml(const std::filesystem::path& page) {
    HtmlCheck check;
    check.exitCode =
        commandOutput("tidy -quiet -errors '" + page.string() + "' 2>&1", check.report);
    return check;
}

std::string textBrowserDump(const std::filesystem::path& page) {
    std::string text;
    int code = commandOutput(
        "w3m -dump -cols 80 -T text/html -I UTF-8 -O UTF-8 '" + page.string() + "' 2>/dev/null",
        text);
    return code == 0 ? text : std::string();
}

}  // namespace ehoardy::test
