// A FidoNet-technology address (zone:net/node.point) and where the Binkley-style outbound
// keeps what goes to it: the flow file and the busy flag of its net and node in hex, a
// point's under its node's folder, another zone's in the outbound folder with the zone's
// suffix.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ehoardy::rules {

struct FtnAddress {
    uint16_t zone = 0;
    uint16_t net = 0;
    uint16_t node = 0;
    uint16_t point = 0;

    auto operator<=>(const FtnAddress&) const = default;
};

// "zone:net/node" or "zone:net/node.point", each a decimal number (zone and net from 1, node
// and point from 0, all below 65536); nothing for any other text. Point 0 is the node itself.
std::optional<FtnAddress> parseFtnAddress(std::string_view text);
// "21:1/101", or "21:1/101.5" for a point.
std::string addressText(const FtnAddress& address);

// How a file waits for the mailer: normal (.flo), crash (.clo) or hold (.hlo).
enum class Flavour { normal, crash, hold };
std::optional<Flavour> parseFlavour(std::string_view text);

// Where the outbound keeps the flow file and the busy flag of an address, given the outbound
// folder of this board's zone ("/spool/out"): "/spool/out/00010065.flo" beside
// "/spool/out/00010065.bsy"; a point's "/spool/out/00010065.pnt/00000005.flo"; another zone's
// in "/spool/out.015/" (the folder's name with the zone in three hex digits).
struct OutboundPlace {
    std::string zoneFolder;   // the outbound folder of the address's zone
    std::string pointFolder;  // a point's folder in it; empty for a node
    std::string flowFile;     // the flow file
    std::string busyFlag;     // the busy flag beside it
};
OutboundPlace outboundPlace(const std::string& outboundFolder, uint16_t ownZone,
                            const FtnAddress& to, Flavour flavour);

}  // namespace ehoardy::rules
