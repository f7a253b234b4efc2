// Fuzz target of the files that travel between the league's boards: whatever the bytes, the
// header's completeness and the envelope agree; standings that read are written back to the
// same bytes (every number has one form); a board's players merged into a table come out
// ranked; the league's bulletins in each form keep their lines and send no code of their own.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzChecks.h"
#include "rules/LeagueBulletin.h"
#include "rules/LeagueFile.h"
#include "rules/LeagueTable.h"

namespace {

using namespace ehoardy;
using ehoardy::fuzz::check;

std::string_view signatureOf(std::string_view bytes) {
    return bytes.substr(bytes.size() - rules::signatureBytes);
}

// The text a terminal shows of a bulletin: its codes taken out (ANSI's ESC [ ... letter,
// AVATAR's ^L, ^V ^A colour and ^V ^H row column), its lines at CR LF.
std::vector<std::string> shownLines(std::string_view text, rules::BulletinForm form) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (form == rules::BulletinForm::ansi && c == '\x1b') {
            check(i + 1 < text.size() && text[i + 1] == '[', "an ESC that starts no code");
            i += 2;
            while (i < text.size() &&
                   !((text[i] >= 'A' && text[i] <= 'Z') || (text[i] >= 'a' && text[i] <= 'z')))
                ++i;
            continue;
        }
        if (form == rules::BulletinForm::avatar && c == '\f') continue;
        if (form == rules::BulletinForm::avatar && c == '\x16') {
            check(i + 1 < text.size(), "a code cut short");
            i += text[i + 1] == '\x08' ? 3 : 2;
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            lines.emplace_back();
            ++i;
            continue;
        }
        lines.back() += c;
    }
    check(lines.back().empty(), "a bulletin's last line has no line end");
    lines.pop_back();
    return lines;
}

void checkBulletins(const rules::LeagueStandings& standings) {
    size_t expected = 23 + std::max<size_t>(1, standings.champions.size());
    for (auto form :
         {rules::BulletinForm::plain, rules::BulletinForm::ansi, rules::BulletinForm::avatar}) {
        std::string text = rules::leagueBulletinText("League", standings, form);
        std::vector<std::string> lines = shownLines(text, form);
        check(lines.size() == expected, "a bulletin of other lines than its table's");
        for (const std::string& line : lines)
            check(fuzz::noControlCharacters(line), "a bulletin sends a code of a file's text");
    }
}

void checkBoard(std::string_view bytes, const rules::BoardStandings& board) {
    check(rules::boardFileBody(board) + std::string(signatureOf(bytes)) == bytes,
          "a board's standings do not write back to their bytes");
    rules::BoardStandings other = board;
    other.header.sender.node = static_cast<uint16_t>(board.header.sender.node + 1);
    std::vector<const rules::BoardStandings*> boards = {&other, &board};
    rules::LeagueStandings table = rules::leagueTable(board.header, boards, {});
    check(table.players.size() == 2 * board.players.size(), "the merge lost players");
    for (size_t i = 1; i < table.players.size(); ++i)
        check(table.players[i - 1].player.score >= table.players[i].player.score,
              "the merge's table is not ranked");
    auto champion = rules::championOf(table);
    check(champion.has_value() == !board.players.empty(), "a champion of no player");
    if (champion)
        for (const rules::LeaguePlayer& player : board.players)
            check(player.score <= champion->score, "the champion is not the leader");
    checkBulletins(table);
}

void checkLeague(std::string_view bytes, const rules::LeagueStandings& league) {
    check(rules::leagueFileBody(league) + std::string(signatureOf(bytes)) == bytes,
          "the league's standings do not write back to their bytes");
    checkBulletins(league);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes = fuzz::asText(data, size);
    auto envelope = rules::parseEnvelope(bytes);
    check(!envelope.value || rules::completenessOf(bytes) == rules::Completeness::complete,
          "an envelope read from an incomplete file");
    auto board = rules::parseBoardStandings(bytes);
    auto league = rules::parseLeagueStandings(bytes);
    check(!(board.value && league.value), "a file of both kinds");
    check(!(board.value || league.value) || envelope.value, "standings without an envelope");
    if (board.value) checkBoard(bytes, *board.value);
    if (league.value) checkLeague(bytes, *league.value);
    return 0;
}
