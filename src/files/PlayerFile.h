// The player file "hoplayer.dta": one 53-byte record a player, reached by record number. The
// file is opened and closed within each step, never kept open across a wait.
#pragma once

#include <cstdint>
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

    // Opens the file for record access (created empty when missing) and sets the player count
    // from its length, rounded halves to even (section 310). The caller closes it.
    platform::File open(rules::League& league);

    // Finds the caller's record (the first whose name, trailing blanks removed, equals the
    // full name exactly) or makes a new one at the end. Leaves the file open for the day's
    // reset. When the file already holds `maxPlayers` records a new caller cannot be added:
    // the caller record number is then 0 and the count stays as it was.
    platform::File findOrAdd(const std::string& fullName, rules::League& league);
    // Writes the caller's record at its number into an open file.
    void writeInto(platform::File& file, const rules::League& league);
    // Opens the file, writes the caller's record, closes it; failures in `section`.
    void write(const rules::League& league, Section section);

    // Every record into the ranking tables, highest score first, equal scores in record
    // order (section 370).
    void loadRanking(rules::League& league);

  private:
    Folder folder_;
    PlayerFileChunks chunks_;
};

}  // namespace ehoardy::files
