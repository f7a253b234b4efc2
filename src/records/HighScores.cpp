// The high-scores screen.
#include "records/HighScores.h"

#include "control/KeyInput.h"
#include "control/Run.h"
#include "control/TitleScreen.h"
#include "game/Board.h"
#include "records/HallOfFame.h"
#include "records/PlayerFile.h"
#include "rules/Standings.h"

namespace ehoardy::records {

namespace {

constexpr int firstTableRow = 11;
constexpr int pageEndRow = 21;
constexpr int promptRow = 22;

void pagingPrompt(control::Run& run) {
    int column = 31;
    const std::pair<int, const char*> pieces[] = {
        {11, "["}, {15, "C"}, {11, "]ontinue or ["}, {15, "q"}, {11, "]uit"}};
    for (auto [colour, text] : pieces) {
        run.screen.text.draw(promptRow, column, colour, 0, text);
        column += static_cast<int>(std::string_view(text).size());
    }
}

}  // namespace

void showHighScores(control::Run& run) {
    readHallOfFame(run);
    loadRanking(run);
    run.screen.surface.clear();
    control::statusLine(run);
    const rules::HallOfFameEntry& champion = run.league.newestEntry;
    run.screen.text.draw(1, 31, 15, 0, "--* H O A R D Y *--");
    run.screen.text.draw(2, 35, 12, 0, "High Scores");
    run.screen.text.draw(4, 30, 12, 0, "Last Month's Champion");
    run.screen.text.draw(5, rules::championColumn(champion.champion, champion.scoreText), 14, 0,
                         champion.champion + " - " + champion.scoreText);
    run.screen.text.draw(8, 49, 15, 0, rules::standingsHeader);
    run.screen.text.draw(9, 2, 15, 0, rules::standingsColumns);
    for (int y : {258, 216, 62})
        run.screen.surface.line(7, y, 631, y, 12);

    int row = firstTableRow;
    for (int rank = 1; rank <= run.league.playerCount; ++rank) {
        run.screen.text.draw(row, 2, 14, 0, rules::standingsFirstPiece(run.league.ranking, rank));
        run.screen.text.draw(row, 47, 14, 0, rules::standingsSecondPiece(run.league.ranking, rank));
        ++row;
        if (row == pageEndRow) {
            pagingPrompt(run);
            if (control::waitForKey(run, false) == "Q") break;
            row = firstTableRow;
            game::clearListArea(run);
        }
    }
    run.screen.surface.platformText(promptRow, 1, std::string(60, ' '));
    run.screen.text.draw(promptRow, 29, 15, 0, "View Hall of Fame? (y/N)");
    for (;;) {
        std::string key = control::waitForKey(run, false);
        if (key == "Y") {
            showHallOfFame(run);
            return;
        }
        if (key == "N" || key == "\r") return;
    }
}

}  // namespace ehoardy::records
