// Formatting a player's standing.
#include "rules/Standings.h"

#include "rules/PlayerRecord.h"
#include "shared/Text.h"

namespace ehoardy::rules {

std::string rankField(int64_t rank) {
    std::string text = numberText(rank);
    if (text.size() > 3) text.erase(0, 1);
    return padLeft(text, 3);
}

std::string standingsFirstPiece(const Ranking& ranking, int rank) {
    const Ranking::Entry& entry = ranking[rank];
    return rankField(rank) + "  " + fixedWidth(entry.name, PlayerRecord::nameWidth) + "  " +
           formatThousands(entry.score);
}

std::string standingsSecondPiece(const Ranking& ranking, int rank) {
    const Ranking::Entry& entry = ranking[rank];
    int won = PlayerRecord::winsOf(entry.wonLost);
    int lost = PlayerRecord::lossesOf(entry.wonLost);
    // A player without a game has no average, whatever an outside program put in the score.
    int64_t average = (entry.score == 0 || won + lost == 0)
                          ? 0
                          : roundHalfEven(static_cast<double>(entry.score) / (won + lost));
    return fixedWidth(entry.date, PlayerRecord::dateWidth) + padLeft(numberText(won), 4) +
           padLeft(numberText(lost), 4) + padLeft(formatThousands(average), 12);
}

int championColumn(const std::string& champion, const std::string& scoreText) {
    return static_cast<int>(
        roundHalfEven((78.0 - static_cast<double>(champion.size() + scoreText.size())) / 2.0));
}

}  // namespace ehoardy::rules
