// The format of the files that travel: a fixed header (what the file is, its length, league,
// sender, month and sequence), the standings in compact numbers, and the sender's Ed25519
// signature of everything before it. docs/design.md, "The league of boards", lays it out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rules/LeagueStandings.h"
#include "rules/Parsed.h"

namespace ehoardy::rules {

enum class FileKind : uint8_t { board = 'B', league = 'L' };

constexpr uint8_t leagueFileVersion = 1;
constexpr size_t headerBytes = 27;
constexpr size_t signatureBytes = 64;
// No file of the league is larger: a bigger one is refused before it is read.
constexpr size_t maxFileBytes = 64u << 20;

// The bytes of a file without its signature, which the sender appends (`signedFile`).
std::string boardFileBody(const BoardStandings& standings);
std::string leagueFileBody(const LeagueStandings& standings);

// How much of a file the bytes hold, by the length its header gives.
enum class Completeness {
    complete,
    incomplete,  // shorter than its header says, or shorter than a header
    overlong,    // longer than its header says
    foreign,     // no header of ours at all
};
Completeness completenessOf(std::string_view bytes);

// The file's bytes without their signature are `body` but for the sequence: the same
// standings, about the same month, from the same sender.
bool sameStandings(std::string_view body, std::string_view file);
// The sequence of a file's header (or of a body); 0 for bytes too short to hold one.
uint32_t sequenceOf(std::string_view bytes);
// A body with its header's sequence set to `sequence`.
std::string withSequence(std::string body, uint32_t sequence);

// A whole file's header and its two parts (views into the bytes given).
struct Envelope {
    FileKind kind = FileKind::board;
    FileHeader header;
    std::string_view signedPart;  // all but the signature
    std::string_view signature;   // its 64 bytes
};
// A complete file's header; the error for a file that is not one of ours, of another version,
// or whose header holds values no file can have.
Parsed<Envelope> parseEnvelope(std::string_view bytes);
// The header alone, from the first `headerBytes` of a file or more (a file kept earlier).
struct HeaderOnly {
    FileKind kind = FileKind::board;
    FileHeader header;
};
Parsed<HeaderOnly> parseHeaderOnly(std::string_view bytes);
// The standings of a complete file of that kind, every byte accounted for.
Parsed<BoardStandings> parseBoardStandings(std::string_view bytes);
Parsed<LeagueStandings> parseLeagueStandings(std::string_view bytes);

}  // namespace ehoardy::rules
