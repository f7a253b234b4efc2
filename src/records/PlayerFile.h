// The player file "hoplayer.dta": one 53-byte record a player, reached by record number. The
// file is opened and closed within each step, never kept open across a wait.
#pragma once

#include <cstdint>

#include "platform/Files.h"
#include "rules/PlayerRecord.h"

namespace ehoardy::control {
struct Run;
}

namespace ehoardy::records {

constexpr const char* playerFileName = "hoplayer.dta";

// Opens the file for record access (created empty when missing) and sets the player count
// from its length, rounded halves to even. The caller closes it.
platform::File openPlayerFile(control::Run& run);

// The most players a month's file can number (the count is signed 16-bit).
constexpr int16_t maxPlayers = 32767;

// Finds the caller's record (the first whose name, trailing blanks removed, equals the full
// name exactly) or makes a new one at the end. Leaves the file open for the day's reset.
// When the file already holds `maxPlayers` records a new caller cannot be added: the caller
// record number is then 0 and the count stays as it was.
platform::File findOrAddPlayer(control::Run& run);
// Writes the caller's record at its number into an open file.
void writePlayerInto(control::Run& run, platform::File& file);
// Opens the file, writes the caller's record, closes it; failures in `section`.
void writePlayer(control::Run& run, int section);

// The bookings of a game's end. They redraw the day counters and write the record.
void recordWin(control::Run& run, int32_t playerScore, int section);
void recordLoss(control::Run& run, int32_t computerScore, int section);
void recordForfeit(control::Run& run, bool penalised, int section);

// Every record into the ranking tables, highest score first, equal scores in record order.
void loadRanking(control::Run& run);

}  // namespace ehoardy::records
