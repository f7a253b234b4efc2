// Drawing the board's elements from the game's state.
#include "game/GameBoard.h"

#include "control/ErrorTrap.h"
#include "control/KeyInput.h"
#include "control/Run.h"
#include "rules/TurnRules.h"
#include "shared/Text.h"

namespace ehoardy::game {

void drawDie(control::Run& run, rules::Place place, DieLook look) {
    if (look == DieLook::erased) {
        run.board.die(place, look, 0);
        return;
    }
    int face = rules::faceOf(run.game.grid.at(place));
    control::guarded(run, 266, [&] { run.board.die(place, look, face); });
}

void drawSelected(control::Run& run, const std::vector<rules::Place>& places) {
    for (rules::Place place : places)
        drawDie(run, place, DieLook::highlighted);
}

void showStatusLine(control::Run& run) {
    run.screens.statusLine(run.caller.info.fullName, run.caller.info.minutesLeft);
}

void openBoard(control::Run& run) {
    run.board.open();
    control::guarded(run, 0, [&] { run.board.background(run.files); });
    showStatusLine(run);
}

void showPlayerName(control::Run& run) {
    run.board.playerName(trimRight(run.league.callerRecord.name));
}

void showScores(control::Run& run) {
    run.board.scores(run.game.playerScore, run.game.computerScore);
}

void showTurnPoints(control::Run& run) {
    run.board.points(run.game.turnPoints);
}

void showPickTotal(control::Run& run) {
    run.board.points(run.game.pickTotal);
}

void showPlayerSum(control::Run& run) {
    run.board.sum(rules::playerSum(run.game));
}

void showComputerSum(control::Run& run) {
    run.board.sum(rules::computerSum(run.game));
}

void showDayCounters(control::Run& run) {
    const rules::PlayerRecord& r = run.league.callerRecord;
    run.board.dayCounters(
        {r.gamesToday, run.league.gamesAllowed, r.monthScore, r.wins(), r.losses()});
}

void showDaysPlayed(control::Run& run) {
    run.board.daysPlayed(run.league.callerRecord.daysPlayed);
}

void showDelayIndicator(control::Run& run) {
    run.board.delayIndicator(run.game.delaySetting);
}

void adjustDelay(control::Run& run) {
    const std::string& key = run.keys.lastKey;
    int16_t& delay = run.game.delaySetting;
    bool slower = (key == "<" || key == ",") && delay > 0;
    bool faster = (key == ">" || key == ".") && delay < 4;
    if (!slower && !faster) return;
    delay = static_cast<int16_t>(delay + (faster ? 1 : -1));
    run.board.delayKnob(delay);
    run.keys.lastKey.clear();
}

void drawBoard(control::Run& run) {
    openBoard(run);
    showPlayerName(run);
    control::showMinutes(run);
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

void clearMessage(control::Run& run) {
    run.board.clearMessage();
}

void showMessage(control::Run& run, std::string_view text) {
    run.platform.trace().message(text);
    run.board.message(text);
}

void message(control::Run& run, std::string_view text) {
    clearMessage(run);
    showMessage(run, text);
}

void selectionFrame(control::Run& run, bool shown) {
    if (run.keys.mouseOn) return;
    run.board.selectionFrame(run.game.selection, shown);
}

}  // namespace ehoardy::game
