// The player file's records: look-up, bookings and the ranking.
#include "records/PlayerFile.h"

#include "control/ErrorTrap.h"
#include "control/Run.h"
#include "game/GameBoard.h"
#include "rules/Bookings.h"
#include "shared/Text.h"

namespace ehoardy::records {

platform::File openPlayerFile(control::Run& run) {
    return control::guarded(run, 310, [&] {
        platform::File file = run.files.openRecords(playerFileName);
        run.league.playerCount = rules::playerCountOf(file.length());
        return file;
    });
}

platform::File findOrAddPlayer(control::Run& run) {
    platform::File file = openPlayerFile(run);
    // Two 25-character fields are equal once their trailing blanks are removed exactly when
    // they are equal as bytes, so the caller's name is padded once and every record compared
    // in place. A name longer than the field matches no record.
    std::string wanted = trimRight(run.caller.info.fullName);
    if (wanted.size() <= rules::PlayerRecord::nameWidth) {
        std::string key = fixedWidth(wanted, rules::PlayerRecord::nameWidth);
        int found = control::guarded(run, 60, [&] {
            int number = 0;
            run.playerFileChunks.forEach(
                file, run.league.playerCount, [&](int first, const uint8_t* records, int count) {
                    int at = rules::findRecordByName(records, count, key);
                    if (at < 0) return true;
                    run.league.callerRecord = rules::PlayerRecord::decode(
                        records + static_cast<size_t>(at) * rules::PlayerRecord::bytes);
                    number = first + at + 1;
                    return false;
                });
            return number;
        });
        if (found > 0) {
            run.league.callerRecordNumber = static_cast<int16_t>(found);
            return file;
        }
    }
    // The count and the record numbers are 16-bit: a full league takes no new player. The
    // caller gets a record to show, with no number and never written.
    if (run.league.playerCount >= maxPlayers) {
        run.league.callerRecordNumber = 0;
    } else {
        ++run.league.playerCount;
        run.league.callerRecordNumber = run.league.playerCount;
    }
    rules::startNewRecord(run.league.callerRecord, run.caller.info.fullName);
    return file;
}

void writePlayerInto(control::Run& run, platform::File& file) {
    auto bytes = run.league.callerRecord.encode();
    file.writeAt(
        static_cast<int64_t>(run.league.callerRecordNumber - 1) * rules::PlayerRecord::bytes,
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void writePlayer(control::Run& run, int section) {
    control::guarded(run, section, [&] {
        platform::File file = run.files.openRecords(playerFileName);
        writePlayerInto(run, file);
    });
}

void recordWin(control::Run& run, int32_t playerScore, int section) {
    rules::recordWin(run.league.callerRecord, playerScore);
    game::showDayCounters(run);
    writePlayer(run, section);
}

void recordLoss(control::Run& run, int32_t computerScore, int section) {
    rules::recordLoss(run.league.callerRecord, computerScore);
    game::showDayCounters(run);
    writePlayer(run, section);
}

void recordForfeit(control::Run& run, bool penalised, int section) {
    if (!rules::recordForfeit(run.league.callerRecord, penalised)) return;
    game::showDayCounters(run);
    writePlayer(run, section);
}

void loadRanking(control::Run& run) {
    rules::Ranking& ranking = run.league.ranking;
    bool read = false;
    {
        platform::File file = openPlayerFile(run);
        ranking.sizeForRecords(run.league.playerCount);
        read = control::guarded(run, 370, [&] {
            run.playerFileChunks.forEach(
                file, run.league.playerCount, [&](int first, const uint8_t* records, int count) {
                    for (int i = 0; i < count; ++i)
                        ranking.put(first + i,
                                    records + static_cast<size_t>(i) * rules::PlayerRecord::bytes);
                    return true;
                });
            return true;
        });
    }
    // A read that was skipped ranks nobody.
    if (!read) ranking.resize(run.league.playerCount);
    ranking.sortByScore(read ? run.league.playerCount : 0);
}

}  // namespace ehoardy::records
