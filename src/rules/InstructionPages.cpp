// Splitting the instructions into pages.
#include "rules/InstructionPages.h"

namespace ehoardy::rules {

std::vector<std::vector<std::string>> instructionPages(const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> pages(1);
    for (const std::string& line : lines) {
        if (line == "\xFF")
            pages.emplace_back();
        else
            pages.back().push_back(line);
    }
    return pages;
}

}  // namespace ehoardy::rules
