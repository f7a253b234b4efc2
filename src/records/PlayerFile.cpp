// The player file's records: look-up, bookings and the ranking.
#include "records/PlayerFile.h"

#include <algorithm>
#include <numeric>

#include "control/ErrorTrap.h"
#include "control/Run.h"
#include "records/DayCounters.h"
#include "shared/Text.h"

namespace ehoardy::records {

platform::File openPlayerFile(control::Run& run) {
    return control::guarded(run, 310, [&] {
        platform::File file = run.files.openRecords(playerFileName);
        double records = static_cast<double>(file.length()) / PlayerRecord::bytes;
        run.playerCount = roundHalfEven16(records);
        return file;
    });
}

std::vector<PlayerRecord> readAllRecords(platform::File& file, int count) {
    std::vector<PlayerRecord> records;
    if (count <= 0) return records;
    // A last record cut short by an outside writer reads as far as it goes, padded with 0.
    auto bytes = file.readUpTo(0, static_cast<size_t>(count) * PlayerRecord::bytes);
    bytes.resize(static_cast<size_t>(count) * PlayerRecord::bytes, 0);
    records.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        records.push_back(
            PlayerRecord::decode(bytes.data() + static_cast<size_t>(i) * PlayerRecord::bytes));
    return records;
}

platform::File findOrAddPlayer(control::Run& run) {
    platform::File file = openPlayerFile(run);
    std::string wanted = trimRight(run.caller.fullName);
    auto records = control::guarded(run, 60, [&] { return readAllRecords(file, run.playerCount); });
    for (size_t i = 0; i < records.size(); ++i) {
        if (trimRight(records[i].name) == wanted) {
            run.callerRecord = records[i];
            run.callerRecordNumber = static_cast<int16_t>(i + 1);
            return file;
        }
    }
    // The count and the record numbers are 16-bit: a full league takes no new player. The
    // caller gets a record to show, with no number and never written.
    if (run.playerCount >= maxPlayers) {
        run.callerRecordNumber = 0;
    } else {
        ++run.playerCount;
        run.callerRecordNumber = run.playerCount;
    }
    PlayerRecord& r = run.callerRecord;
    r.name = fixedWidth(run.caller.fullName, PlayerRecord::nameWidth);
    r.lastDate = std::string(PlayerRecord::dateWidth, ' ');
    r.monthScore = 0;
    r.daysMask = 0;
    r.daysPlayed = 0;
    r.wonLost = 0;
    return file;
}

void writePlayerInto(control::Run& run, platform::File& file) {
    auto bytes = run.callerRecord.encode();
    file.writeAt(static_cast<int64_t>(run.callerRecordNumber - 1) * PlayerRecord::bytes,
                 std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void writePlayer(control::Run& run, int section) {
    control::guarded(run, section, [&] {
        platform::File file = run.files.openRecords(playerFileName);
        writePlayerInto(run, file);
    });
}

void recordWin(control::Run& run, int32_t playerScore, int section) {
    run.callerRecord.wonLost += 512;
    run.callerRecord.monthScore += 10 * playerScore - 95000;
    showDayCounters(run);
    writePlayer(run, section);
}

void recordLoss(control::Run& run, int32_t computerScore, int section) {
    // The losses fill the low 9 bits: a 512th loss would carry into the wins, so the count
    // stops at 511.
    if (run.callerRecord.losses() < 511) run.callerRecord.wonLost += 1;
    run.callerRecord.monthScore += 47500 - 5 * computerScore;
    if (run.callerRecord.monthScore < 0) run.callerRecord.monthScore = 0;
    showDayCounters(run);
    writePlayer(run, section);
}

void recordForfeit(control::Run& run, bool penalised, int section) {
    ++run.callerRecord.gamesToday;
    if (!penalised) return;
    run.callerRecord.monthScore -= 10000;
    if (run.callerRecord.monthScore < 0) run.callerRecord.monthScore = 0;
    showDayCounters(run);
    writePlayer(run, section);
}

void loadRanking(control::Run& run) {
    std::vector<PlayerRecord> records;
    {
        platform::File file = openPlayerFile(run);
        records = control::guarded(run, 370, [&] { return readAllRecords(file, run.playerCount); });
    }
    Ranking& ranking = run.ranking;
    ranking.resize(run.playerCount);
    std::vector<size_t> order(records.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return records[a].monthScore > records[b].monthScore;
    });
    for (size_t rank = 0; rank < order.size(); ++rank) {
        const PlayerRecord& r = records[order[rank]];
        ranking.names[rank + 1] = r.name;
        ranking.scores[rank + 1] = r.monthScore;
        ranking.dates[rank + 1] = r.lastDate;
        ranking.wonLost[rank + 1] = r.wonLost;
    }
}

}  // namespace ehoardy::records
