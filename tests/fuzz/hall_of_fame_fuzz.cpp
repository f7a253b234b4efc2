// Fuzz target of the hall of fame's text: whatever the file holds, the entries read from it
// are written back as lines that read back as the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "rules/HallOfFame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ehoardy::rules;
    HallOfFameEntries parsed =
        parseEntries(std::string_view(reinterpret_cast<const char*>(data), size));
    std::string written;
    for (const HallOfFameEntry& entry : parsed.entries)
        written += entryLine(entry);
    HallOfFameEntries again = parseEntries(written);
    bool same = !again.cutShort && again.entries.size() == parsed.entries.size();
    for (size_t i = 0; same && i < parsed.entries.size(); ++i) {
        const HallOfFameEntry& a = parsed.entries[i];
        const HallOfFameEntry& b = again.entries[i];
        same = fieldText(a.month) == b.month && fieldText(a.champion) == b.champion &&
               fieldText(a.scoreText) == b.scoreText;
    }
    if (!same) {
        std::fprintf(stderr, "broken rule: the entries written do not read back\n");
        std::abort();
    }
    return 0;
}
