// The board drawn as the program's drawBoard and a roll draw it.
#include "support/BoardDraws.h"

namespace ehoardy::test {

namespace {

// In the program's order: column by column.
void drawDice(session::Board& b, const Faces& faces) {
    for (int column = 1; column <= 3; ++column)
        for (int row = 1; row <= 3; ++row)
            b.die({row, column}, session::DieLook::normal,
                  faces[static_cast<size_t>((row - 1) * 3 + column - 1)]);
}

}  // namespace

void drawWholeBoard(session::FrontEnd frontEnd, const Faces& faces) {
    session::Board& b = frontEnd.board;
    b.open();
    b.background();
    frontEnd.screens.statusLine("Ann Smith", 41);
    b.playerName("Ann Smith");
    b.minutes(41);
    b.dayCounters({1, 3, 12345, 4, 2});
    b.daysPlayed(5);
    b.scores(1250, 3400);
    b.points(0);
    b.turnLabel("Your Turn");
    drawDice(b, faces);
    b.sumBox();
    b.delayIndicator(2);
    b.sum(1250);
    // The selection shows its frame, then asks.
    b.showSelectionFrame({1, 1});
    b.clearMessage();
    b.message("Make your selection(s)");
}

void drawRoll(session::Board& b, const Faces& faces) {
    b.clearMessage();
    b.message("Rolling...");
    drawDice(b, faces);
    b.points(350);
    b.sum(1600);
    b.clearMessage();
    b.message("Make your selection(s)");
}

}  // namespace ehoardy::test
