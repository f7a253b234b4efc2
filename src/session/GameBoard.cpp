// Drawing the board's elements from the game's state.
#include "session/GameBoard.h"

#include "rules/TurnRules.h"
#include "session/KeyInput.h"
#include "session/Run.h"
#include "shared/Text.h"
#include "trap/ErrorTrap.h"

namespace ehoardy::session {

void drawDie(Run& run, rules::Place place, DieLook look) {
    if (look == DieLook::erased) {
        run.board.die(place, look, 0);
        return;
    }
    int face = rules::faceOf(run.game.grid.at(place));
    guarded(run, Section::dieImage, [&] { run.board.die(place, look, face); });
}

void drawSelected(Run& run, const std::vector<rules::Place>& places) {
    for (rules::Place place : places)
        drawDie(run, place, DieLook::highlighted);
}

void showStatusLine(Run& run) {
    run.screens.statusLine(run.caller.info.fullName, run.caller.info.minutesLeft);
}

void openBoard(Run& run) {
    run.board.open();
    guarded(run, Section::unnumbered, [&] { run.board.background(); });
    showStatusLine(run);
}

void showPlayerName(Run& run) {
    run.board.playerName(trimRight(run.league.callerRecord.name));
}

void showScores(Run& run) {
    run.board.scores(run.game.playerScore, run.game.computerScore);
}

void showTurnPoints(Run& run) {
    run.board.points(run.game.turnPoints);
}

void showPickTotal(Run& run) {
    run.board.points(run.game.pickTotal);
}

void showPlayerSum(Run& run) {
    run.board.sum(rules::playerSum(run.game));
}

void showComputerSum(Run& run) {
    run.board.sum(rules::computerSum(run.game));
}

void showDayCounters(Run& run) {
    const rules::PlayerRecord& r = run.league.callerRecord;
    run.board.dayCounters(
        {r.gamesToday, run.league.gamesAllowed, r.monthScore, r.wins(), r.losses()});
}

void showDaysPlayed(Run& run) {
    run.board.daysPlayed(run.league.callerRecord.daysPlayed);
}

void showDelayIndicator(Run& run) {
    run.board.delayIndicator(run.game.delaySetting);
}

void adjustDelay(Run& run) {
    const std::string& key = run.keys.lastKey;
    int16_t& delay = run.game.delaySetting;
    bool slower = (key == "<" || key == ",") && delay > 0;
    bool faster = (key == ">" || key == ".") && delay < 4;
    if (!slower && !faster) return;
    delay = static_cast<int16_t>(delay + (faster ? 1 : -1));
    run.board.delayKnob(delay);
    run.keys.lastKey.clear();
}

void drawBoard(Run& run) {
    openBoard(run);
    showPlayerName(run);
    showMinutes(run);
    showDayCounters(run);
    showDaysPlayed(run);
    showScores(run);
    showTurnPoints(run);
    run.board.turnLabel(run.game.turnLabel);
    run.game.grid.inColumnOrder([&](int row, int column, int16_t value) {
        if (rules::selected(value))
            drawDie(run, {row, column}, DieLook::highlighted);
        else if (rules::setAside(value))
            drawDie(run, {row, column}, DieLook::erased);
        else if (rules::onTable(value))
            drawDie(run, {row, column}, DieLook::normal);
    });
    run.board.sumBox();
    showDelayIndicator(run);
    if (run.game.turnLabel == rules::playerTurnLabel)
        showPlayerSum(run);
    else
        showComputerSum(run);
}

void clearMessage(Run& run) {
    run.board.clearMessage();
}

void showMessage(Run& run, std::string_view text) {
    run.platform.trace().message(text);
    run.board.message(text);
}

void message(Run& run, std::string_view text) {
    clearMessage(run);
    showMessage(run, text);
}

void showSelectionFrame(Run& run) {
    if (!run.keys.mouseOn) run.board.showSelectionFrame(run.game.selection);
}

void hideSelectionFrame(Run& run) {
    if (!run.keys.mouseOn) run.board.hideSelectionFrame(run.game.selection);
}

}  // namespace ehoardy::session
