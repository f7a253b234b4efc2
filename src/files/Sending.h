// Sending a file through the mailer's Binkley-style outbound: the file written complete in the
// spool (exchange/spool/ADDRESS/), then listed with "^" (removed once sent) in the flow file
// of the address it goes to, while this run holds the address's busy flag; then the sequence
// listed for the address recorded, so that a file is listed once. A busy flag the mailer holds
// for a few seconds leaves the file for the next run: no flow file is written under the mailer.
#pragma once

#include <string>
#include <string_view>

#include "files/Folder.h"
#include "rules/ExchangeRecords.h"
#include "rules/LeagueConfig.h"

namespace ehoardy::files {

// How long a busy flag held by the mailer is waited for.
constexpr double busyFlagWaitSeconds = 3.0;

// What this board listed for sending, kept in exchange/listed.
rules::ListedSequences readListed(Folder folder);

enum class Sent { listed, listedBefore, mailerBusy };

// Lists the file `name` of `bytes` (sequence `sequence`) for `to`, unless `listed` holds that
// sequence or a newer one for it already; `listed` and its file are brought up to date.
// Every step in section 660.
Sent sendFile(Folder folder, const rules::LeagueConfig& config, const rules::FtnAddress& to,
              const std::string& name, std::string_view bytes, uint32_t sequence,
              rules::ListedSequences& listed);

}  // namespace ehoardy::files
