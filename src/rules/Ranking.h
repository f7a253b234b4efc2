// The month's players ranked by score: one entry a rank from 1, holding the name, score, date,
// days played and games of the player at that rank.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "rules/FixedText.h"
#include "rules/PlayerRecord.h"

namespace ehoardy::rules {

class Ranking {
  public:
    struct Entry {
        FixedText<PlayerRecord::nameWidth> name;  // 25 characters, trailing blanks kept
        FixedText<PlayerRecord::dateWidth> date;
        // In the room the texts leave before the numbers: the entry stays 48 bytes.
        int16_t daysPlayed = 0;
        int32_t score = 0;
        int32_t wonLost = 0;
    };

    // Index 0 unused; 1 .. size. Entries of a table just sized are empty (empty texts, 0).
    std::vector<Entry> entries = std::vector<Entry>(2);

    int size() const { return static_cast<int>(entries.size()) - 1; }
    const Entry& operator[](int rank) const { return entries[static_cast<size_t>(rank)]; }
    // Sized 1 .. count (1 .. 1 when count is 0); the contents are discarded.
    void resize(int count);

    // Filling from the player file: sized 1 .. count, keeping the contents when the size is
    // already right (every record then overwrites its entry); each record put at its record
    // number; then the whole sorted, highest score first and equal scores in record order.
    void sizeForRecords(int count);
    void put(int recordIndex, const uint8_t* record);
    void sortByScore(int records);

  private:
    // Each record's score as a sort key, close together where the sort looks them up; the
    // record index of each rank as the sort makes it, and the spare table it moves them
    // through. Kept so that no sort allocates them again.
    std::vector<uint32_t> keys_;
    std::vector<uint32_t> order_;
    std::vector<uint32_t> spareOrder_;
};
static_assert(sizeof(Ranking::Entry) == 48);

// A score as an unsigned key that orders the highest score first.
uint32_t scoreSortKey(int32_t score);
// `order` made the indices of `keys` in the keys' order, equal keys in index order, moved
// through `spare`: a stable radix sort, whose cost grows with the number of keys alone. The
// ranking's sort and the league's table both order their players by it.
void orderByKey(std::span<const uint32_t> keys, std::vector<uint32_t>& order,
                std::vector<uint32_t>& spare);

}  // namespace ehoardy::rules
