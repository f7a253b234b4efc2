// Speed of the standings pages: the page text of a full month of 32,767 players and of a
// league of boards of 100,000, and the files step that writes the league's page with the
// board's and their stylesheet, each replaced whole.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchFixture.h"
#include "files/WebPageFiles.h"
#include "rules/WebPages.h"

namespace {

using namespace ehoardy;

constexpr int fullMonth = 32767;
constexpr int leagueOfBoards = 100000;

rules::BoardPageFacts boardFacts(int players) {
    rules::BoardPageFacts facts;
    facts.boardName = "The Dice Pit";
    for (int rank = 1; rank <= players; ++rank)
        facts.standings.push_back({rank, "Player " + std::to_string(rank) + " of a long name",
                                   100000 - rank, rank % 40, rank % 9, rank % 14 + 1,
                                   "05-13-2026"});
    for (int month = 1; month <= 12; ++month)
        facts.hallOfFame.push_back(
            {std::to_string(month), "Champion " + std::to_string(month), "12,500"});
    facts.madeOn = {2026, 5, 14};
    return facts;
}

rules::LeaguePageFacts leagueFacts(int players) {
    rules::LeaguePageFacts facts;
    facts.leagueName = "Dice Net League";
    const std::vector<std::string> boards = {"The Dice Pit", "Boxcar BBS", "Snake Eyes Online",
                                             "The Felt Table"};
    for (int rank = 1; rank <= players; ++rank)
        facts.standings.push_back({rank, "Player " + std::to_string(rank) + " of a long name",
                                   boards[static_cast<size_t>(rank) % boards.size()],
                                   1000000 - rank, rank % 40, rank % 9, rank % 14 + 1});
    for (int month = 1; month <= 12; ++month)
        facts.champions.push_back(
            {"2026-" + std::to_string(month), "Champion", "Boxcar BBS", "12,500"});
    facts.madeOn = {2026, 5, 14};
    return facts;
}

void BM_BoardPageText(benchmark::State& state) {
    rules::BoardPageFacts facts = boardFacts(fullMonth);
    size_t bytes = 0;
    for (auto _ : state) {
        std::string page = rules::boardPageText(facts);
        bytes = page.size();
        benchmark::DoNotOptimize(page.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BoardPageText)->Unit(benchmark::kMillisecond);

void BM_LeaguePageText(benchmark::State& state) {
    rules::LeaguePageFacts facts = leagueFacts(leagueOfBoards);
    size_t bytes = 0;
    for (auto _ : state) {
        std::string page = rules::leaguePageText(facts);
        bytes = page.size();
        benchmark::DoNotOptimize(page.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LeaguePageText)->Unit(benchmark::kMillisecond);

// The step of the tool once the facts are read: the stylesheet, the board's page of a top
// ten and the league's page of 100,000, each written beside its old self and renamed.
void BM_WriteLeaguePages(benchmark::State& state) {
    bench::ScratchFolder folder;
    bench::HeadlessRun headless;
    rules::BoardPageFacts board = boardFacts(10);
    board.linksLeaguePage = true;
    rules::LeaguePageFacts league = leagueFacts(leagueOfBoards);
    for (auto _ : state)
        files::writeWebPages(headless.run->folder(), ".", board, &league);
}
BENCHMARK(BM_WriteLeaguePages)->Unit(benchmark::kMillisecond);

}  // namespace
