// Fuzz target of the league of boards' settings "hoardy-league.ini": whatever the text, the
// settings read or the error names a line or a missing setting; settings that read hold what
// every later step relies on (a league number the file names can carry, names that are
// clean, a board's coordinator key, a roster only at the coordinator, never itself in it).
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzChecks.h"
#include "rules/LeagueConfig.h"
#include "rules/LeagueFileName.h"
#include "rules/LeagueStandings.h"

namespace {

using namespace ehoardy;
using ehoardy::fuzz::check;

bool cleanName(const std::string& name) {
    return !name.empty() && name.size() <= rules::maxBoardNameBytes &&
           fuzz::noControlCharacters(name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto parsed = rules::parseLeagueConfig(fuzz::asText(data, size));
    if (!parsed.value) {
        check(!parsed.error.empty(), "settings refused without a reason");
        check(parsed.error.rfind("line ", 0) == 0 || parsed.error.front() == '[',
              "an error that names no line and no section");
        return 0;
    }
    const rules::LeagueConfig& config = *parsed.value;
    check(config.number >= 1 && config.number <= rules::maxLeagueNumber,
          "a league number out of range");
    check(cleanName(config.name) && cleanName(config.boardName), "a name that is not clean");
    check(!config.outbound.empty() && !config.inbound.empty(), "a mailer's folder missing");
    check(config.coordinates() || config.roster.empty(), "a board with a roster");
    for (const rules::RosterEntry& entry : config.roster) {
        check(entry.address != config.address, "the coordinator in its own roster");
        check(config.senderKey(entry.address) == &entry.key, "a roster board without its key");
    }
    check(config.coordinates() || config.senderKey(config.coordinator) == &config.coordinatorKey,
          "a board without the coordinator's key");
    return 0;
}
