// Whether a file found in the mailer's inbound is taken in, left for a later run, or refused:
// what the receiving side found out about it, and one table of decisions in order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "rules/LeagueFile.h"
#include "rules/LeagueMonths.h"

namespace ehoardy::rules {

// A file whose last change is older than this is no longer being written: cut short, it is
// refused; younger, it is left for the next run.
constexpr int halfWrittenSeconds = 10 * 60;

// What the receiver found out about a file, in the order it finds it out; the parts after a
// finding that ends the matter may be left as they are.
struct InboundFacts {
    Completeness completeness = Completeness::foreign;
    bool recentlyChanged = false;  // changed within `halfWrittenSeconds`
    // The header's error, or the parsed envelope's parts.
    std::string envelopeError;
    uint16_t league = 0;  // the file's
    FileKind kind = FileKind::board;
    FtnAddress sender;
    uint16_t ownLeague = 0;
    bool coordinator = false;  // the receiver is the league's coordinator
    bool senderKnown = false;  // in the roster (the coordinator), or the coordinator (a board)
    bool signatureHolds = false;
    std::string bodyError;                 // the standings do not parse
    bool sameAsLastTaken = false;          // byte for byte the last file taken from the sender
    std::optional<uint32_t> lastSequence;  // the last taken from the sender
    uint32_t sequence = 0;
    MonthStanding month = MonthStanding::current;  // the file's month, for the coordinator
    YearMonth fileMonth;
};

struct Admission {
    enum class Action {
        take,
        takenAlready,  // the same file again: removed, changing nothing
        leave,         // for a later run
        refuse,
    };
    Action action = Action::refuse;
    std::string why;  // for the log: "its signature does not hold"
};

Admission admissionOf(const InboundFacts& facts);

}  // namespace ehoardy::rules
