// Speed of the game's hot paths: the whole board redrawn in the middle of a game, and the
// player file of a full league (32,767 players) ranked and searched for its last player.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchFixture.h"
#include "display/ScreenSetup.h"
#include "files/PlayerFile.h"
#include "session/GameBoard.h"

namespace {

using namespace ehoardy;
using bench::HeadlessRun;
using bench::ScratchFolder;

constexpr int fullLeague = 32767;

// A run on the board: the title's text settings without the shadow, the die images loaded.
struct Game : HeadlessRun {
    explicit Game(const std::string& fullName = "Ann Lee") : HeadlessRun("", fullName) {
        run->screen().text.setShadow(false);
        run->loadDice();
    }
};

// The whole board from the game state: background planes from their files, status line,
// counters, scores, the nine dice (some selected, some set aside), sum box, delay indicator.
void BM_DrawBoard(benchmark::State& state) {
    ScratchFolder folder(true);
    Game game;
    session::Run& run = *game.run;
    const int16_t dice[9] = {-1, -5, 13, 13, 13, 5, 2, 4, 6};
    for (int i = 0; i < 9; ++i)
        run.game.grid.at(i / 3 + 1, i % 3 + 1) = dice[i];
    run.game.playerScore = 1050;
    run.game.computerScore = 1500;
    run.game.turnPoints = 150;
    run.game.pickTotal = 450;
    for (auto _ : state) {
        drawBoard(run);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawBoard)->Unit(benchmark::kMicrosecond);

// The ranking of a full player file: every record read, then sorted by score.
void BM_RankingOfAFullPlayerFile(benchmark::State& state) {
    ScratchFolder folder(true);
    bench::writeFile(files::playerFileName, bench::leagueBytes(fullLeague));
    Game game;
    game.run->league.ranking.resize(fullLeague);
    for (auto _ : state) {
        game.run->playerFile.loadRanking(game.run->league);
        benchmark::DoNotOptimize(game.run->league.ranking.entries.data());
    }
    if (game.run->league.playerCount != fullLeague)
        state.SkipWithError("not every record was read");
}
BENCHMARK(BM_RankingOfAFullPlayerFile)->Unit(benchmark::kMillisecond);

// The game start's look-up of the caller who holds the last record of a full player file.
void BM_FindTheLastOfAFullPlayerFile(benchmark::State& state) {
    ScratchFolder folder(true);
    bench::writeFile(files::playerFileName, bench::leagueBytes(fullLeague));
    Game game("Player " + std::to_string(fullLeague));
    for (auto _ : state) {
        platform::File file =
            game.run->playerFile.findOrAdd(game.run->caller.info.fullName, game.run->league);
        benchmark::DoNotOptimize(game.run->league.callerRecordNumber);
    }
    if (game.run->league.callerRecordNumber != fullLeague)
        state.SkipWithError("the caller was not found");
}
BENCHMARK(BM_FindTheLastOfAFullPlayerFile)->Unit(benchmark::kMillisecond);

}  // namespace
