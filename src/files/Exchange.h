// The scheduler's one step of the league of boards, `hoardy-league exchange`: what arrived is
// taken in, this board's standings (or, at the coordinator, the league's) are sent where they
// go, and the league's bulletins are written, in that order; the whole under the exchange's
// own lock, the part that reads the board's own league under the league's lock. A run while
// nothing arrived and nothing changed sends nothing.
#pragma once

#include "files/Folder.h"
#include "files/Inbound.h"
#include "files/PlayerFile.h"
#include "platform/Clock.h"
#include "platform/Signing.h"
#include "rules/League.h"
#include "rules/LeagueConfig.h"

namespace ehoardy::files {

struct ExchangeOutcome {
    InboundCounts inbound;
    int listed = 0;      // files listed for the mailer
    int mailerBusy = 0;  // left for the next run: the mailer held the address's busy flag
};

// The coordinator of the settings takes the boards' files into its month tables and sends
// every board of its roster the league's standings; any other board takes the coordinator's
// and sends it its own.
ExchangeOutcome runExchange(Folder folder, PlayerFile& players, rules::League& league,
                            const platform::ClockReading& now, const rules::LeagueConfig& config,
                            const platform::SigningSeed& key);

}  // namespace ehoardy::files
