// Taking files in from the inbound.
#include "files/Inbound.h"

#include <algorithm>
#include <string>
#include <vector>

#include "files/ExchangeFiles.h"
#include "platform/Signing.h"
#include "rules/LeagueAdmission.h"
#include "rules/LeagueFileName.h"
#include "rules/LeagueMonths.h"

namespace ehoardy::files {

namespace {

struct Arrival {
    std::string name;
    std::string path;
    std::string bytes;
    bool tooLarge = false;  // larger than any file of the league: not read
    int64_t secondsSinceChange = 0;
    rules::Parsed<rules::Envelope> envelope;
};

Arrival readArrival(Folder folder, const std::string& inbound, const std::string& name) {
    Arrival arrival;
    arrival.name = name;
    arrival.path = inbound + "/" + name;
    folder.guarded(Section::inbound, [&] {
        platform::File file = folder.files.openRead(arrival.path, platform::Links::refuse);
        arrival.secondsSinceChange = file.secondsSinceChange();
        arrival.tooLarge = file.length() > static_cast<int64_t>(rules::maxFileBytes);
        arrival.bytes = arrival.tooLarge ? std::string() : file.readWhole();
    });
    if (!arrival.tooLarge) arrival.envelope = rules::parseEnvelope(arrival.bytes);
    return arrival;
}

rules::InboundFacts factsOf(Arrival& arrival, const rules::LeagueConfig& config,
                            const rules::CalendarDate& today, TakenFiles& taken) {
    rules::InboundFacts facts;
    facts.ownLeague = config.number;
    facts.coordinator = config.coordinates();
    if (arrival.tooLarge) {
        facts.completeness = rules::Completeness::overlong;
        return facts;
    }
    facts.completeness = rules::completenessOf(arrival.bytes);
    facts.recentlyChanged = arrival.secondsSinceChange < rules::halfWrittenSeconds;
    if (!arrival.envelope.value) {
        facts.envelopeError = arrival.envelope.error;
        return facts;
    }
    const rules::Envelope& envelope = *arrival.envelope.value;
    facts.league = envelope.header.league;
    facts.kind = envelope.kind;
    facts.sender = envelope.header.sender;
    facts.sequence = envelope.header.sequence;
    facts.fileMonth = envelope.header.month;
    facts.month = rules::monthStanding(envelope.header.month, today);
    const rules::PublicKey* key = config.senderKey(envelope.header.sender);
    facts.senderKnown = key != nullptr;
    if (key == nullptr || facts.league != facts.ownLeague) return facts;
    facts.signatureHolds = platform::signatureHolds(*key, envelope.signedPart, envelope.signature);
    if (!facts.signatureHolds) return facts;
    facts.bodyError = envelope.kind == rules::FileKind::board
                          ? rules::parseBoardStandings(arrival.bytes).error
                          : rules::parseLeagueStandings(arrival.bytes).error;
    facts.lastSequence = taken.lastSequence(envelope.header.sender);
    facts.sameAsLastTaken = taken.sameAsLast(envelope.header.sender, arrival.bytes);
    return facts;
}

// A name in the refused folder that nothing holds yet: the file's own, or with ".1", ".2"...
std::string refusedPlaceOf(const std::string& name) {
    std::string place = std::string(exchange_files::refused) + "/" + name;
    for (int n = 1; platform::Files::nameTaken(place); ++n)
        place = std::string(exchange_files::refused) + "/" + name + "." + std::to_string(n);
    return place;
}

}  // namespace

InboundCounts takeIn(Folder folder, const rules::LeagueConfig& config,
                     const platform::ClockReading& now, TakenFiles& taken) {
    InboundCounts counts;
    auto names = folder.guarded(Section::inbound,
                                [&] { return folder.files.regularFilesIn(config.inbound); });
    std::vector<Arrival> arrivals;
    for (const std::string& name : names)
        if (rules::isLeagueFileName(name, config.number))
            arrivals.push_back(readArrival(folder, config.inbound, name));
    // Each sender's files in the order it made them; files that do not read after them.
    std::stable_sort(arrivals.begin(), arrivals.end(), [](const Arrival& a, const Arrival& b) {
        auto unread = [](const Arrival& arrival) { return !arrival.envelope.value; };
        if (unread(a) != unread(b)) return unread(b);
        if (unread(a)) return a.name < b.name;
        const rules::FileHeader& x = a.envelope.value->header;
        const rules::FileHeader& y = b.envelope.value->header;
        if (x.sender != y.sender) return x.sender < y.sender;
        return x.sequence < y.sequence;
    });

    const rules::CalendarDate today = calendarDateOf(now);
    for (Arrival& arrival : arrivals) {
        rules::Admission admission = rules::admissionOf(factsOf(arrival, config, today, taken));
        using Action = rules::Admission::Action;
        switch (admission.action) {
            case Action::take:
                taken.keep(arrival.envelope.value->header, arrival.bytes);
                folder.guarded(Section::inbound, [&] { folder.files.remove(arrival.path); });
                ++counts.taken;
                break;
            case Action::takenAlready:
                folder.guarded(Section::inbound, [&] { folder.files.remove(arrival.path); });
                ++counts.takenAlready;
                break;
            case Action::leave:
                // A file ahead of this board's month is as it should be; one still being written
                // is worth a line while it is.
                if (arrival.envelope.value == std::nullopt)
                    recordInLog(
                        folder, Section::inbound, now,
                        {"League file " + arrival.name + " in the inbound " + admission.why});
                ++counts.left;
                break;
            case Action::refuse: {
                folder.guarded(Section::inbound,
                               [&] { folder.files.makeFolders(exchange_files::refused); });
                std::string place = refusedPlaceOf(arrival.name);
                // The record first: a crash before the move has the next run refuse it again.
                recordInLog(folder, Section::inbound, now,
                            {"League file " + arrival.name + " refused: " + admission.why,
                             "Moved to " + place});
                folder.guarded(Section::inbound,
                               [&] { folder.files.moveFile(arrival.path, place); });
                ++counts.refused;
                break;
            }
        }
    }
    return counts;
}

}  // namespace ehoardy::files
