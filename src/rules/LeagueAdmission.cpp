// The decisions on a file from the inbound, first match first.
#include "rules/LeagueAdmission.h"

#include <functional>
#include <vector>

namespace ehoardy::rules {

namespace {

using Action = Admission::Action;

struct Decision {
    std::function<bool(const InboundFacts&)> applies;
    Action action;
    std::function<std::string(const InboundFacts&)> why;
};

std::string fixed(const char* text) {
    return text;
}

const std::vector<Decision>& decisions() {
    static const std::vector<Decision> table = {
        {[](const InboundFacts& f) { return f.completeness == Completeness::foreign; },
         Action::refuse, [](const InboundFacts&) { return fixed("not a file of the league"); }},
        {[](const InboundFacts& f) {
             return f.completeness == Completeness::incomplete && f.recentlyChanged;
         },
         Action::leave,
         [](const InboundFacts&) { return fixed("not complete yet: left for the next run"); }},
        {[](const InboundFacts& f) { return f.completeness == Completeness::incomplete; },
         Action::refuse, [](const InboundFacts&) { return fixed("cut short"); }},
        {[](const InboundFacts& f) { return f.completeness == Completeness::overlong; },
         Action::refuse, [](const InboundFacts&) { return fixed("longer than its header says"); }},
        {[](const InboundFacts& f) { return !f.envelopeError.empty(); }, Action::refuse,
         [](const InboundFacts& f) { return f.envelopeError; }},
        {[](const InboundFacts& f) { return f.league != f.ownLeague; }, Action::refuse,
         [](const InboundFacts& f) {
             return "of league " + std::to_string(f.league) + ", not of this league";
         }},
        {[](const InboundFacts& f) { return f.coordinator != (f.kind == FileKind::board); },
         Action::refuse,
         [](const InboundFacts& f) {
             return f.coordinator ? fixed("the league's standings, which only boards take")
                                  : fixed("a board's standings, which only the coordinator takes");
         }},
        {[](const InboundFacts& f) { return !f.senderKnown; }, Action::refuse,
         [](const InboundFacts& f) {
             return "from " + addressText(f.sender) +
                    (f.coordinator ? ", who is not in the roster" : ", not from the coordinator");
         }},
        {[](const InboundFacts& f) { return !f.signatureHolds; }, Action::refuse,
         [](const InboundFacts&) { return fixed("its signature does not hold"); }},
        {[](const InboundFacts& f) { return !f.bodyError.empty(); }, Action::refuse,
         [](const InboundFacts& f) { return "its standings do not read: " + f.bodyError; }},
        {[](const InboundFacts& f) { return f.sameAsLastTaken; }, Action::takenAlready,
         [](const InboundFacts&) { return fixed("taken already"); }},
        {[](const InboundFacts& f) { return f.lastSequence && f.sequence <= *f.lastSequence; },
         Action::refuse,
         [](const InboundFacts& f) {
             return "sequence " + std::to_string(f.sequence) + " is not newer than " +
                    std::to_string(*f.lastSequence) + ", the last taken from " +
                    addressText(f.sender);
         }},
        {[](const InboundFacts& f) { return f.coordinator && f.month == MonthStanding::next; },
         Action::leave,
         [](const InboundFacts& f) {
             return "about " + monthText(f.fileMonth) + ", which has not begun here yet";
         }},
        {[](const InboundFacts& f) {
             return f.coordinator &&
                    (f.month == MonthStanding::toCome || f.month == MonthStanding::closed);
         },
         Action::refuse,
         [](const InboundFacts& f) {
             return "about " + monthText(f.fileMonth) +
                    (f.month == MonthStanding::closed ? ", whose table is final"
                                                      : ", which is months away");
         }},
    };
    return table;
}

}  // namespace

Admission admissionOf(const InboundFacts& facts) {
    for (const Decision& decision : decisions())
        if (decision.applies(facts)) return {decision.action, decision.why(facts)};
    return {Action::take, {}};
}

}  // namespace ehoardy::rules
