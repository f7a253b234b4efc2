// The computer opponent: cautious choices, rolling on while many dice are left, weighing its
// running total against the player's score before it passes.
#include "game/Opponent.h"

#include <array>

#include "control/KeyInput.h"
#include "control/Run.h"
#include "game/Board.h"
#include "game/Dice.h"
#include "game/MessageLine.h"
#include "game/Selection.h"

namespace ehoardy::game {

namespace {

constexpr int32_t riskLine = 9150;
constexpr int32_t behindBy = 1000;
constexpr int32_t enoughForTurn = 800;

// A running comment: shown only at a delay above 0; the wait, where there is one, lasts the
// delay setting in seconds.
void comment(control::Run& run, const char* text, bool wait) {
    clearMessage(run);
    if (run.delaySetting != 0) showMessage(run, text);
    if (wait) control::waitSeconds(run, run.delaySetting);
}

// A remark is shown whatever the delay, then the delay + 1 seconds pass.
void remark(control::Run& run, const char* text) {
    clearMessage(run);
    showMessage(run, text);
    control::waitSeconds(run, run.delaySetting + 1);
}

void randomRemark(control::Run& run, const std::array<const char*, 3>& texts) {
    remark(run, texts[static_cast<size_t>(remarkChoice(run) - 1)]);
}

int16_t count(const control::Run& run, int face) {
    return run.game.faceCounts[static_cast<size_t>(face)];
}

// Three dice of a face when it shows 3 to 5 times, six when 6 to 8 times.
bool selectTriples(control::Run& run, int face) {
    int16_t n = count(run, face);
    if (n >= 3 && n <= 5) {
        selectFace(run, face, 3);
        return true;
    }
    if (n >= 6 && n <= 8) {
        selectFace(run, face, 6);
        return true;
    }
    return false;
}

int setAsideCount(control::Run& run) {
    int n = 0;
    run.grid.inRowOrder([&](int, int, int16_t& value) { n += setAside(value) ? 1 : 0; });
    return n;
}

int onTableCount(control::Run& run) {
    int n = 0;
    run.grid.inRowOrder([&](int, int, int16_t& value) { n += onTable(value) ? 1 : 0; });
    return n;
}

bool passedTheLine(const control::Run& run) {
    return run.game.computerScore + run.game.turnPoints > winningLine;
}

void drawTableDice(control::Run& run) {
    run.grid.inColumnOrder([&](int row, int column, int16_t& value) {
        if (onTable(value)) drawDie(run, row, column, DieKind::normal);
    });
}

// Extras on top of the turn: true when the line is passed (the turn then finishes).
bool takeExtras(control::Run& run, const char* remarkText) {
    comment(run, remarkText, false);
    pickExtras(run);
    control::waitSeconds(run, run.delaySetting);
    scoreSelection(run);
    showComputerSum(run);
    return passedTheLine(run);
}

void firstSelection(control::Run& run) {
    bool any = false;
    for (int face : {1, 6, 5, 4})
        any = selectTriples(run, face) || any;
    if (!any && count(run, 1) > 0) {
        selectFace(run, 1, 1);
        any = true;
    } else if (!any && count(run, 5) > 0) {
        selectFace(run, 5, 1);
        any = true;
    }
    bool threes = false;
    if (!any || count(run, 3) == 6) threes = selectTriples(run, 3);
    if (!any && !threes) {
        selectTriples(run, 2);
    } else if (any && count(run, 2) == 6 && !threes) {
        selectFace(run, 2, 6);
    }
    comment(run, "My selection.", true);
    scoreSelection(run);
}

void cleanUp(control::Run& run) {
    int remaining = onTableCount(run);
    countFaces(run);
    int ones = count(run, 1), fives = count(run, 5), threes = count(run, 3), twos = count(run, 2);
    bool takeAll = (threes == 3 && ones + fives + 3 == remaining) ||
                   (twos == 3 && ones + fives + 3 == remaining) ||
                   (threes == 3 && twos == 3 && ones + fives + 6 == remaining) ||
                   (ones + fives == remaining);
    if (takeAll) takeTheRest(run);
    scoreSelection(run);
    showComputerSum(run);
}

ComputerTurnEnd finish(control::Run& run) {
    if (countFaces(run) && pickExtras(run)) {
        comment(run, "I'll get these for extra damage...", true);
        scoreSelection(run);
        showComputerSum(run);
    }
    return ComputerTurnEnd::win;
}

ComputerTurnEnd pass(control::Run& run) {
    if (countFaces(run) && pickExtras(run)) {
        comment(run, "I'll get these, too...", true);
        scoreSelection(run);
        showComputerSum(run);
        if (passedTheLine(run)) return finish(run);
    }
    randomRemark(run, {"I think I'll pass 'em...", "I'd rather not risk it. Your turn.",
                       "That's enough. Your dice..."});
    run.game.computerScore += run.game.turnPoints;
    if (run.mouseOn) run.mouse.show();
    return ComputerTurnEnd::playersTurn;
}

}  // namespace

void selectFace(control::Run& run, int face, int wanted) {
    run.grid.inColumnOrder([&](int row, int column, int16_t& value) {
        if (wanted > 0 && value == face) {
            drawDie(run, row, column, DieKind::highlighted);
            value = static_cast<int16_t>(value + 10);
            --wanted;
        }
    });
}

bool pickExtras(control::Run& run) {
    bool any = false;
    for (int face : {3, 2})
        any = selectTriples(run, face) || any;
    run.grid.inColumnOrder([&](int row, int column, int16_t& value) {
        if (value == 1 || value == 5) {
            drawDie(run, row, column, DieKind::highlighted);
            value = static_cast<int16_t>(value + 10);
            any = true;
        }
    });
    return any;
}

void takeTheRest(control::Run& run) {
    bool any = false;
    run.grid.inColumnOrder([&](int row, int column, int16_t& value) {
        if (onTable(value)) {
            drawDie(run, row, column, DieKind::highlighted);
            value = static_cast<int16_t>(value + 10);
            any = true;
        }
    });
    if (!any) return;
    static constexpr std::array<const char*, 3> boasts = {"Ha! Did you think I missed these?",
                                                          "What computer could over-look these?",
                                                          "Let me get the rest of 'em..."};
    comment(run, boasts[static_cast<size_t>(remarkChoice(run) - 1)], true);
}

ComputerTurnEnd computersTurn(control::Run& run) {
    GameState& g = run.game;
    clearMessage(run);
    showScores(run);
    g.turnPoints = 0;
    g.rollOnLimit = 5;
    showTurnPoints(run);
    showComputerSum(run);
    g.turnLabel = computerTurnLabel;
    showTurnLabel(run, g.turnLabel);
    freshDice(run);
    if (run.mouseOn) run.mouse.hide();

    for (;;) {
        pollDelayKeys(run);
        if (!rollDice(run)) {
            comment(run, "Hot Dog! Points on 'em all!", true);
            g.rollOnLimit = 4;
            freshDice(run);
            continue;
        }
        comment(run, "Rolling...", false);
        drawTableDice(run);
        if (!countFaces(run)) {
            randomRemark(
                run, {"Of all the rotten luck! Your turn.", "No points! Ok, I'm a little hoardy...",
                      "I must not be living right! Your turn."});
            if (run.mouseOn) run.mouse.show();
            return ComputerTurnEnd::playersTurn;
        }
        comment(run, "Thinking...", false);
        bool nineAlike = false;
        for (int face = 1; face <= 6; ++face)
            nineAlike = nineAlike || count(run, face) == 9;
        if (nineAlike) {
            comment(run, "How sweet it is! I'll take 'em all!", false);
            run.grid.inColumnOrder([&](int row, int column, int16_t& value) {
                drawDie(run, row, column, DieKind::highlighted);
                value = static_cast<int16_t>(value + 10);
            });
            scoreSelection(run);
            freshDice(run);
            continue;
        }
        firstSelection(run);
        cleanUp(run);
        if (passedTheLine(run)) return finish(run);
        int aside = setAsideCount(run);
        if (aside == 9) continue;
        if (aside <= g.rollOnLimit) continue;
        if (g.playerScore > riskLine) {
            if (countFaces(run) && takeExtras(run, "I'll get these, too...")) return finish(run);
            comment(run, "I've gotta risk it!", true);
            continue;
        }
        int32_t runningTotal = g.computerScore + g.turnPoints;
        if (runningTotal < g.playerScore && g.playerScore - runningTotal > behindBy) {
            if (g.turnPoints >= enoughForTurn) return pass(run);
            if (!countFaces(run)) continue;
            if (takeExtras(run, "I'll get these, too...")) return finish(run);
            if (g.turnPoints >= enoughForTurn) return pass(run);
            continue;
        }
        return pass(run);
    }
}

}  // namespace ehoardy::game
