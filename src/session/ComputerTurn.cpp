// The computer's turn on the board: the rolls, its choices highlighted as it makes them, the
// comments at the delay setting, the pass or the win.
#include "session/ComputerTurn.h"

#include <array>

#include "rules/OpponentChoices.h"
#include "session/DiceOnBoard.h"
#include "session/GameBoard.h"
#include "session/KeyInput.h"
#include "session/Run.h"
#include "session/Selection.h"

namespace ehoardy::session {

namespace {

// A running comment: shown only at a delay above 0; the wait, where there is one, lasts the
// delay setting in seconds.
void comment(Run& run, const char* text, bool wait) {
    clearMessage(run);
    if (run.game.delaySetting != 0) showMessage(run, text);
    if (wait) pauseInGame(run, run.game.delaySetting);
}

// A remark is shown whatever the delay, then the delay + 1 seconds pass.
void remark(Run& run, const char* text) {
    clearMessage(run);
    showMessage(run, text);
    pauseInGame(run, run.game.delaySetting + 1);
}

void randomRemark(Run& run, const std::array<const char*, 3>& texts) {
    remark(run, texts[static_cast<size_t>(remarkChoice(run) - 1)]);
}

void drawTableDice(Run& run) {
    run.game.grid.inColumnOrder([&](int row, int column, int16_t value) {
        if (rules::onTable(value)) drawDie(run, {row, column}, DieLook::normal);
    });
}

// Extras on top of the turn: true when the line is passed (the turn then finishes).
bool takeExtras(Run& run, const char* remarkText) {
    comment(run, remarkText, false);
    pickExtras(run);
    pauseInGame(run, run.game.delaySetting);
    scoreSelection(run);
    showComputerSum(run);
    return rules::passedTheLine(run.game);
}

void firstSelection(Run& run) {
    rules::Places chosen;
    rules::firstSelection(run.game, chosen);
    drawSelected(run, chosen);
    comment(run, "My selection.", true);
    scoreSelection(run);
}

void cleanUp(Run& run) {
    if (rules::cleanUpTakesAll(run.game)) takeTheRest(run);
    scoreSelection(run);
    showComputerSum(run);
}

ComputerTurnEnd finish(Run& run) {
    if (rules::countFaces(run.game) && pickExtras(run)) {
        comment(run, "I'll get these for extra damage...", true);
        scoreSelection(run);
        showComputerSum(run);
    }
    return ComputerTurnEnd::win;
}

ComputerTurnEnd pass(Run& run) {
    if (rules::countFaces(run.game) && pickExtras(run)) {
        comment(run, "I'll get these, too...", true);
        scoreSelection(run);
        showComputerSum(run);
        if (rules::passedTheLine(run.game)) return finish(run);
    }
    randomRemark(run, {"I think I'll pass 'em...", "I'd rather not risk it. Your turn.",
                       "That's enough. Your dice..."});
    run.game.computerScore += run.game.turnPoints;
    if (run.keys.mouseOn) run.pointer.show();
    return ComputerTurnEnd::playersTurn;
}

}  // namespace

bool pickExtras(Run& run) {
    rules::Places chosen;
    bool any = rules::pickExtras(run.game, chosen);
    drawSelected(run, chosen);
    return any;
}

void takeTheRest(Run& run) {
    rules::Places chosen;
    rules::takeTheRest(run.game.grid, chosen);
    drawSelected(run, chosen);
    if (chosen.empty()) return;
    static constexpr std::array<const char*, 3> boasts = {"Ha! Did you think I missed these?",
                                                          "What computer could over-look these?",
                                                          "Let me get the rest of 'em..."};
    comment(run, boasts[static_cast<size_t>(remarkChoice(run) - 1)], true);
}

ComputerTurnEnd computersTurn(Run& run) {
    rules::Game& g = run.game;
    clearMessage(run);
    showScores(run);
    g.turnPoints = 0;
    g.rollOnLimit = 5;
    showTurnPoints(run);
    showComputerSum(run);
    g.turnLabel = rules::computerTurnLabel;
    run.board.turnLabel(g.turnLabel);
    rules::freshDice(g.grid);
    if (run.keys.mouseOn) run.pointer.hide();

    for (;;) {
        pollDelayKeys(run);
        if (!rollDice(run)) {
            comment(run, "Hot Dog! Points on 'em all!", true);
            g.rollOnLimit = 4;
            rules::freshDice(g.grid);
            continue;
        }
        comment(run, "Rolling...", false);
        drawTableDice(run);
        if (!rules::countFaces(g)) {
            randomRemark(
                run, {"Of all the rotten luck! Your turn.", "No points! Ok, I'm a little hoardy...",
                      "I must not be living right! Your turn."});
            if (run.keys.mouseOn) run.pointer.show();
            return ComputerTurnEnd::playersTurn;
        }
        comment(run, "Thinking...", false);
        if (rules::nineAlike(g.faceCounts)) {
            comment(run, "How sweet it is! I'll take 'em all!", false);
            rules::Places all;
            rules::takeAllNine(g.grid, all);
            drawSelected(run, all);
            scoreSelection(run);
            rules::freshDice(g.grid);
            continue;
        }
        firstSelection(run);
        cleanUp(run);
        switch (rules::nextMove(g)) {
            case rules::NextMove::finish:
                return finish(run);
            case rules::NextMove::rollOn:
                continue;
            case rules::NextMove::riskIt:
                if (rules::countFaces(g) && takeExtras(run, "I'll get these, too..."))
                    return finish(run);
                comment(run, "I've gotta risk it!", true);
                continue;
            case rules::NextMove::catchUp:
                if (rules::enoughForTurn(g)) return pass(run);
                if (!rules::countFaces(g)) continue;
                if (takeExtras(run, "I'll get these, too...")) return finish(run);
                if (rules::enoughForTurn(g)) return pass(run);
                continue;
            case rules::NextMove::pass:
                return pass(run);
        }
    }
}

}  // namespace ehoardy::session
