// The league of boards' settings, "hoardy-league.ini": the league, this board, the mailer's
// folders, the league's bulletins and (the coordinator's) the roster of boards with their keys.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/FtnAddress.h"
#include "rules/Parsed.h"

namespace ehoardy::rules {

using PublicKey = std::array<uint8_t, 32>;

struct RosterEntry {
    FtnAddress address;
    PublicKey key{};
};

struct LeagueConfig {
    uint16_t number = 0;
    std::string name;
    FtnAddress coordinator;
    PublicKey coordinatorKey{};  // a board's
    FtnAddress address;
    std::string boardName;
    std::string outbound;
    std::string inbound;
    Flavour flavour = Flavour::normal;
    // The league's bulletins; empty: that one is not written.
    std::string ansiBulletin;
    std::string avatarBulletin;
    std::string textBulletin;
    std::vector<RosterEntry> roster;  // the coordinator's, in the file's order

    bool coordinates() const { return address == coordinator; }
    // The key a sender's files are signed with: the roster's (the coordinator) or the
    // coordinator's (a board); none for anyone else.
    const PublicKey* senderKey(const FtnAddress& sender) const;
};

// The settings of the file's text (lines of "key = value" under "[section]" headings, blank
// lines and lines beginning with ";" or "#" passed over, a ";" after a blank beginning a
// comment). The error names the line: "line 4: flavour is normal, crash or hold".
Parsed<LeagueConfig> parseLeagueConfig(std::string_view text);

}  // namespace ehoardy::rules
