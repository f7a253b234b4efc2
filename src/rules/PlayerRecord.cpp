// The record's byte layout: texts padded with blanks, integers little-endian.
#include "rules/PlayerRecord.h"

#include <cstring>

#include "shared/Text.h"

namespace ehoardy::rules {

namespace {

void put(std::array<uint8_t, PlayerRecord::bytes>& out, size_t at, int64_t value, int width) {
    auto bits = static_cast<uint64_t>(value);
    for (int i = 0; i < width; ++i)
        out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(bits >> (8 * i));
}

}  // namespace

std::array<uint8_t, PlayerRecord::bytes> PlayerRecord::encode() const {
    std::array<uint8_t, bytes> out{};
    std::string fixedName = fixedWidth(name, nameWidth);
    std::string fixedDate = fixedWidth(lastDate, dateWidth);
    for (size_t i = 0; i < nameWidth; ++i)
        out[nameAt + i] = static_cast<uint8_t>(fixedName[i]);
    for (size_t i = 0; i < dateWidth; ++i)
        out[dateAt + i] = static_cast<uint8_t>(fixedDate[i]);
    put(out, scoreAt, monthScore, 4);
    put(out, daysMaskAt, daysMask, 4);
    put(out, daysPlayedAt, daysPlayed, 2);
    put(out, gamesTodayAt, gamesToday, 2);
    put(out, makeUpsTodayAt, makeUpsToday, 2);
    put(out, wonLostAt, wonLost, 4);
    return out;
}

PlayerRecord PlayerRecord::decode(const uint8_t* record) {
    PlayerRecord r;
    r.name.assign(reinterpret_cast<const char*>(record + nameAt), nameWidth);
    r.lastDate.assign(reinterpret_cast<const char*>(record + dateAt), dateWidth);
    r.monthScore = int32At(record, scoreAt);
    r.daysMask = int32At(record, daysMaskAt);
    r.daysPlayed = int16At(record, daysPlayedAt);
    r.gamesToday = int16At(record, gamesTodayAt);
    r.makeUpsToday = int16At(record, makeUpsTodayAt);
    r.wonLost = int32At(record, wonLostAt);
    return r;
}

int32_t PlayerRecord::int32At(const uint8_t* record, size_t at) {
    const uint8_t* in = record + at;
    return static_cast<int32_t>(static_cast<uint32_t>(in[0]) | (static_cast<uint32_t>(in[1]) << 8) |
                                (static_cast<uint32_t>(in[2]) << 16) |
                                (static_cast<uint32_t>(in[3]) << 24));
}

int16_t PlayerRecord::int16At(const uint8_t* record, size_t at) {
    const uint8_t* in = record + at;
    return static_cast<int16_t>(static_cast<uint16_t>(in[0] | (in[1] << 8)));
}

int16_t playerCountOf(int64_t fileBytes) {
    return roundHalfEven16(static_cast<double>(fileBytes) / PlayerRecord::bytes);
}

int findRecordByName(const uint8_t* records, int count, std::string_view nameKey) {
    for (int i = 0; i < count; ++i) {
        const uint8_t* record = records + static_cast<size_t>(i) * PlayerRecord::bytes;
        if (std::memcmp(record + PlayerRecord::nameAt, nameKey.data(), nameKey.size()) == 0)
            return i;
    }
    return -1;
}

void startNewRecord(PlayerRecord& record, std::string_view fullName) {
    record.name = fixedWidth(fullName, PlayerRecord::nameWidth);
    record.lastDate = std::string(PlayerRecord::dateWidth, ' ');
    record.monthScore = 0;
    record.daysMask = 0;
    record.daysPlayed = 0;
    record.wonLost = 0;
}

}  // namespace ehoardy::rules
