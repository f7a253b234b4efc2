// Writing and reading the files that travel.
#include "rules/LeagueFile.h"

#include <algorithm>

namespace ehoardy::rules {

namespace {

// Turns standings into the bytes of a league file and back. A body function writes the fixed
// header, appends the standings and fills in the length last; the signature is not made here.
// Reading runs from completenessOf through parseEnvelope, which splits off the signature without
// checking it, to a Reader over the signed part. The Reader keeps its first error, and a parse
// that met one gives back that error and no standings. Writer and reader must list the same fields
// in the same order.
constexpr std::string_view magic = "HOLG";
// The offsets follow headerOf: magic 4, version 1 and kind 1 put the length at 6; then length 4,
// league 2, address 8, year 2 and month 1 put the sequence at 23. Its 4 bytes end the header at
// 27, which is headerBytes, so a field added or resized there moves these too.
constexpr size_t lengthAt = 6;
constexpr size_t sequenceAt = 23;

// The header's 4-byte little-endian numbers (the length, the sequence) in place.
uint32_t fourBytesAt(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    // The byte passes through uint8_t because char may be signed: 0x80 would otherwise widen to
    // 0xffffff80 and spoil the higher bytes.
    for (size_t i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return value;
}

void setFourBytesAt(std::string& bytes, size_t at, uint32_t value) {
    for (size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

// ---- writing ----

void putInteger(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// A number in 7-bit groups, lowest first, the top bit set on all groups but the last.
void putCount(std::string& out, uint32_t value) {
    // 300 leaves as two bytes: 300 & 0x7f is 44, with the top bit 0xac, and 300 >> 7 is 2, so ac
    // 02. Zero skips the loop and is the single byte 00.
    while (value >= 0x80) {
        out += static_cast<char>((value & 0x7f) | 0x80);
        value >>= 7;
    }
    out += static_cast<char>(value);
}

// A signed number folded so that small values of either sign stay short.
void putSigned(std::string& out, int32_t value) {
    // 0, -1, 1, -2 become 0, 1, 2, 3: for -1 the shift gives 0xfffffffe and the xor turns it into
    // 1. The shift is done unsigned so that the lowest int32_t loses its top bit without overflow.
    uint32_t bits = static_cast<uint32_t>(value);
    putCount(out, (bits << 1) ^ (value < 0 ? 0xffffffffu : 0u));
}

void putText(std::string& out, std::string_view text, size_t maxBytes) {
    // The text is cut to the same limit Reader::text enforces, so an overlong name is shortened
    // here and does not make a file its readers refuse. The cut comes before the count, which must
    // match the bytes that follow.
    text = text.substr(0, maxBytes);
    putCount(out, static_cast<uint32_t>(text.size()));
    out += text;
}

// Reader::player reads these five fields back in this order.
void putPlayer(std::string& out, const LeaguePlayer& player) {
    putText(out, player.name, maxNameBytes);
    putSigned(out, player.score);
    putSigned(out, player.won);
    putSigned(out, player.lost);
    putSigned(out, player.days);
}

std::string headerOf(FileKind kind, const FileHeader& header) {
    std::string out(magic);
    out += static_cast<char>(leagueFileVersion);
    out += static_cast<char>(kind);
    putInteger(out, 0, 4);  // the length, once known
    putInteger(out, header.league, 2);
    putInteger(out, header.sender.zone, 2);
    putInteger(out, header.sender.net, 2);
    putInteger(out, header.sender.node, 2);
    putInteger(out, header.sender.point, 2);
    putInteger(out, static_cast<uint32_t>(header.month.year), 2);
    putInteger(out, static_cast<uint32_t>(header.month.month), 1);
    putInteger(out, header.sequence, 4);
    return out;
}

// The whole file's length, the signature to come included, into the header.
std::string withLength(std::string body) {
    // A body of 100 bytes gets the length 164. The length lies within the signed bytes, so it has
    // to be in place before the body is signed.
    setFourBytesAt(body, lengthAt, static_cast<uint32_t>(body.size() + signatureBytes));
    return body;
}

// ---- reading ----

// The bytes of a signed part read from the start, every read checked against its end.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    size_t left() const { return bytes_.size() - at_; }
    bool atEnd() const { return at_ == bytes_.size(); }
    void fail(std::string why) {
        // The first error stays, since later ones tend to follow from it and would hide the cause.
        if (error_.empty()) error_ = std::move(why);
    }

    uint64_t integer(int bytes) {
        // A short read consumes nothing and gives 0, so callers may read several fields in a row
        // and ask failed() once at the end.
        if (left() < static_cast<size_t>(bytes)) {
            fail("cut short");
            return 0;
        }
        uint64_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= static_cast<uint64_t>(static_cast<uint8_t>(bytes_[at_ + i])) << (8 * i);
        at_ += static_cast<size_t>(bytes);
        return value;
    }
    uint32_t count() {
        uint64_t value = 0;
        // Five groups carry 35 bits, enough for any uint32_t; a fifth byte that still has its top
        // bit set ends the loop and is refused as too long.
        for (int shift = 0; shift < 35; shift += 7) {
            if (atEnd()) {
                fail("cut short");
                return 0;
            }
            auto byte = static_cast<uint8_t>(bytes_[at_++]);
            value |= static_cast<uint64_t>(byte & 0x7f) << shift;
            if ((byte & 0x80) == 0) {
                // The sum is kept in 64 bits so that an excess shows: ff ff ff ff 0f is the
                // largest number accepted, while a last byte of 1f goes past 32 bits.
                if (value > 0xffffffffu) break;
                // Each number has one form, so that a file reads back to its own bytes.
                if (byte == 0 && shift > 0) {
                    // 80 00 would be a second way to write 0. The plain byte 00 passes, its shift
                    // being 0.
                    fail("a number not in its shortest form");
                    return 0;
                }
                return static_cast<uint32_t>(value);
            }
        }
        fail("a number too long");
        return 0;
    }
    int32_t signedNumber() {
        uint32_t folded = count();
        // Undoes putSigned: an odd number gives a mask of all ones, so 3 becomes 1 ^ 0xffffffff,
        // which is -2; an even one gives a mask of 0, so 2 becomes 1.
        return static_cast<int32_t>((folded >> 1) ^ (0u - (folded & 1)));
    }
    std::string text(size_t maxBytes, const char* what) {
        uint32_t size = count();
        if (failed()) return {};
        if (size > maxBytes) {
            fail(std::string(what) + " longer than " + std::to_string(maxBytes) + " bytes");
            return {};
        }
        // Checked before the copy, because substr would quietly return fewer bytes and at_ would
        // then run past the end, making left() wrap.
        if (left() < size) {
            fail("cut short");
            return {};
        }
        std::string value(bytes_.substr(at_, size));
        at_ += size;
        return value;
    }
    // A count of items that each take at least `minBytes`, no more than `most`.
    uint32_t itemCount(size_t most, size_t minBytes, const char* what) {
        uint32_t n = count();
        // Callers reserve memory by this count, so it is held to what the remaining bytes could
        // contain: 1000 players at 5 bytes each are refused when 200 bytes are left. The product
        // is taken in 64 bits so that it cannot wrap, and a refusal returns 0, which leaves the
        // callers' loops empty.
        if (!failed() && (n > most || static_cast<uint64_t>(n) * minBytes > left()))
            fail(std::string("more ") + what + " than the file can hold");
        return failed() ? 0 : n;
    }
    LeaguePlayer player() {
        LeaguePlayer p;
        p.name = text(maxNameBytes, "a name");
        p.score = signedNumber();
        p.won = signedNumber();
        p.lost = signedNumber();
        p.days = signedNumber();
        return p;
    }

  private:
    std::string_view bytes_;
    size_t at_ = 0;
    std::string error_;
};

// A player takes at least a name's length and four numbers.
constexpr size_t minPlayerBytes = 5;

// The header read from a reader at the file's start; the kind and length beside it.
struct HeaderRead {
    FileKind kind = FileKind::board;
    uint32_t length = 0;
    FileHeader header;
};

HeaderRead readHeader(Reader& in) {
    HeaderRead read;
    in.integer(4);  // the magic, checked by the caller
    auto version = in.integer(1);
    auto kind = in.integer(1);
    read.length = static_cast<uint32_t>(in.integer(4));
    read.header.league = static_cast<uint16_t>(in.integer(2));
    read.header.sender.zone = static_cast<uint16_t>(in.integer(2));
    read.header.sender.net = static_cast<uint16_t>(in.integer(2));
    read.header.sender.node = static_cast<uint16_t>(in.integer(2));
    read.header.sender.point = static_cast<uint16_t>(in.integer(2));
    read.header.month.year = static_cast<int>(in.integer(2));
    read.header.month.month = static_cast<int>(in.integer(1));
    read.header.sequence = static_cast<uint32_t>(in.integer(4));
    if (in.failed()) return read;
    // The tests run only on a header read in full, so a short one is reported as cut short and not
    // as a wrong version of 0.
    if (version != leagueFileVersion)
        in.fail("of version " + std::to_string(version) + ", which this program does not read");
    else if (kind != static_cast<uint8_t>(FileKind::board) &&
             kind != static_cast<uint8_t>(FileKind::league))
        in.fail("of a kind this program does not know");
    else if (read.header.league == 0)
        in.fail("of no league");
    else if (read.header.sender.zone == 0 || read.header.sender.net == 0)
        in.fail("from no address");
    else if (read.header.month.month < 1 || read.header.month.month > 12 ||
             read.header.month.year < 1980)
        in.fail("about no month");
    // The kind may be an unknown value when a test above failed, so callers look at in.failed()
    // before they use what is returned.
    read.kind = static_cast<FileKind>(kind);
    return read;
}

// Compares only as many bytes as there are, so "HO" and even no bytes at all count as a match.
// That lets completenessOf call the beginning of a file incomplete and not foreign.
bool hasMagic(std::string_view bytes) {
    return bytes.substr(0, std::min(bytes.size(), magic.size())) ==
           magic.substr(0, std::min(bytes.size(), magic.size()));
}

// The signed part of a complete file opened at the end of its header, with the header read
// and checked to be of `kind`.
template <class T>
bool openBody(std::string_view bytes, FileKind kind, Reader& in, T& standings, Parsed<T>& result) {
    auto envelope = parseEnvelope(bytes);
    if (!envelope.value) {
        result.error = envelope.error;
        return false;
    }
    if (envelope.value->kind != kind) {
        result.error = kind == FileKind::board ? "the league's standings, not a board's"
                                               : "a board's standings, not the league's";
        return false;
    }
    in = Reader(envelope.value->signedPart);
    // parseEnvelope has already accepted these bytes; the header is read again only to move the
    // reader to byte 27, where the standings begin.
    readHeader(in);
    standings.header = envelope.value->header;
    return true;
}

template <class T>
Parsed<T> finished(Reader& in, T standings) {
    // Bytes left over are an error only if nothing failed earlier, as a parse that stopped midway
    // leaves some behind anyway.
    if (!in.failed() && !in.atEnd()) in.fail("bytes after the standings");
    if (in.failed()) return {std::nullopt, in.error()};
    return {std::move(standings), {}};
}

}  // namespace

std::string boardFileBody(const BoardStandings& standings) {
    std::string out = headerOf(FileKind::board, standings.header);
    out.reserve(out.size() + 64 + standings.players.size() * 24);
    putText(out, standings.boardName, maxBoardNameBytes);
    putCount(out, static_cast<uint32_t>(standings.players.size()));
    for (const LeaguePlayer& player : standings.players)
        putPlayer(out, player);
    return withLength(std::move(out));
}

std::string leagueFileBody(const LeagueStandings& standings) {
    std::string out = headerOf(FileKind::league, standings.header);
    out.reserve(out.size() + standings.boards.size() * 32 + standings.players.size() * 26 + 1024);
    // The boards go before the players because each player names a board by its place in this
    // list, and the reader checks that number against the count of boards it has read.
    putCount(out, static_cast<uint32_t>(standings.boards.size()));
    for (const LeagueBoard& board : standings.boards) {
        putCount(out, board.address.zone);
        putCount(out, board.address.net);
        putCount(out, board.address.node);
        putCount(out, board.address.point);
        putText(out, board.name, maxBoardNameBytes);
    }
    putCount(out, static_cast<uint32_t>(standings.players.size()));
    for (const LeagueEntry& entry : standings.players) {
        putCount(out, entry.board);
        putPlayer(out, entry.player);
    }
    putCount(out, static_cast<uint32_t>(standings.champions.size()));
    for (const Champion& champion : standings.champions) {
        putCount(out, static_cast<uint32_t>(champion.month.year));
        putCount(out, static_cast<uint32_t>(champion.month.month));
        putText(out, champion.name, maxNameBytes);
        putText(out, champion.board, maxBoardNameBytes);
        putSigned(out, champion.score);
    }
    return withLength(std::move(out));
}

bool sameStandings(std::string_view body, std::string_view file) {
    // The size test lets the substr calls below stay within both views: a body of 127 bytes
    // matches only a file of 191.
    if (file.size() != body.size() + signatureBytes || body.size() < headerBytes) return false;
    // Bytes 0 to 22 and those from 27 on are compared, which passes over the sequence. The
    // signature is passed over as well, since it covers the sequence.
    return body.substr(0, sequenceAt) == file.substr(0, sequenceAt) &&
           body.substr(headerBytes) == file.substr(headerBytes, body.size() - headerBytes);
}

uint32_t sequenceOf(std::string_view bytes) {
    if (bytes.size() < headerBytes) return 0;
    return fourBytesAt(bytes, sequenceAt);
}

std::string withSequence(std::string body, uint32_t sequence) {
    // A body too short for a header comes back unchanged. The sequence is part of the signed
    // bytes, so it must be set before signing.
    if (body.size() < headerBytes) return body;
    setFourBytesAt(body, sequenceAt, sequence);
    return body;
}

Completeness completenessOf(std::string_view bytes) {
    if (!hasMagic(bytes)) return Completeness::foreign;
    if (bytes.size() < headerBytes) return Completeness::incomplete;
    // The length is read only once 27 bytes are known to be there, and it counts the signature
    // too.
    uint32_t length = fourBytesAt(bytes, lengthAt);
    if (bytes.size() < length) return Completeness::incomplete;
    if (bytes.size() > length) return Completeness::overlong;
    return Completeness::complete;
}

Parsed<Envelope> parseEnvelope(std::string_view bytes) {
    switch (completenessOf(bytes)) {
        case Completeness::foreign:
            return {std::nullopt, "not a file of the league"};
        case Completeness::incomplete:
            return {std::nullopt, "cut short"};
        case Completeness::overlong:
            return {std::nullopt, "longer than its header says"};
        case Completeness::complete:
            break;
    }
    // A header may give a length of 40 in a file of 40 bytes, which counts as complete. Without
    // this test the subtraction of 64 below would wrap.
    if (bytes.size() < headerBytes + signatureBytes) return {std::nullopt, "cut short"};
    Reader in(bytes);
    HeaderRead read = readHeader(in);
    if (in.failed()) return {std::nullopt, in.error()};
    Envelope envelope;
    envelope.kind = read.kind;
    envelope.header = read.header;
    envelope.signedPart = bytes.substr(0, bytes.size() - signatureBytes);
    envelope.signature = bytes.substr(bytes.size() - signatureBytes);
    return {envelope, {}};
}

Parsed<HeaderOnly> parseHeaderOnly(std::string_view bytes) {
    // hasMagic accepts a shorter beginning, so the whole magic is asked for here. The length field
    // is not compared with the bytes given, which is why the first 27 bytes of a file are enough.
    if (!hasMagic(bytes) || bytes.size() < magic.size())
        return {std::nullopt, "not a file of the league"};
    Reader in(bytes.substr(0, std::min(bytes.size(), headerBytes)));
    HeaderRead read = readHeader(in);
    if (in.failed()) return {std::nullopt, in.error()};
    return {HeaderOnly{read.kind, read.header}, {}};
}

Parsed<BoardStandings> parseBoardStandings(std::string_view bytes) {
    Parsed<BoardStandings> result;
    BoardStandings standings;
    // An empty reader to start with; openBody replaces it with one over the signed part.
    Reader in{{}};
    if (!openBody(bytes, FileKind::board, in, standings, result)) return result;
    standings.boardName = in.text(maxBoardNameBytes, "the board's name");
    uint32_t players = in.itemCount(maxBoardPlayers, minPlayerBytes, "players");
    standings.players.reserve(players);
    // The loop stops at the first failure, and finished then drops the players read so far.
    for (uint32_t i = 0; i < players && !in.failed(); ++i)
        standings.players.push_back(in.player());
    return finished(in, std::move(standings));
}

Parsed<LeagueStandings> parseLeagueStandings(std::string_view bytes) {
    Parsed<LeagueStandings> result;
    LeagueStandings standings;
    Reader in{{}};
    if (!openBody(bytes, FileKind::league, in, standings, result)) return result;
    // A board takes at least 5 bytes: four address numbers and the length of its name.
    uint32_t boards = in.itemCount(maxLeagueBoards, 5, "boards");
    standings.boards.reserve(boards);
    for (uint32_t i = 0; i < boards && !in.failed(); ++i) {
        LeagueBoard board;
        auto part = [&] {
            uint32_t value = in.count();
            // Addresses travel as counts of up to 32 bits, so 65536 is refused here; the cast
            // below would turn it into 0.
            if (value > 65535) in.fail("an address out of range");
            return static_cast<uint16_t>(value);
        };
        board.address.zone = part();
        board.address.net = part();
        board.address.node = part();
        board.address.point = part();
        board.name = in.text(maxBoardNameBytes, "a board's name");
        standings.boards.push_back(std::move(board));
    }
    uint32_t players = in.itemCount(maxLeaguePlayers, minPlayerBytes + 1, "players");
    standings.players.reserve(players);
    for (uint32_t i = 0; i < players && !in.failed(); ++i) {
        LeagueEntry entry;
        entry.board = in.count();
        // The board is an index into the list read above: with 3 boards, 0 to 2 pass. A file with
        // no boards can therefore hold no players.
        if (!in.failed() && entry.board >= boards) in.fail("a player of no board");
        entry.player = in.player();
        standings.players.push_back(std::move(entry));
    }
    uint32_t champions = in.itemCount(keptChampions, 5, "champions");
    for (uint32_t i = 0; i < champions && !in.failed(); ++i) {
        Champion champion;
        champion.month.year = static_cast<int>(in.count());
        champion.month.month = static_cast<int>(in.count());
        // A count above 2147483647 turns negative in the cast to int, and the lower bounds catch
        // it.
        if (!in.failed() && (champion.month.month < 1 || champion.month.month > 12 ||
                             champion.month.year < 1980 || champion.month.year > 65535))
            in.fail("a champion of no month");
        champion.name = in.text(maxNameBytes, "a champion's name");
        champion.board = in.text(maxBoardNameBytes, "a champion's board");
        champion.score = in.signedNumber();
        standings.champions.push_back(std::move(champion));
    }
    return finished(in, std::move(standings));
}

}  // namespace ehoardy::rules
