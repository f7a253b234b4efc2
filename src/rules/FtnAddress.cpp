// Addresses read and written, and their places in the outbound.
#include "rules/FtnAddress.h"

#include <cstdio>

namespace ehoardy::rules {

namespace {

// A decimal number of 1 to 5 digits below 65536 at the start of `text`, taken off it.
std::optional<uint16_t> takeNumber(std::string_view& text) {
    size_t digits = 0;
    uint32_t value = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
        value = value * 10 + static_cast<uint32_t>(text[digits] - '0');
        if (++digits > 5 || value > 65535) return std::nullopt;
    }
    if (digits == 0) return std::nullopt;
    text.remove_prefix(digits);
    return static_cast<uint16_t>(value);
}

bool takeMark(std::string_view& text, char mark) {
    if (text.empty() || text.front() != mark) return false;
    text.remove_prefix(1);
    return true;
}

std::string hex(unsigned value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*x", digits, value);
    return text;
}

}  // namespace

std::optional<FtnAddress> parseFtnAddress(std::string_view text) {
    auto zone = takeNumber(text);
    if (!zone || !takeMark(text, ':')) return std::nullopt;
    auto net = takeNumber(text);
    if (!net || !takeMark(text, '/')) return std::nullopt;
    auto node = takeNumber(text);
    if (!node) return std::nullopt;
    std::optional<uint16_t> point = 0;
    if (takeMark(text, '.')) point = takeNumber(text);
    if (!point || !text.empty() || *zone == 0 || *net == 0) return std::nullopt;
    return FtnAddress{*zone, *net, *node, *point};
}

std::string addressText(const FtnAddress& address) {
    std::string text = std::to_string(address.zone) + ":" + std::to_string(address.net) + "/" +
                       std::to_string(address.node);
    if (address.point != 0) text += "." + std::to_string(address.point);
    return text;
}

std::optional<Flavour> parseFlavour(std::string_view text) {
    if (text == "normal") return Flavour::normal;
    if (text == "crash") return Flavour::crash;
    if (text == "hold") return Flavour::hold;
    return std::nullopt;
}

OutboundPlace outboundPlace(const std::string& outboundFolder, uint16_t ownZone,
                            const FtnAddress& to, Flavour flavour) {
    OutboundPlace place;
    place.zoneFolder = outboundFolder;
    while (place.zoneFolder.size() > 1 && place.zoneFolder.back() == '/')
        place.zoneFolder.pop_back();
    if (to.zone != ownZone) place.zoneFolder += "." + hex(to.zone, 3);
    std::string node = hex(to.net, 4) + hex(to.node, 4);
    std::string folder = place.zoneFolder;
    std::string base = node;
    if (to.point != 0) {
        place.pointFolder = folder + "/" + node + ".pnt";
        folder = place.pointFolder;
        base = hex(0, 4) + hex(to.point, 4);
    }
    const char* extension = flavour == Flavour::crash  ? ".clo"
                            : flavour == Flavour::hold ? ".hlo"
                                                       : ".flo";
    place.flowFile = folder + "/" + base + extension;
    place.busyFlag = folder + "/" + base + ".bsy";
    return place;
}

}  // namespace ehoardy::rules
