// The selection loop: every key of its table, drawn as the moves of the dice change them.
#include "session/Selection.h"

#include "rules/SelectionMoves.h"
#include "session/DiceOnBoard.h"
#include "session/GameBoard.h"
#include "session/GameFlow.h"
#include "session/KeyInput.h"
#include "session/Run.h"
#include "session/ScoreScreens.h"
#include "shared/Text.h"

namespace ehoardy::session {

namespace {

// The release wakes the wait at once; the time is only how often to look again without one.
constexpr int releaseLookMs = 1000;

void waitForRelease(Run& run) {
    if (!run.keys.mouseOn) return;
    while (run.pointer.read().buttons > 0)
        run.platform.waitForEvent(releaseLookMs);
}

void toggle(Run& run) {
    rules::Place place = run.game.selection;
    rules::Toggle toggled = rules::toggleDie(run.game, place);
    if (toggled == rules::Toggle::none) return;
    drawDie(run, place,
            toggled == rules::Toggle::selected ? DieLook::highlighted : DieLook::normal);
    showPickTotal(run);
}

void selectAll(Run& run) {
    for (const rules::SelectedDie& die : rules::selectAll(run.game)) {
        drawDie(run, die.place, DieLook::highlighted);
        run.board.points(die.pickTotal);
    }
}

void refused(Run& run) {
    message(run, "No valid points were selected! Try again.");
    pauseInGame(run, 2);
}

// Ctrl+V: two more keys give the row and the column. False when they name no die to toggle.
bool directSelection(Run& run) {
    int row = roundHalfEven16(numericValue(waitForKey(run, true)));
    int column = roundHalfEven16(numericValue(waitForKey(run, true)));
    std::optional<rules::Place> place = rules::directPlace(run.game.grid, row, column);
    if (!place) return false;
    run.game.selection = *place;
    return true;
}

// What a key of the selection did.
enum class KeyOutcome { next, prompt, restart, rollOn, bank, win, forfeit };

KeyOutcome answer(Run& run, std::string key) {
    rules::Game& g = run.game;
    if (key == "\x16") {
        if (!directSelection(run)) return KeyOutcome::next;
        key.assign(1, '5');
    }
    if (run.board.cursorKeysMoveSelection())
        if (auto keypad = rules::keypadKeyOfCursorKey(key)) key.assign(1, *keypad);
    bool toggled = key == "5" || key == " ";
    if (toggled) toggle(run);
    hideSelectionFrame(run);
    if (rules::isMoveKey(key)) {
        g.selection = rules::moveSelection(g.grid, g.selection, key[0]);
    } else if (key == "\r") {
        if (scoreSelection(run)) return KeyOutcome::rollOn;
        refused(run);
        return KeyOutcome::restart;
    } else if (key == "E") {
        bool valid = scoreSelection(run);
        if (g.playerScore + g.turnPoints > rules::winningLine) return KeyOutcome::win;
        if (valid) return KeyOutcome::bank;
        refused(run);
        return KeyOutcome::restart;
    } else if (key == "A") {
        selectAll(run);
        toggled = true;
    } else if (key == "H") {
        showInstructions(run);
        drawBoard(run);
        showSelectionFrame(run);
        return KeyOutcome::prompt;
    } else if (key == "R") {
        drawBoard(run);
        showSelectionFrame(run);
        return KeyOutcome::prompt;
    } else if (key == "Q") {
        if (forfeitQuestion(run)) return KeyOutcome::forfeit;
        showSelectionFrame(run);
        return KeyOutcome::prompt;
    } else if (key == "<" || key == "," || key == ">" || key == ".") {
        adjustDelay(run);
        showSelectionFrame(run);
        return KeyOutcome::next;
    }
    showSelectionFrame(run);
    if (toggled) showPlayerSum(run);
    waitForRelease(run);
    return KeyOutcome::next;
}

}  // namespace

SelectionEnd selectDice(Run& run) {
    for (;;) {  // a refused selection starts again
        run.game.pickTotal = 0;
        if (auto first = rules::firstSelectable(run.game.grid)) run.game.selection = *first;
        showSelectionFrame(run);
        KeyOutcome outcome = KeyOutcome::prompt;
        while (outcome == KeyOutcome::prompt) {
            clearMessage(run);
            showMessage(run, "Make your selection(s)");
            do {
                if (run.keys.mouseOn) run.pointer.show();
                waitForRelease(run);
                std::string key = waitForKey(run, true);
                if (run.keys.mouseOn) run.pointer.hide();
                outcome = answer(run, key);
            } while (outcome == KeyOutcome::next);
        }
        switch (outcome) {
            case KeyOutcome::rollOn:
                return SelectionEnd::rollOn;
            case KeyOutcome::bank:
                return SelectionEnd::bank;
            case KeyOutcome::win:
                return SelectionEnd::win;
            case KeyOutcome::forfeit:
                return SelectionEnd::forfeit;
            default:
                break;
        }
    }
}

void pollDelayKeys(Run& run) {
    std::string key = run.platform.readKey();
    leaveIfCallerGone(run);
    if (key == "<" || key == "," || key == ">" || key == ".") {
        run.keys.lastKey = key;
        adjustDelay(run);
    } else if (key.empty() && run.keys.mouseOn) {
        waitForRelease(run);
    }
}

}  // namespace ehoardy::session
