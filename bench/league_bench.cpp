// Speed of the league with a full player file of 32,767 players (the raw read of the file's
// bytes beside the ranking read from it, both top-ten bulletins, the high-scores screen up to
// its first page), and the league's steps over player files of 0 to 32,767 records, from which
// bench/league-figures.sh works out the cost per record.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "BenchFixture.h"
#include "records/Bulletins.h"
#include "records/DayCounters.h"
#include "records/HallOfFame.h"
#include "records/HighScores.h"
#include "records/PlayerFile.h"

namespace {

using namespace ehoardy;
using bench::HeadlessRun;
using bench::ScratchFolder;

constexpr int fullLeague = 32767;
const std::string lastChampion = "\"4\",\"Ann Smith\",\"12,500\"\r\n";

void writeLeague(int players) {
    bench::writeFile(records::playerFileName, bench::leagueBytes(players));
    bench::writeFile(records::hallOfFameName, lastChampion);
}

// The floor under every step: the file's bytes read by one open, pread and close into a
// buffer kept from one read to the next.
void BM_ReadPlayerFileBytes(benchmark::State& state) {
    ScratchFolder folder;
    writeLeague(fullLeague);
    const size_t bytes = static_cast<size_t>(fullLeague) * records::PlayerRecord::bytes;
    std::unique_ptr<char[]> buffer(new char[bytes]);
    for (auto _ : state) {
        int fd = ::open(records::playerFileName, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        struct stat info {};
        if (fd < 0 || ::fstat(fd, &info) != 0) throw std::runtime_error("open failed");
        size_t done = 0;
        while (done < static_cast<size_t>(info.st_size)) {
            ssize_t n = ::pread(fd, buffer.get() + done, bytes - done, static_cast<off_t>(done));
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        ::close(fd);
        benchmark::DoNotOptimize(buffer.get());
    }
}
BENCHMARK(BM_ReadPlayerFileBytes)->Unit(benchmark::kMillisecond);

// Reading and sorting the whole player file.
void BM_LoadRanking(benchmark::State& state) {
    ScratchFolder folder;
    writeLeague(fullLeague);
    HeadlessRun league;
    for (auto _ : state) {
        records::loadRanking(*league.run);
        benchmark::DoNotOptimize(league.run->ranking.scores.data());
    }
}
BENCHMARK(BM_LoadRanking)->Unit(benchmark::kMillisecond);

// The closing step: the ranking, then both bulletin files.
void BM_WriteBulletins(benchmark::State& state) {
    ScratchFolder folder;
    writeLeague(fullLeague);
    HeadlessRun league;
    records::readHallOfFame(*league.run);
    for (auto _ : state)
        records::writeBulletins(*league.run);
}
BENCHMARK(BM_WriteBulletins)->Unit(benchmark::kMillisecond);

// The high-scores screen from the menu's key to its first page and the paging prompt, left
// with "Q" and "N"; the hall of fame, the ranking and the drawing. A fresh run each time, made
// outside the timing.
void highScoresOnce(benchmark::State& state) {
    state.PauseTiming();
    auto league = std::make_unique<HeadlessRun>("key Q\nkey N\n");
    state.ResumeTiming();
    records::showHighScores(*league->run);
    state.PauseTiming();
    league.reset();
    state.ResumeTiming();
}

void BM_HighScoresFirstPage(benchmark::State& state) {
    ScratchFolder folder;
    writeLeague(fullLeague);
    for (auto _ : state)
        highScoresOnce(state);
}
BENCHMARK(BM_HighScoresFirstPage)->Unit(benchmark::kMillisecond);

// ---- The steps over league sizes: 0 gives each step's cost without records ----

void leagueSizes(benchmark::internal::Benchmark* b) {
    for (int players : {0, 1000, 2000, 4000, 8000, 12000, 16000, 20000, 24000, 28000, fullLeague})
        b->Arg(players);
    b->Unit(benchmark::kMicrosecond);
}

// A game's bookings: the game start's look-up of the caller (the last record) with the day's
// reset and writes, then a win booked.
void BM_StepBookings(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    ScratchFolder folder;
    writeLeague(players);
    HeadlessRun league("", "Player " + std::to_string(players > 0 ? players : 1));
    control::Run& run = *league.run;
    run.ranking.resize(players);
    for (auto _ : state) {
        {
            platform::File file = records::findOrAddPlayer(run);
            records::newDayReset(run.callerRecord, run.platform.date());
            records::writePlayerInto(run, file);
        }
        run.ranking.resize(run.playerCount);
        ++run.callerRecord.gamesToday;
        records::writePlayer(run, 70);
        records::recordWin(run, 10000, 90);
    }
}
BENCHMARK(BM_StepBookings)->Apply(leagueSizes);

void BM_StepHighScores(benchmark::State& state) {
    ScratchFolder folder;
    writeLeague(static_cast<int>(state.range(0)));
    for (auto _ : state)
        highScoresOnce(state);
}
BENCHMARK(BM_StepHighScores)->Apply(leagueSizes);

void BM_StepBulletins(benchmark::State& state) {
    ScratchFolder folder;
    writeLeague(static_cast<int>(state.range(0)));
    HeadlessRun league;
    records::readHallOfFame(*league.run);
    for (auto _ : state)
        records::writeBulletins(*league.run);
}
BENCHMARK(BM_StepBulletins)->Apply(leagueSizes);

// A first title screen of May whose hall of fame ends with March: April's best is archived
// and the player file deleted. The files are put back outside the timing.
void BM_StepRollover(benchmark::State& state) {
    ScratchFolder folder;
    const std::string players = bench::leagueBytes(static_cast<int>(state.range(0)));
    HeadlessRun league;
    league.run->ranking.resize(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        bench::writeFile(records::playerFileName, players);
        bench::writeFile(records::hallOfFameName, "\"3\",\"Zoe Ray\",\"7,500\"\r\n");
        state.ResumeTiming();
        records::monthCheck(*league.run);
    }
}
BENCHMARK(BM_StepRollover)->Apply(leagueSizes);

}  // namespace
