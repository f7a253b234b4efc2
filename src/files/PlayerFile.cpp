// The player file's records: look-up, writes and the ranking.
#include "files/PlayerFile.h"

#include <algorithm>
#include <cstring>

#include "files/LeagueLock.h"
#include "rules/Bookings.h"
#include "rules/DayCounters.h"
#include "shared/Text.h"

namespace ehoardy::files {

using rules::PlayerRecord;

namespace {

// Record numbers start at 1: record 1 lies at byte 0 and record 3 at 2 * 53 = 106. Number 0, the
// caller without a record, would give -53, so it must be turned away before this is called.
int64_t offsetOf(int number) {
    return static_cast<int64_t>(number - 1) * static_cast<int64_t>(PlayerRecord::bytes);
}

}  // namespace

platform::File PlayerFile::open(rules::League& league) {
    return folder_.guarded(Section::playerFileOpen, [&] {
        platform::File file = folder_.files.openRecords(playerFileName, platform::Links::refuse);
        // Counted anew at each opening, so that records another node has added since are seen.
        league.playerCount = rules::playerCountOf(file.length());
        return file;
    });
}

void PlayerFile::count(rules::League& league) {
    // Opening does all the work: it makes a missing file and sets the count, so the file can be
    // closed at once.
    underLeagueLock(folder_, Section::playerFileOpen, [&] { open(league).close(); });
}

int PlayerFile::findByName(platform::File& file, int count, const std::string& key,
                           PlayerRecord& record) {
    int number = 0;
    chunks_.forEach(file, count, [&](int first, const uint8_t* records, int n) {
        // `first` is the number of records before this chunk and `at` the place within it, both
        // from 0: a match at 4 in a chunk that starts at 100 is record 105. Returning true asks
        // for the next chunk, false ends the search.
        int at = rules::findRecordByName(records, n, key);
        if (at < 0) return true;
        record = PlayerRecord::decode(records + static_cast<size_t>(at) * PlayerRecord::bytes);
        number = first + at + 1;
        return false;
    });
    return number;
}

platform::File PlayerFile::findOrAdd(const std::string& fullName, rules::League& league) {
    platform::File file = open(league);
    // What was held for an earlier caller must not serve as the base of this one's merge; a new
    // caller has no base until the first write.
    inFile_.reset();
    // Two 25-character fields are equal once their trailing blanks are removed exactly when
    // they are equal as bytes, so the caller's name is padded once and every record compared
    // in place. A name longer than the field matches no record.
    std::string wanted = trimRight(fullName);
    if (wanted.size() <= PlayerRecord::nameWidth) {
        std::string key = fixedWidth(wanted, PlayerRecord::nameWidth);
        int found = folder_.guarded(Section::playerLookUp, [&] {
            return findByName(file, league.playerCount, key, league.callerRecord);
        });
        if (found > 0) {
            league.callerRecordNumber = static_cast<int16_t>(found);
            // The record as found, before the day's reset touches it.
            inFile_ = league.callerRecord;
            return file;
        }
    }
    // The count and the record numbers are 16-bit: a full league takes no new player. The
    // caller gets a record to show, with no number and never written.
    if (league.playerCount >= maxPlayers) {
        league.callerRecordNumber = 0;
    } else {
        // Only the count in memory grows here; the file grows when the record is written. With 41
        // players the new one is number 42, at byte 41 * 53 = 2173.
        ++league.playerCount;
        league.callerRecordNumber = league.playerCount;
    }
    rules::startNewRecord(league.callerRecord, fullName);
    return file;
}

// Needs a number of 1 or more, which `startToday` and `writeCaller` see to. Afterwards `inFile_`
// is what the file holds, the base for the next merge.
void PlayerFile::writeInto(platform::File& file, const rules::League& league) {
    auto bytes = league.callerRecord.encode();
    file.writeAt(offsetOf(league.callerRecordNumber),
                 std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    inFile_ = league.callerRecord;
}

void PlayerFile::startToday(const std::string& fullName, const std::string& today,
                            rules::League& league) {
    // Finding and writing are one step under the lock; otherwise two nodes could each give the
    // same new number to a different caller.
    underLeagueLock(folder_, Section::playerLookUp, [&] {
        platform::File file = findOrAdd(fullName, league);
        if (league.callerRecordNumber == 0) return;
        rules::newDayReset(league.callerRecord, today);
        folder_.guarded(Section::playerLookUp, [&] { writeInto(file, league); });
    });
}

void PlayerFile::writeCaller(rules::League& league, Section section) {
    if (league.callerRecordNumber == 0) return;
    underLeagueLock(folder_, section, [&] {
        folder_.guarded(section, [&] {
            platform::File file =
                folder_.files.openRecords(playerFileName, platform::Links::refuse);
            // The count as the file is now, not the one from the game's start: after a rollover
            // the caller's number may lie beyond the end.
            int count = rules::playerCountOf(file.length());
            const std::string& key = league.callerRecord.name;
            PlayerRecord now;
            int number = 0;
            // Records keep their places within a month: the caller's is where it was, unless
            // the month has changed since.
            if (league.callerRecordNumber <= count) {
                uint8_t bytes[PlayerRecord::bytes] = {};
                file.readInto(offsetOf(league.callerRecordNumber), bytes);
                // The name is the record's first field, compared as bytes with its padding, so the
                // caller's name must be filled out to the field's width. A different name here
                // means the place now belongs to another player.
                if (std::memcmp(bytes, key.data(), PlayerRecord::nameWidth) == 0) {
                    now = PlayerRecord::decode(bytes);
                    number = league.callerRecordNumber;
                }
            }
            // The whole file is searched only when the caller is not at the old number.
            if (number == 0) number = findByName(file, count, key, now);
            if (number == 0) {
                // A new month's file that does not hold the caller yet, and cannot take more.
                if (count >= maxPlayers) return;
                number = count + 1;
                rules::startNewRecord(now, key);
                now.gamesToday = 0;
                now.makeUpsToday = 0;
            }
            PlayerRecord mine = league.callerRecord;
            // Three records meet here: the file's now, the one this run last saw there, and the
            // caller's with this run's changes. Without the middle one the changes cannot be told
            // apart, and the caller's record is written as it is.
            league.callerRecord = inFile_ ? rules::mergeBookings(now, *inFile_, mine) : mine;
            // The caller may have moved, so the number found is kept for the next write.
            league.callerRecordNumber = static_cast<int16_t>(number);
            // Record 12 of 40 leaves the count at 40; a new record 41 raises it to 41.
            league.playerCount = static_cast<int16_t>(std::max(count, number));
            writeInto(file, league);
        });
    });
}

bool PlayerFile::readRanking(rules::League& league) {
    platform::File file = open(league);
    return rankRecords(file, league);
}

bool PlayerFile::rankRecords(platform::File& file, rules::League& league) {
    rules::Ranking& ranking = league.ranking;
    // The tables must have room for all the records before the first `put`.
    ranking.sizeForRecords(league.playerCount);
    return folder_.guarded(Section::ranking, [&] {
        chunks_.forEach(
            file, league.playerCount, [&](int first, const uint8_t* records, int count) {
                for (int i = 0; i < count; ++i)
                    ranking.put(first + i, records + static_cast<size_t>(i) * PlayerRecord::bytes);
                return true;
            });
        // Tells `sortRanking` that the records have all been put in.
        return true;
    });
}

void PlayerFile::sortRanking(rules::League& league, bool read) {
    // A read that was skipped ranks nobody.
    if (!read) league.ranking.resize(league.playerCount);
    league.ranking.sortByScore(read ? league.playerCount : 0);
}

void PlayerFile::loadRanking(rules::League& league) {
    // Only the reading needs the lock. The sorting works in memory and comes after it is let go,
    // so other nodes do not wait for it.
    bool read = underLeagueLock(folder_, Section::ranking, [&] { return readRanking(league); });
    sortRanking(league, read);
}

// Takes no lock itself, since the lock is never taken twice; the caller must hold it for the
// reading.
void PlayerFile::rankHeld(rules::League& league) {
    sortRanking(league, readRanking(league));
}

void PlayerFile::loadRankingReadOnly(rules::League& league) {
    underLeagueLock(folder_, Section::ranking, [&] { rankHeldReadOnly(league); });
}

void PlayerFile::rankHeldReadOnly(rules::League& league) {
    bool read = [&] {
        // Set before the file is looked for, so that a missing file leaves 0 and not the count of
        // an earlier reading.
        league.playerCount = 0;
        if (!platform::Files::nameTaken(playerFileName)) return false;
        platform::File file = folder_.guarded(Section::ranking, [&] {
            platform::File opened = folder_.files.openRead(playerFileName, platform::Links::refuse);
            league.playerCount = rules::playerCountOf(opened.length());
            return opened;
        });
        return rankRecords(file, league);
    }();
    // With `read` false this clears the order to nobody, so no ranking from before is left
    // standing.
    sortRanking(league, read);
}

}  // namespace ehoardy::files
