// A game: the player's turns and the computer's in turn, the bank, the wins and their bookings,
// the forfeit.
#include "session/GameFlow.h"

#include "rules/TurnRules.h"
#include "session/Bookings.h"
#include "session/ComputerTurn.h"
#include "session/DiceOnBoard.h"
#include "session/GameBoard.h"
#include "session/KeyInput.h"
#include "session/Run.h"
#include "session/Selection.h"

namespace ehoardy::session {

namespace {

enum class TurnEnd { otherSide, win, forfeit };

TurnEnd banked(rules::TurnEnd end) {
    return end == rules::TurnEnd::win ? TurnEnd::win : TurnEnd::otherSide;
}

TurnEnd playersTurn(Run& run) {
    rules::Game& g = run.game;
    g.turnLabel = rules::playerTurnLabel;
    showScores(run);
    run.board.turnLabel(g.turnLabel);
    rules::freshDice(g.grid);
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
                key = waitForKey(run, true);
            } while (key != "R" && key != "\r" && key != "P");
            if (key == "P") return banked(rules::bank(g));
            rules::freshDice(g.grid);
            continue;
        }
        showMessage(run, "Rolling...");
        g.grid.inColumnOrder([&](int row, int column, int16_t value) {
            if (rules::onTable(value)) drawDie(run, {row, column}, DieLook::normal);
        });
        if (!rules::countFaces(g)) {
            message(run, "No points were rolled, H O A R D Y !");
            pauseInGame(run, 2);
            return TurnEnd::otherSide;
        }
        g.selectionCounts.fill(0);
        g.pickTotal = 0;
        switch (selectDice(run)) {
            case SelectionEnd::rollOn:
                continue;
            case SelectionEnd::bank:
                return banked(rules::bank(g));
            case SelectionEnd::win:
                return TurnEnd::win;
            case SelectionEnd::forfeit:
                return TurnEnd::forfeit;
        }
    }
}

// The winner banks the turn; the loser of this game begins the next.
void announceWin(Run& run, rules::Winner winner, const char* text) {
    rules::endGame(run.game, winner);
    showTurnPoints(run);
    showScores(run);
    message(run, text);
    // The caller gone during the announcement: the game is left as its start booked it.
    pauseInGame(run, 2);
}

GameEnd playerWins(Run& run) {
    announceWin(run, rules::Winner::player, "You beat me, human!");
    recordWin(run, run.game.playerScore, Section::winOrForfeit);
    return GameEnd::playerWon;
}

GameEnd computerWins(Run& run) {
    announceWin(run, rules::Winner::computer, "I win! I win!");
    recordLoss(run, run.game.computerScore, Section::loss);
    return GameEnd::computerWon;
}

}  // namespace

bool forfeitQuestion(Run& run) {
    clearMessage(run);
    bool penalty = rules::forfeitPenalised(run.game);
    showMessage(run, penalty ? "Quit, forfeit game and $10,000 points? (y/N)"
                             : "Quit and forfeit game? (y/N)");
    for (;;) {
        std::string key = waitForKey(run, true);
        if (key == "Y") {
            recordForfeit(run, penalty, Section::winOrForfeit);
            run.league.makeUpOffer = false;
            return true;
        }
        if (key == "N" || key == "\r") return false;
    }
}

GameEnd playGame(Run& run) {
    rules::Game& g = run.game;
    if (run.keys.mouseAvailable) run.pointer.reset();
    run.board.sumBox();
    g.playerScore = 0;
    g.computerScore = 0;
    if (g.firstPlayer == -1) g.firstPlayer = static_cast<int16_t>(firstPlayerCoin(run));
    bool playersTurnNext = g.firstPlayer != 0;
    for (;;) {
        if (playersTurnNext) {
            TurnEnd end = playersTurn(run);
            if (end == TurnEnd::win) return playerWins(run);
            if (end == TurnEnd::forfeit) return GameEnd::forfeited;
        } else {
            if (computersTurn(run) == ComputerTurnEnd::win) return computerWins(run);
        }
        playersTurnNext = !playersTurnNext;
    }
}

}  // namespace ehoardy::session
