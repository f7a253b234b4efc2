// The high scores, the hall of fame and the instructions, with their waits for a key.
#include "session/ScoreScreens.h"

#include <string>
#include <vector>

#include "files/HallOfFameFile.h"
#include "files/InstructionsFile.h"
#include "look/ScreenTexts.h"
#include "rules/HallOfFame.h"
#include "rules/InstructionPages.h"
#include "rules/Standings.h"
#include "session/GameBoard.h"
#include "session/KeyInput.h"
#include "session/Run.h"

namespace ehoardy::session {

void showHighScores(Run& run) {
    files::readHallOfFame(run.folder(), run.league);
    run.playerFile.loadRanking(run.league);
    run.screens.clear();
    showStatusLine(run);
    run.screens.highScoresHeading(run.league.newestEntry);
    int row = look::firstStandingsRow;
    for (int rank = 1; rank <= run.league.playerCount; ++rank) {
        run.screens.texts(
            look::standingsLine(row, rules::standingsFirstPiece(run.league.ranking, rank),
                                rules::standingsSecondPiece(run.league.ranking, rank)));
        ++row;
        if (row == look::pageEndRow) {
            run.screens.texts(look::pagingPrompt());
            if (waitForKey(run, false) == "Q") break;
            row = look::firstStandingsRow;
            run.screens.clearStandings();
        }
    }
    run.screens.hallOfFameQuestion();
    for (;;) {
        std::string key = waitForKey(run, false);
        if (key == "Y") {
            showHallOfFame(run);
            return;
        }
        if (key == "N" || key == "\r") return;
    }
}

void showHallOfFame(Run& run) {
    run.screens.clear();
    showStatusLine(run);
    run.screens.hallOfFameHeading();
    auto entries = files::readEntries(run.folder(), Section::hallOfFameScreen);
    int row = look::newestChampionRow;
    std::string monthText;
    for (const rules::HallOfFameEntry& entry : entries) {
        if (entry.champion == "Nobody") continue;
        if (auto name = rules::entryMonthName(entry)) monthText = *name;
        run.screens.texts(look::hallOfFameEntry(row, monthText, entry.champion, entry.scoreText));
        --row;
    }
    run.screens.texts({&look::pressAKey, 1});
    waitForKey(run, false);
}

namespace {

void pageEnd(Run& run) {
    run.screens.pageEnd();
    showStatusLine(run);
    waitForKey(run, false);
}

}  // namespace

void showInstructions(Run& run) {
    run.screens.clearPlain();
    std::vector<std::string> lines = files::readInstructions(run.folder());
    run.screens.instructionsBegin();
    std::vector<std::vector<std::string>> pages = rules::instructionPages(lines);
    for (size_t page = 0; page < pages.size(); ++page) {
        for (const std::string& line : pages[page])
            run.screens.instructionLine(line);
        if (page + 1 == pages.size()) break;
        pageEnd(run);
        run.screens.clearPlain();
    }
    pageEnd(run);
}

}  // namespace ehoardy::session
