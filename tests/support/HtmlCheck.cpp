// Running the HTML validator on a page.
#include "support/HtmlCheck.h"

#include <sys/wait.h>

#include <cstdio>

namespace ehoardy::test {

HtmlCheck checkHtml(const std::filesystem::path& page) {
    HtmlCheck check;
    std::string command = "tidy -quiet -errors '" + page.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return check;
    char buffer[4096];
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        check.report.append(buffer, got);
    int status = pclose(pipe);
    check.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (check.exitCode == 127) check.exitCode = -1;
    return check;
}

}  // namespace ehoardy::test
