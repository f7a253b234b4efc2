// The high-scores screen.
#include "records/HighScores.h"

#include "control/KeyInput.h"
#include "control/Run.h"
#include "game/GameBoard.h"
#include "records/HallOfFame.h"
#include "records/PlayerFile.h"
#include "rules/Standings.h"
#include "session/ScreenTexts.h"

namespace ehoardy::records {

namespace texts = session::texts;

void showHighScores(control::Run& run) {
    readHallOfFame(run);
    loadRanking(run);
    run.screens.clear();
    game::showStatusLine(run);
    run.screens.highScoresHeading(run.league.newestEntry);
    int row = texts::firstStandingsRow;
    for (int rank = 1; rank <= run.league.playerCount; ++rank) {
        run.screens.standingsLine(row, rules::standingsFirstPiece(run.league.ranking, rank),
                                  rules::standingsSecondPiece(run.league.ranking, rank));
        ++row;
        if (row == texts::pageEndRow) {
            run.screens.pagingPrompt();
            if (control::waitForKey(run, false) == "Q") break;
            row = texts::firstStandingsRow;
            run.screens.clearStandings();
        }
    }
    run.screens.hallOfFameQuestion();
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
