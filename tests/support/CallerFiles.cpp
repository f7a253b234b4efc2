// The caller's files of the remote edition's tests.
#include "support/CallerFiles.h"

#include <vector>

namespace ehoardy::test {

namespace {

std::string crlfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

}  // namespace

std::string handOffFile(const std::string& emulation, const std::string& minutes) {
    return crlfLines({std::string("DOOR32.SYS") + std::string(30, ' '), "Ann            ",
                      "Ann Lee                  ", "38400", " 0 ", " 0 ", " " + minutes + " ",
                      " " + emulation + " ", " 0 ", " 0 ", ""});
}

std::string door32Sys(const std::string& commType, const std::string& handle) {
    return crlfLines(
        {commType, handle, "38400", "Board", "1", "Ann Lee", "ann", "10", "45", "1", "1"});
}

std::string bbsDevDrp(const std::string& kind, const std::string& parameters,
                      const std::string& charset, const std::string& columns,
                      const std::string& rows) {
    return crlfLines({"1.0", kind, parameters, "Ann Lee", "7", columns, rows, "Y", "N", "", "",
                      charset, "en-US", "Mystic 1.12", "Board", "Sysop", "20", "1", "N"});
}

}  // namespace ehoardy::test
