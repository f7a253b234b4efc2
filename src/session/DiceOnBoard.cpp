// The run's draws, the rolls and the scoring with their drawing.
#include "session/DiceOnBoard.h"

#include "session/GameBoard.h"
#include "session/Run.h"

namespace ehoardy::session {

double draw(Run& run) {
    if (auto scripted = run.platform.scriptedDraw()) return *scripted;
    return run.game.random.next();
}

int rollDie(Run& run) {
    return rules::dieFace(draw(run));
}

int firstPlayerCoin(Run& run) {
    return rules::firstPlayerCoin(draw(run));
}

int remarkChoice(Run& run) {
    return rules::remarkChoice(draw(run));
}

bool rollDice(Run& run) {
    run.game.random.seed(run.platform.secondsSinceMidnight());
    return rules::rollDice(run.game.grid, [&] { return rollDie(run); });
}

bool scoreSelection(Run& run) {
    rules::ScoredSelection scored = rules::scoreSelection(run.game);
    if (!scored.valid) return false;
    for (rules::Place place : scored.putBack)
        drawDie(run, place, DieLook::normal);
    for (rules::Place place : scored.setAside)
        drawDie(run, place, DieLook::erased);
    showTurnPoints(run);
    return true;
}

}  // namespace ehoardy::session
