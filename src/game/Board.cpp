// Drawing the game board's live elements.
#include "game/Board.h"

#include "control/ErrorTrap.h"
#include "control/KeyInput.h"
#include "control/Run.h"
#include "control/TitleScreen.h"
#include "display/ScreenSetup.h"
#include "records/DayCounters.h"
#include "rules/TurnRules.h"
#include "shared/Text.h"

namespace ehoardy::game {

namespace {

constexpr int dieX[3] = {308, 408, 508};
constexpr int dieY[3] = {220, 160, 100};

void showSum(control::Run& run, int32_t value) {
    run.screen.text.draw(21, 52, 15, 13, "       ");
    run.screen.text.draw(21, 52, 15, 13, padLeft(formatThousands(value), 7));
}

void drawKnob(control::Run& run) {
    int x = 548 + 8 * run.game.delaySetting;
    run.screen.surface.fill(x, 56, x + 6, 65, 0);
    run.screen.surface.fill(x - 2, 57, x + 4, 67, 13);
    run.screen.surface.box(x - 1, 58, x + 3, 66, 11);
}

}  // namespace

void drawDie(control::Run& run, rules::Place place, DieKind kind) {
    int x = dieX[place.column - 1];
    int y = dieY[place.row - 1];
    if (kind == DieKind::erased) {
        run.screen.surface.fill(x - 2, y - 2, x + 94, y + 54, 1);
        return;
    }
    int face = rules::faceOf(run.game.grid.at(place));
    const display::ImageBlock& image =
        kind == DieKind::normal ? run.screen.dice.normal(face) : run.screen.dice.highlighted(face);
    control::guarded(run, 266, [&] { run.screen.surface.putImage(x, y, image); });
}

void showPlayerName(control::Run& run) {
    std::string name = trimRight(run.league.callerRecord.name);
    int column = static_cast<int>(roundHalfEven((34.0 - static_cast<double>(name.size())) / 2.0));
    run.screen.text.draw(2, column, 0, 4, name);
}

void showTurnLabel(control::Run& run, std::string_view label) {
    run.screen.surface.fill(375, 349, 488, 332, 1);
    run.screen.text.setShadow(true);
    run.screen.text.draw(1, 49, 15, 5, "[ " + std::string(label) + " ]");
    run.screen.text.setShadow(false);
}

void showScores(control::Run& run) {
    run.screen.text.draw(6, 22, 0, 4, "       ");
    run.screen.text.draw(6, 22, 0, 4, formatThousands(run.game.playerScore));
    run.screen.text.draw(7, 22, 0, 4, "       ");
    run.screen.text.draw(7, 22, 0, 4, formatThousands(run.game.computerScore));
}

void showPoints(control::Run& run, int32_t points) {
    run.screen.text.draw(5, 21, 0, 4, "        ");
    run.screen.text.draw(5, 22, 0, 4, formatThousands(points));
}

void showTurnPoints(control::Run& run) {
    showPoints(run, run.game.turnPoints);
}

void showPickTotal(control::Run& run) {
    showPoints(run, run.game.pickTotal);
}

void showPlayerSum(control::Run& run) {
    showSum(run, rules::playerSum(run.game));
}

void showComputerSum(control::Run& run) {
    showSum(run, rules::computerSum(run.game));
}

void drawSumBox(control::Run& run) {
    display::Surface& s = run.screen.surface;
    s.fill(403, 32, 503, 69, 0);
    s.fill(391, 42, 495, 83, 13);
    s.box(397, 47, 492, 74, 0);
    s.box(395, 48, 491, 76, 15);
    s.box(396, 49, 490, 75, 15);
    run.screen.text.draw(20, 51, 15, 13, "Sum");
}

void drawDelayIndicator(control::Run& run) {
    display::Surface& s = run.screen.surface;
    s.fill(540, 66, 600, 50, 0);
    s.fill(535, 69, 595, 55, 4);
    run.screen.text.setShadow(true);
    run.screen.text.draw(21, 67, 15, 5, "<");
    run.screen.text.draw(21, 73, 15, 5, ">");
    for (int x = 545; x <= 585; x += 8)
        s.line(x, 69, x, 55, 0);
    s.fill(545, 56, 585, 68, 4);
    drawKnob(run);
    run.screen.text.draw(20, 68, 15, 1, "Delay");
    run.screen.text.setShadow(false);
}

void adjustDelay(control::Run& run) {
    const std::string& key = run.keys.lastKey;
    int16_t& delay = run.game.delaySetting;
    bool slower = (key == "<" || key == ",") && delay > 0;
    bool faster = (key == ">" || key == ".") && delay < 4;
    if (!slower && !faster) return;
    run.screen.surface.fill(545, 56, 585, 67, 4);
    delay = static_cast<int16_t>(delay + (faster ? 1 : -1));
    drawKnob(run);
    run.keys.lastKey.clear();
}

void clearListArea(control::Run& run) {
    run.screen.surface.fill(0, 69, 638, 209, 0);
}

void drawBoard(control::Run& run) {
    run.screen.surface.clear();
    control::guarded(run, 0, [&] { display::loadScreenPlanes(run.files, run.screen.surface); });
    control::statusLine(run);
    showPlayerName(run);
    control::showMinutes(run);
    records::showDayCounters(run);
    run.screen.text.draw(10, 21, 0, 4, numberText(run.league.callerRecord.daysPlayed));
    showScores(run);
    showTurnPoints(run);
    showTurnLabel(run, run.game.turnLabel);
    run.game.grid.inColumnOrder([&](int row, int column, int16_t value) {
        if (rules::selected(value))
            drawDie(run, {row, column}, DieKind::highlighted);
        else if (rules::setAside(value))
            drawDie(run, {row, column}, DieKind::erased);
        else if (rules::onTable(value))
            drawDie(run, {row, column}, DieKind::normal);
    });
    drawSumBox(run);
    drawDelayIndicator(run);
    if (run.game.turnLabel == rules::playerTurnLabel)
        showPlayerSum(run);
    else
        showComputerSum(run);
}

}  // namespace ehoardy::game
