// Sizing the ranking tables, filling them from the player file's records and sorting them.
#include "rules/Ranking.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ehoardy::rules {

uint32_t scoreSortKey(int32_t score) {
    // All bits flipped but the sign's.
    return static_cast<uint32_t>(score) ^ 0x7FFFFFFFu;
}

void orderByKey(std::span<const uint32_t> keys, std::vector<uint32_t>& order,
                std::vector<uint32_t>& spare) {
    const size_t n = keys.size();
    order.resize(n);
    spare.resize(n);
    if (n == 0) return;

    // 11 bits of the key a pass from the lowest. A pass in which every key has the same digit
    // (the high bits of ordinary scores) is left out.
    constexpr int digitBits = 11;
    constexpr int passes = 3;
    constexpr uint32_t digitMask = (1u << digitBits) - 1;
    auto digit = [&](uint32_t index, int pass) {
        return (keys[index] >> (digitBits * pass)) & digitMask;
    };
    std::array<std::array<uint32_t, digitMask + 1>, passes> counts{};
    for (uint32_t i = 0; i < n; ++i) {
        order[i] = i;
        for (int pass = 0; pass < passes; ++pass)
            ++counts[static_cast<size_t>(pass)][digit(i, pass)];
    }
    for (int pass = 0; pass < passes; ++pass) {
        auto& count = counts[static_cast<size_t>(pass)];
        if (count[digit(0, pass)] == n) continue;
        uint32_t next = 0;
        for (uint32_t& c : count)
            next += std::exchange(c, next);
        for (uint32_t index : order)
            spare[count[digit(index, pass)]++] = index;
        order.swap(spare);
    }
}

void Ranking::resize(int count) {
    size_t size = static_cast<size_t>(count < 1 ? 1 : count) + 1;
    // A game start adds at most one player and sizes the table again: room for that one
    // keeps it from moving to fresh memory then.
    if (entries.capacity() < size) entries.reserve(size + 1);
    entries.assign(size, Entry{});
}

void Ranking::sizeForRecords(int count) {
    if (count < 1 || size() != count) resize(count);
    keys_.resize(static_cast<size_t>(std::max(count, 0)));
}

void Ranking::put(int recordIndex, const uint8_t* record) {
    Entry& entry = entries[static_cast<size_t>(recordIndex) + 1];
    const char* text = reinterpret_cast<const char*>(record);
    entry.name.assign({text + PlayerRecord::nameAt, PlayerRecord::nameWidth});
    entry.date.assign({text + PlayerRecord::dateAt, PlayerRecord::dateWidth});
    entry.daysPlayed = PlayerRecord::int16At(record, PlayerRecord::daysPlayedAt);
    entry.score = PlayerRecord::int32At(record, PlayerRecord::scoreAt);
    entry.wonLost = PlayerRecord::int32At(record, PlayerRecord::wonLostAt);
    keys_[static_cast<size_t>(recordIndex)] = scoreSortKey(entry.score);
}

void Ranking::sortByScore(int records) {
    if (records <= 1) return;
    auto n = static_cast<size_t>(records);
    orderByKey({keys_.data(), n}, order_, spareOrder_);

    // Each rank takes the entry of the record its order names, moved along the cycles of the
    // order in place; a rank done is marked by naming itself. The entries a few moves ahead
    // are fetched early, so that their loads from memory overlap rather than queue.
    constexpr int movesAhead = 8;
    for (uint32_t start = 0; start < n; ++start) {
        if (order_[start] == start) continue;
        Entry first = entries[start + 1];
        uint32_t ahead = start;
        for (int i = 0; i < movesAhead; ++i)
            ahead = order_[ahead];
        uint32_t to = start;
        for (;;) {
            __builtin_prefetch(&entries[ahead + 1]);
            ahead = order_[ahead];
            uint32_t from = std::exchange(order_[to], to);
            if (from == start) break;
            entries[to + 1] = entries[from + 1];
            to = from;
        }
        entries[to + 1] = first;
    }
}

}  // namespace ehoardy::rules
