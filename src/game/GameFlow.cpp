// The game loop: the player's turns, the bank, the wins and their bookings, play again.
#include "game/GameFlow.h"

#include "control/EndOfPlay.h"
#include "control/KeyInput.h"
#include "control/Run.h"
#include "game/Board.h"
#include "game/Dice.h"
#include "game/MessageLine.h"
#include "game/Opponent.h"
#include "game/Selection.h"
#include "records/DayCounters.h"
#include "records/PlayerFile.h"

namespace ehoardy::game {

namespace {

enum class TurnEnd { otherSide, win };

void draw(control::Run& run, const char* message) {
    clearMessage(run);
    showMessage(run, message);
}

TurnEnd bank(control::Run& run) {
    GameState& g = run.game;
    if (g.playerScore + g.turnPoints > winningLine) return TurnEnd::win;
    g.playerScore += g.turnPoints;
    return TurnEnd::otherSide;
}

TurnEnd playersTurn(control::Run& run) {
    GameState& g = run.game;
    g.turnLabel = playerTurnLabel;
    showScores(run);
    showTurnLabel(run, g.turnLabel);
    freshDice(run);
    g.turnPoints = 0;
    g.pickTotal = 0;
    showTurnPoints(run);
    for (;;) {
        showPlayerSum(run);
        pollDelayKeys(run);
        clearMessage(run);
        if (!rollDice(run)) {
            showMessage(run, "Lucky! Roll 'em again, or pass? (R / p)");
            std::string key;
            do {
                key = control::waitForKey(run, true);
            } while (key != "R" && key != "\r" && key != "P");
            if (key == "P") return bank(run);
            freshDice(run);
            continue;
        }
        showMessage(run, "Rolling...");
        run.grid.inColumnOrder([&](int row, int column, int16_t& value) {
            if (onTable(value)) drawDie(run, row, column, DieKind::normal);
        });
        if (!countFaces(run)) {
            draw(run, "No points were rolled, H O A R D Y !");
            control::waitSeconds(run, 2);
            return TurnEnd::otherSide;
        }
        g.selectionCounts.fill(0);
        g.pickTotal = 0;
        switch (selectDice(run)) {
            case SelectionEnd::rollOn:
                continue;
            case SelectionEnd::bank:
                return bank(run);
            case SelectionEnd::win:
                return TurnEnd::win;
        }
    }
}

[[noreturn]] void afterGame(control::Run& run) {
    clearMessage(run);
    ++run.callerRecord.gamesToday;
    if (run.gamesAllowed < run.callerRecord.gamesToday) control::endOfPlay(run);
    showMessage(run, "Play again? (Y/n)");
    for (;;) {
        std::string key = control::waitForKey(run, true);
        if (key == "Y" || key == "\r") {
            records::showDayCounters(run);
            playGame(run);
        }
        if (key == "N") {
            run.makeUpOffer = false;
            control::endOfPlay(run);
        }
    }
}

// The winner banks the turn; the loser of this game begins the next.
void announceWin(control::Run& run, int32_t& winnerScore, const char* message, int16_t nextFirst) {
    winnerScore += run.game.turnPoints;
    run.game.turnPoints = 0;
    showTurnPoints(run);
    showScores(run);
    draw(run, message);
    run.firstPlayer = nextFirst;
    control::waitSeconds(run, 2);
}

[[noreturn]] void playerWins(control::Run& run) {
    announceWin(run, run.game.playerScore, "You beat me, human!", 0);
    records::recordWin(run, run.game.playerScore, 90);
    afterGame(run);
}

[[noreturn]] void computerWins(control::Run& run) {
    announceWin(run, run.game.computerScore, "I win! I win!", 1);
    records::recordLoss(run, run.game.computerScore, 100);
    afterGame(run);
}

}  // namespace

void forfeitQuestion(control::Run& run) {
    GameState& g = run.game;
    clearMessage(run);
    bool penalty = g.computerScore > 7500 && g.playerScore + g.turnPoints < g.computerScore;
    showMessage(run, penalty ? "Quit, forfeit game and $10,000 points? (y/N)"
                             : "Quit and forfeit game? (y/N)");
    for (;;) {
        std::string key = control::waitForKey(run, true);
        if (key == "Y") {
            records::recordForfeit(run, penalty, 90);
            run.makeUpOffer = false;
            control::endOfPlay(run);
        }
        if (key == "N" || key == "\r") return;
    }
}

void playGame(control::Run& run) {
    GameState& g = run.game;
    if (run.mouseAvailable) run.mouse.reset();
    drawSumBox(run);
    g.playerScore = 0;
    g.computerScore = 0;
    if (run.firstPlayer == -1) run.firstPlayer = static_cast<int16_t>(firstPlayerCoin(run));
    bool playersTurnNext = run.firstPlayer != 0;
    for (;;) {
        if (playersTurnNext) {
            if (playersTurn(run) == TurnEnd::win) playerWins(run);
        } else {
            if (computersTurn(run) == ComputerTurnEnd::win) computerWins(run);
        }
        playersTurnNext = !playersTurnNext;
    }
}

}  // namespace ehoardy::game
