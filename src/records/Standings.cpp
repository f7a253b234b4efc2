// Formatting a player's standing.
#include "records/Standings.h"

#include "records/PlayerRecord.h"
#include "shared/Text.h"

namespace ehoardy::records {

namespace {

// Ranks 1 to 99 take three characters with their leading blank; from 100 on the digits alone
// (four and more of them push the name to the right by what does not fit).
std::string rankField(int rank) {
    std::string text = numberText(rank);
    if (text.size() > 3) text.erase(0, 1);
    return padLeft(text, 3);
}

}  // namespace

std::string standingsFirstPiece(const Ranking& ranking, int rank) {
    auto at = static_cast<size_t>(rank);
    return rankField(rank) + "  " + fixedWidth(ranking.names[at], 25) + "  " +
           formatThousands(ranking.scores[at]);
}

std::string standingsSecondPiece(const Ranking& ranking, int rank) {
    auto at = static_cast<size_t>(rank);
    int32_t wonLost = ranking.wonLost[at];
    int won = PlayerRecord::winsOf(wonLost);
    int lost = PlayerRecord::lossesOf(wonLost);
    int32_t score = ranking.scores[at];
    // A player without a game has no average, whatever an outside program put in the score.
    int64_t average = (score == 0 || won + lost == 0)
                          ? 0
                          : roundHalfEven(static_cast<double>(score) / (won + lost));
    return fixedWidth(ranking.dates[at], 10) + padLeft(numberText(won), 4) +
           padLeft(numberText(lost), 4) + padLeft(formatThousands(average), 12);
}

int championColumn(const std::string& champion, const std::string& scoreText) {
    return static_cast<int>(
        roundHalfEven((78.0 - static_cast<double>(champion.size() + scoreText.size())) / 2.0));
}

}  // namespace ehoardy::records
