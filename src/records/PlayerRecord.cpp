// The record's byte layout: texts padded with blanks, integers little-endian.
#include "records/PlayerRecord.h"

#include "shared/Text.h"

namespace ehoardy::records {

namespace {

void put(std::array<uint8_t, PlayerRecord::bytes>& out, size_t at, int64_t value, int width) {
    auto bits = static_cast<uint64_t>(value);
    for (int i = 0; i < width; ++i)
        out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(bits >> (8 * i));
}

int32_t get32(const uint8_t* in) {
    return static_cast<int32_t>(static_cast<uint32_t>(in[0]) | (static_cast<uint32_t>(in[1]) << 8) |
                                (static_cast<uint32_t>(in[2]) << 16) |
                                (static_cast<uint32_t>(in[3]) << 24));
}

int16_t get16(const uint8_t* in) {
    return static_cast<int16_t>(static_cast<uint16_t>(in[0] | (in[1] << 8)));
}

}  // namespace

std::array<uint8_t, PlayerRecord::bytes> PlayerRecord::encode() const {
    std::array<uint8_t, bytes> out{};
    std::string fixedName = fixedWidth(name, nameWidth);
    std::string fixedDate = fixedWidth(lastDate, dateWidth);
    for (size_t i = 0; i < nameWidth; ++i)
        out[i] = static_cast<uint8_t>(fixedName[i]);
    for (size_t i = 0; i < dateWidth; ++i)
        out[25 + i] = static_cast<uint8_t>(fixedDate[i]);
    put(out, 35, monthScore, 4);
    put(out, 39, daysMask, 4);
    put(out, 43, daysPlayed, 2);
    put(out, 45, gamesToday, 2);
    put(out, 47, makeUpsToday, 2);
    put(out, 49, wonLost, 4);
    return out;
}

PlayerRecord PlayerRecord::decode(const uint8_t* record) {
    PlayerRecord r;
    r.name.assign(reinterpret_cast<const char*>(record), nameWidth);
    r.lastDate.assign(reinterpret_cast<const char*>(record + 25), dateWidth);
    r.monthScore = get32(record + 35);
    r.daysMask = get32(record + 39);
    r.daysPlayed = get16(record + 43);
    r.gamesToday = get16(record + 45);
    r.makeUpsToday = get16(record + 47);
    r.wonLost = get32(record + 49);
    return r;
}

}  // namespace ehoardy::records
