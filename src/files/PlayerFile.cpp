// The player file's records: look-up, writes and the ranking.
#include "files/PlayerFile.h"

#include "shared/Text.h"

namespace ehoardy::files {

using rules::PlayerRecord;

platform::File PlayerFile::open(rules::League& league) {
    return folder_.guarded(Section::playerFileOpen, [&] {
        platform::File file = folder_.files.openRecords(playerFileName);
        league.playerCount = rules::playerCountOf(file.length());
        return file;
    });
}

platform::File PlayerFile::findOrAdd(const std::string& fullName, rules::League& league) {
    platform::File file = open(league);
    // Two 25-character fields are equal once their trailing blanks are removed exactly when
    // they are equal as bytes, so the caller's name is padded once and every record compared
    // in place. A name longer than the field matches no record.
    std::string wanted = trimRight(fullName);
    if (wanted.size() <= PlayerRecord::nameWidth) {
        std::string key = fixedWidth(wanted, PlayerRecord::nameWidth);
        int found = folder_.guarded(Section::playerLookUp, [&] {
            int number = 0;
            chunks_.forEach(
                file, league.playerCount, [&](int first, const uint8_t* records, int count) {
                    int at = rules::findRecordByName(records, count, key);
                    if (at < 0) return true;
                    league.callerRecord = PlayerRecord::decode(records + static_cast<size_t>(at) *
                                                                             PlayerRecord::bytes);
                    number = first + at + 1;
                    return false;
                });
            return number;
        });
        if (found > 0) {
            league.callerRecordNumber = static_cast<int16_t>(found);
            return file;
        }
    }
    // The count and the record numbers are 16-bit: a full league takes no new player. The
    // caller gets a record to show, with no number and never written.
    if (league.playerCount >= maxPlayers) {
        league.callerRecordNumber = 0;
    } else {
        ++league.playerCount;
        league.callerRecordNumber = league.playerCount;
    }
    rules::startNewRecord(league.callerRecord, fullName);
    return file;
}

void PlayerFile::writeInto(platform::File& file, const rules::League& league) {
    auto bytes = league.callerRecord.encode();
    file.writeAt(static_cast<int64_t>(league.callerRecordNumber - 1) * PlayerRecord::bytes,
                 std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void PlayerFile::write(const rules::League& league, Section section) {
    folder_.guarded(section, [&] {
        platform::File file = folder_.files.openRecords(playerFileName);
        writeInto(file, league);
    });
}

void PlayerFile::loadRanking(rules::League& league) {
    rules::Ranking& ranking = league.ranking;
    bool read = false;
    {
        platform::File file = open(league);
        ranking.sizeForRecords(league.playerCount);
        read = folder_.guarded(Section::ranking, [&] {
            chunks_.forEach(
                file, league.playerCount, [&](int first, const uint8_t* records, int count) {
                    for (int i = 0; i < count; ++i)
                        ranking.put(first + i,
                                    records + static_cast<size_t>(i) * PlayerRecord::bytes);
                    return true;
                });
            return true;
        });
    }
    // A read that was skipped ranks nobody.
    if (!read) ranking.resize(league.playerCount);
    ranking.sortByScore(read ? league.playerCount : 0);
}

}  // namespace ehoardy::files
