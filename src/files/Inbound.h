// Taking in what the mailer brought: every file of this league's names in binkd's inbound
// folder for protected links, in each sender's order of sequence. A file that holds is kept
// (by the side that takes it) and removed from the inbound; the same file again is removed;
// a file still being written is left for the next run; any other is moved to
// exchange/refused/ with a record in "ehoerror.log", and changes nothing.
#pragma once

#include <optional>
#include <string_view>

#include "files/Folder.h"
#include "platform/Clock.h"
#include "rules/LeagueConfig.h"
#include "rules/LeagueFile.h"

namespace ehoardy::files {

// What this side took before, and where it keeps what it takes.
class TakenFiles {
  public:
    virtual ~TakenFiles() = default;
    virtual std::optional<uint32_t> lastSequence(const rules::FtnAddress& sender) = 0;
    virtual bool sameAsLast(const rules::FtnAddress& sender, std::string_view bytes) = 0;
    virtual void keep(const rules::FileHeader& header, std::string_view bytes) = 0;
};

struct InboundCounts {
    int taken = 0;
    int takenAlready = 0;
    int left = 0;
    int refused = 0;
};

// Every step in section 620 (the keeping in the side's own).
InboundCounts takeIn(Folder folder, const rules::LeagueConfig& config,
                     const platform::ClockReading& now, TakenFiles& taken);

}  // namespace ehoardy::files
