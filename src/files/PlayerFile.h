// The player file "hoplayer.dta": one 53-byte record a player, reached by record number. The
// file is opened and closed within each step, never kept open across a wait, and every step
// on it runs under the league's lock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "files/Folder.h"
#include "files/PlayerFileChunks.h"
#include "platform/Files.h"
#include "rules/League.h"

namespace ehoardy::files {

constexpr const char* playerFileName = "hoplayer.dta";

// The most players a month's file can number (the count is signed 16-bit).
constexpr int16_t maxPlayers = 32767;

// The steps on the player file, all read through one buffer that is kept between them.
class PlayerFile {
  public:
    explicit PlayerFile(Folder folder) : folder_(folder) {}

    // Start-up: the players counted (section 310), the file made empty when missing.
    void count(rules::League& league);
    // The game start (section 60): the caller's record found or added, brought to `today`
    // (mm-dd-yyyy) and written, with its number and the player count. A caller whom the full
    // league cannot take gets the number 0, and nothing is written.
    void startToday(const std::string& fullName, const std::string& today, rules::League& league);
    // Writes the caller's record in `section`: found again by name in the file as it is now
    // (at its number first), so that no booking lands on another player's record. When
    // another run changed the record since this one last read or wrote it, this run's changes
    // go onto it (rules::mergeBookings); when the file no longer holds it (a new month began
    // during the game), onto a new record at its end. Nothing for a caller without a number.
    void writeCaller(rules::League& league, Section section);
    // Every record into the ranking tables, highest score first, equal scores in record
    // order (section 370).
    void loadRanking(rules::League& league);
    // The same inside a step that holds the league's lock already.
    void rankHeld(rules::League& league);
    // The same for a program that changes nothing (the league tool): the file opened for
    // reading only, and a missing one ranks nobody and is not made.
    void loadRankingReadOnly(rules::League& league);
    // The same inside a step that holds the league's lock already.
    void rankHeldReadOnly(rules::League& league);

    // The parts of those steps, inside a step that holds the league's lock.
    //
    // Opens the file for record access (created empty when missing) and sets the player count
    // from its length, rounded halves to even (section 310). The caller closes it.
    platform::File open(rules::League& league);
    // Finds the caller's record (the first whose name, trailing blanks removed, equals the
    // full name exactly) or makes a new one at the end (section 60). Leaves the file open for
    // the day's reset. When the file already holds `maxPlayers` records a new caller cannot be
    // added: the caller record number is then 0 and the count stays as it was.
    platform::File findOrAdd(const std::string& fullName, rules::League& league);
    // Writes the caller's record at its number into an open file.
    void writeInto(platform::File& file, const rules::League& league);

  private:
    // The number (from 1) of the first of the file's `count` records named `key` (a name
    // padded to the field, with a found record's bytes put in `record`); 0 when none is.
    int findByName(platform::File& file, int count, const std::string& key,
                   rules::PlayerRecord& record);
    bool readRanking(rules::League& league);
    // Every record of the open `file` into the ranking tables, unsorted.
    bool rankRecords(platform::File& file, rules::League& league);
    void sortRanking(rules::League& league, bool read);

    Folder folder_;
    PlayerFileChunks chunks_;
    // The caller's record as this run last read or wrote it: what the run changed since.
    std::optional<rules::PlayerRecord> inFile_;
};

}  // namespace ehoardy::files
