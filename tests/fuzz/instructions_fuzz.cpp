// Fuzz target of the instructions "hoplayer.doc": whatever its lines, the pages hold every
// line in order, a line of the character 255 alone ending each page but the last.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzChecks.h"
#include "rules/InstructionPages.h"

namespace {
using ehoardy::fuzz::check;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ehoardy;
    std::vector<std::string> lines = fuzz::textLines(fuzz::asText(data, size));
    std::vector<std::vector<std::string>> pages = rules::instructionPages(lines);

    check(!pages.empty(), "no page at all");
    std::vector<std::string> again;
    for (size_t page = 0; page < pages.size(); ++page) {
        if (page > 0) again.push_back("\xFF");
        for (const std::string& line : pages[page]) {
            check(line != "\xFF", "a page end shown as a line");
            again.push_back(line);
        }
    }
    check(again == lines, "the pages lost, added or moved a line");
    return 0;
}
