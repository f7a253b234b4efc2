// The selection loop: every key of its table, the wrap and the skip over set-aside dice.
#include "game/Selection.h"

#include "control/KeyInput.h"
#include "control/Run.h"
#include "game/Board.h"
#include "game/Dice.h"
#include "game/GameFlow.h"
#include "game/MessageLine.h"
#include "game/SelectionFrame.h"
#include "records/Instructions.h"
#include "shared/Text.h"

namespace ehoardy::game {

namespace {

struct Move {
    int row;
    int column;
};

// The move of each keypad key, and the skip move used while the die under the selection is
// set aside (along the line across the key's direction for the four straight moves).
Move keyMove(char key) {
    switch (key) {
        case '1':
            return {1, -1};
        case '2':
            return {1, 0};
        case '3':
            return {1, 1};
        case '4':
            return {0, -1};
        case '6':
            return {0, 1};
        case '7':
            return {-1, -1};
        case '8':
            return {-1, 0};
        case '9':
            return {-1, 1};
        default:
            return {0, 0};
    }
}

Move skipMove(char key) {
    switch (key) {
        case '1':
            return {-1, 1};
        case '2':
            return {0, 1};
        case '3':
            return {1, 1};
        case '4':
            return {-1, 0};
        case '6':
            return {1, 0};
        case '7':
            return {-1, -1};
        case '8':
            return {0, -1};
        case '9':
            return {1, -1};
        default:
            return {0, 0};
    }
}

int wrapped(int index) {
    return index < 1 ? 3 : index > 3 ? 1 : index;
}

Place step(Place at, Move move) {
    return {wrapped(at.row + move.row), wrapped(at.column + move.column)};
}

bool isMoveKey(const std::string& key) {
    return key.size() == 1 && key[0] >= '1' && key[0] <= '9' && key[0] != '5';
}

// The release wakes the wait at once; the time is only how often to look again without one.
constexpr int releaseLookMs = 1000;

void waitForRelease(control::Run& run) {
    if (!run.mouseOn) return;
    while (run.mouse.read().buttons > 0)
        run.platform.waitForEvent(releaseLookMs);
}

void toggle(control::Run& run) {
    int16_t& value = run.grid.at(run.selectionRow, run.selectionColumn);
    GameState& g = run.game;
    if (selected(value)) {
        value = static_cast<int16_t>(value - 10);
        drawDie(run, run.selectionRow, run.selectionColumn, DieKind::normal);
        --g.selectionCounts[static_cast<size_t>(value)];
    } else if (onTable(value)) {
        drawDie(run, run.selectionRow, run.selectionColumn, DieKind::highlighted);
        ++g.selectionCounts[static_cast<size_t>(value)];
        value = static_cast<int16_t>(value + 10);
    } else {
        return;
    }
    g.pickTotal = selectionValue(run);
    showPickTotal(run);
}

void selectAll(control::Run& run) {
    GameState& g = run.game;
    run.grid.inRowOrder([&](int row, int column, int16_t& value) {
        if (!onTable(value)) return;
        drawDie(run, row, column, DieKind::highlighted);
        ++g.selectionCounts[static_cast<size_t>(value)];
        g.pickTotal = selectionValue(run);
        showPickTotal(run);
        value = static_cast<int16_t>(value + 10);
    });
}

void refused(control::Run& run) {
    clearMessage(run);
    showMessage(run, "No valid points were selected! Try again.");
    control::waitSeconds(run, 2);
}

// Ctrl+V: two more keys give the row and the column. False when they name no die to toggle.
bool directSelection(control::Run& run) {
    int row = roundHalfEven16(numericValue(control::waitForKey(run, true)));
    int column = roundHalfEven16(numericValue(control::waitForKey(run, true)));
    if (row < 1 || row > 3 || column < 1 || column > 3) return false;
    if (run.grid.at(row, column) <= 0) return false;
    run.selectionRow = static_cast<int16_t>(row);
    run.selectionColumn = static_cast<int16_t>(column);
    return true;
}

void frame(control::Run& run, int colour) {
    drawSelectionFrame(run, run.selectionRow, run.selectionColumn, colour);
}

}  // namespace

Place moveSelection(const control::Run& run, Place from, char key) {
    Place at = step(from, keyMove(key));
    // A straight move into a line whose three dice are all set aside moves on in the key's
    // direction to the next line; the line of the starting die always has one to rest on.
    for (int lines = 0; lines < 3; ++lines) {
        for (int tries = 0; tries < 3 && setAside(run.grid.at(at.row, at.column)); ++tries)
            at = step(at, skipMove(key));
        if (!setAside(run.grid.at(at.row, at.column))) return at;
        at = step(at, keyMove(key));
    }
    return from;
}

SelectionEnd selectDice(control::Run& run) {
    GameState& g = run.game;
restart:
    g.pickTotal = 0;
    {
        bool found = false;
        run.grid.inColumnOrder([&](int row, int column, int16_t& value) {
            if (!found && value > 0) {
                run.selectionRow = static_cast<int16_t>(row);
                run.selectionColumn = static_cast<int16_t>(column);
                found = true;
            }
        });
    }
    frame(run, 0);
prompt:
    clearMessage(run);
    showMessage(run, "Make your selection(s)");
    for (;;) {
        if (run.mouseOn) run.mouse.show();
        waitForRelease(run);
        std::string key = control::waitForKey(run, true);
        if (run.mouseOn) run.mouse.hide();
        if (key == "\x16") {
            if (!directSelection(run)) continue;
            key.assign(1, '5');
        }
        bool toggled = key == "5" || key == " ";
        if (toggled) toggle(run);
        frame(run, 1);
        if (isMoveKey(key)) {
            Place to = moveSelection(run, {run.selectionRow, run.selectionColumn}, key[0]);
            run.selectionRow = static_cast<int16_t>(to.row);
            run.selectionColumn = static_cast<int16_t>(to.column);
        } else if (key == "\r") {
            if (scoreSelection(run)) return SelectionEnd::rollOn;
            refused(run);
            goto restart;
        } else if (key == "E") {
            bool valid = scoreSelection(run);
            if (g.playerScore + g.turnPoints > winningLine) return SelectionEnd::win;
            if (valid) return SelectionEnd::bank;
            refused(run);
            goto restart;
        } else if (key == "A") {
            selectAll(run);
            toggled = true;
        } else if (key == "H") {
            records::showInstructions(run);
            drawBoard(run);
            frame(run, 0);
            goto prompt;
        } else if (key == "R") {
            drawBoard(run);
            frame(run, 0);
            goto prompt;
        } else if (key == "Q") {
            forfeitQuestion(run);
            frame(run, 0);
            goto prompt;
        } else if (key == "<" || key == "," || key == ">" || key == ".") {
            adjustDelay(run);
            frame(run, 0);
            continue;
        }
        frame(run, 0);
        if (toggled) showPlayerSum(run);
        waitForRelease(run);
    }
}

void pollDelayKeys(control::Run& run) {
    std::string key = run.platform.readKey();
    if (key == "<" || key == "," || key == ">" || key == ".") {
        run.lastKey = key;
        adjustDelay(run);
    } else if (key.empty() && run.mouseOn) {
        waitForRelease(run);
    }
}

}  // namespace ehoardy::game
