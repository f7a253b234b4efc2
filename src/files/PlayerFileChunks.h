// The player file's records read a chunk at a time through one small buffer that is kept from
// one step to the next: every byte is read once, nothing is cleared before a read, and no step
// needs memory in proportion to the league.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/Files.h"
#include "rules/PlayerRecord.h"

namespace ehoardy::files {

class PlayerFileChunks {
  public:
    // 54 KB: small enough to stay in the processor's nearer caches while it is looked at.
    static constexpr int recordsPerChunk = 1024;

    // Records 0 to count - 1 of an open player file in order: `visit(first, records, n)` for
    // each chunk, `records` pointing at the 53 bytes of each of its `n` records in turn, the
    // first of them record `first`. A visit that returns false ends the reading. A last
    // record cut short by an outside writer reads as far as it goes, padded with 0.
    template <class Visit>
    void forEach(platform::File& file, int count, Visit&& visit) {
        constexpr size_t chunkBytes = recordsPerChunk * rules::PlayerRecord::bytes;
        if (!buffer_) buffer_ = std::make_unique_for_overwrite<uint8_t[]>(chunkBytes);
        for (int first = 0; first < count; first += recordsPerChunk) {
            int records = std::min(recordsPerChunk, count - first);
            size_t wanted = static_cast<size_t>(records) * rules::PlayerRecord::bytes;
            size_t got =
                file.readInto(int64_t{first} * static_cast<int64_t>(rules::PlayerRecord::bytes),
                              {buffer_.get(), wanted});
            std::memset(buffer_.get() + got, 0, wanted - got);
            if (!visit(first, static_cast<const uint8_t*>(buffer_.get()), records)) return;
        }
    }

  private:
    std::unique_ptr<uint8_t[]> buffer_;
};

}  // namespace ehoardy::files
