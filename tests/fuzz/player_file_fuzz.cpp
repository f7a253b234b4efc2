// Fuzz target of the player file "hoplayer.dta": whatever its bytes, the ranking is the records
// sorted by score (stable), with one ranking kept through three loads as a run keeps it; every
// record reads back the same, is found by its name and takes a game's bookings; the bulletins
// of the ranking keep their shape.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "BulletinCheck.h"
#include "FuzzChecks.h"
#include "rules/Bookings.h"
#include "rules/Bulletin.h"
#include "rules/DayCounters.h"
#include "rules/HallOfFame.h"
#include "rules/PlayerRecord.h"
#include "rules/Ranking.h"
#include "rules/Standings.h"

namespace {

using namespace ehoardy;
using ehoardy::fuzz::check;
using rules::PlayerRecord;

// The records as the player file's reading gives them: as many as the file's length numbers,
// a last record cut short padded with zeros.
std::vector<uint8_t> recordsOf(const uint8_t* data, size_t size, int& count) {
    count = rules::playerCountOf(static_cast<int64_t>(size));
    std::vector<uint8_t> records(static_cast<size_t>(count) * PlayerRecord::bytes, 0);
    std::copy_n(data, std::min(size, records.size()), records.begin());
    return records;
}

const uint8_t* recordAt(const std::vector<uint8_t>& records, int index) {
    return records.data() + static_cast<size_t>(index) * PlayerRecord::bytes;
}

// Loads the ranking as the player file's step does and checks it against a stable sort of the
// record numbers by score, highest first.
void loadAndCheckRanking(rules::Ranking& ranking, const std::vector<uint8_t>& records, int count) {
    ranking.sizeForRecords(count);
    for (int i = 0; i < count; ++i)
        ranking.put(i, recordAt(records, i));
    ranking.sortByScore(count);

    check(ranking.size() == std::max(count, 1), "the ranking's size");
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return PlayerRecord::int32At(recordAt(records, a), PlayerRecord::scoreAt) >
               PlayerRecord::int32At(recordAt(records, b), PlayerRecord::scoreAt);
    });
    for (int rank = 1; rank <= count; ++rank) {
        const uint8_t* record = recordAt(records, order[static_cast<size_t>(rank - 1)]);
        const rules::Ranking::Entry& entry = ranking[rank];
        const char* text = reinterpret_cast<const char*>(record);
        check(entry.name == std::string_view(text + PlayerRecord::nameAt, PlayerRecord::nameWidth),
              "a rank's name is not its record's");
        check(entry.date == std::string_view(text + PlayerRecord::dateAt, PlayerRecord::dateWidth),
              "a rank's date is not its record's");
        check(entry.score == PlayerRecord::int32At(record, PlayerRecord::scoreAt),
              "the ranking is not the records sorted by score, equal scores in record order");
        check(entry.wonLost == PlayerRecord::int32At(record, PlayerRecord::wonLostAt),
              "a rank's games are not its record's");
    }
    if (count == 0)
        check(ranking[1].name.size() == 0 && ranking[1].score == 0, "an empty ranking's entry");
}

void checkRecords(const std::vector<uint8_t>& records, int count) {
    for (int i = 0; i < count; ++i) {
        const uint8_t* bytes = recordAt(records, i);
        PlayerRecord record = PlayerRecord::decode(bytes);
        auto written = record.encode();
        check(std::memcmp(written.data(), bytes, PlayerRecord::bytes) == 0,
              "a record written back does not read back the same");
        int found = rules::findRecordByName(records.data(), count, record.name);
        check(found >= 0 && found <= i &&
                  std::memcmp(recordAt(records, found), bytes, PlayerRecord::nameWidth) == 0,
              "a record's name does not find the first record of that name");

        // The games of a day booked on the record as the file gave it.
        const std::string today = "06-15-2025";
        bool newDay = record.lastDate != today;
        rules::newDayReset(record, today);
        check(!newDay || (rules::dayPlayed(record, 15) && record.gamesToday == 0),
              "a new day that does not count today as played with no game yet");
        rules::recordWin(record, 10450);
        rules::recordLoss(record, 10200);
        rules::recordForfeit(record, true);
        check(record.monthScore >= 0, "a booking left a negative score");
        rules::MakeUpChoice choice = rules::judgeMakeUpDay(record, "3", 15);
        if (choice.refusal == nullptr) rules::bookMakeUpDay(record, choice.day);
        auto booked = record.encode();
        PlayerRecord again = PlayerRecord::decode(booked.data());
        check(again.monthScore == record.monthScore && again.wonLost == record.wonLost &&
                  again.daysMask == record.daysMask && again.gamesToday == record.gamesToday,
              "a booked record does not read back the same");
    }
}

// The champion the month check would archive, as the hall of fame gives it back.
rules::HallOfFameEntry championReadBack(const rules::Ranking& ranking) {
    rules::HallOfFameEntries read =
        rules::parseEntries(rules::entryLine(rules::championEntry(6, ranking)));
    check(read.entries.size() == 1 && !read.cutShort, "the champion's entry does not read back");
    return read.entries[0];
}

void checkBulletins(const rules::Ranking& ranking, int count) {
    rules::HallOfFameEntry champion = championReadBack(ranking);
    for (int emulation : {1, 2})
        fuzz::checkBulletin(rules::bulletinText(ranking, count, champion, emulation), emulation,
                            std::min(count, 10));
    for (int rank = 1; rank <= count; ++rank) {
        rules::standingsFirstPiece(ranking, rank);
        rules::standingsSecondPiece(ranking, rank);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int count = 0;
    std::vector<uint8_t> records = recordsOf(data, size, count);
    checkRecords(records, count);

    // One ranking through the loads of a run: the month's file, the file after a game start
    // added a player, and the file again.
    rules::Ranking ranking;
    loadAndCheckRanking(ranking, records, count);
    checkBulletins(ranking, count);
    PlayerRecord added;
    rules::startNewRecord(added, "A New Player");
    auto addedBytes = added.encode();
    std::vector<uint8_t> grown = records;
    grown.insert(grown.end(), addedBytes.begin(), addedBytes.end());
    loadAndCheckRanking(ranking, grown, count + 1);
    loadAndCheckRanking(ranking, records, count);
    return 0;
}
