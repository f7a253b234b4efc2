// Speed of the league with a full player file of 32,767 players (the raw read of the file's
// bytes beside the ranking read from it, both top-ten bulletins, the high-scores screen up to
// its first page), and the league's steps over player files of 0 to 32,767 records, from which
// bench/league-figures.sh works out the cost per record.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchFixture.h"
#include "files/BulletinFiles.h"
#include "files/HallOfFameFile.h"
#include "files/PlayerFile.h"
#include "session/Bookings.h"
#include "session/ScoreScreens.h"

namespace {

using namespace ehoardy;
using bench::HeadlessRun;
using bench::ScratchFolder;

constexpr int fullLeague = 32767;
const std::string lastChampion = "\"4\",\"Ann Smith\",\"12,500\"\r\n";

void writeLeague(int players) {
    bench::writeFile(files::playerFileName, bench::leagueBytes(players));
    bench::writeFile(files::hallOfFameName, lastChampion);
}

// The floor under every step: the file's bytes read by one open, pread and close into a
// buffer kept from one read to the next.
void BM_ReadPlayerFileBytes(benchmark::State& state) {
    ScratchFolder folder;
    writeLeague(fullLeague);
    const size_t bytes = static_cast<size_t>(fullLeague) * rules::PlayerRecord::bytes;
    std::unique_ptr<char[]> buffer(new char[bytes]);
    for (auto _ : state) {
        int fd = ::open(files::playerFileName, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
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
        league.run->playerFile.loadRanking(league.run->league);
        benchmark::DoNotOptimize(league.run->league.ranking.entries.data());
    }
}
BENCHMARK(BM_LoadRanking)->Unit(benchmark::kMillisecond);

// The closing step: the ranking, then both bulletin files.
void BM_WriteBulletins(benchmark::State& state) {
    ScratchFolder folder;
    writeLeague(fullLeague);
    HeadlessRun league;
    files::readHallOfFame(league.run->folder(), league.run->league);
    for (auto _ : state)
        files::writeBulletins(league.run->folder(), league.run->playerFile, league.run->league,
                              league.run->config);
}
BENCHMARK(BM_WriteBulletins)->Unit(benchmark::kMillisecond);

// The high-scores screen from the menu's key to its first page and the paging prompt, left
// with "Q" and "N"; the hall of fame, the ranking and the drawing. A fresh run each time, made
// outside the timing.
void highScoresOnce(benchmark::State& state) {
    state.PauseTiming();
    auto league = std::make_unique<HeadlessRun>("key Q\nkey N\n");
    state.ResumeTiming();
    session::showHighScores(*league->run);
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

// ---- The steps over league sizes ----

// 10 players fill the first page of the high scores and the bulletins' top ten: the steps'
// cost with (almost) no records, taken off the larger sizes by bench/league-figures.sh.
// Each size also reports the least of its repetitions' times ("_min"): on a busy machine the
// step's own cost, with the least of what other programs add to it.
void leagueSizes(benchmark::internal::Benchmark* b) {
    for (int players : {10, 1000, 2000, 4000, 8000, 12000, 16000, 20000, 24000, 28000, fullLeague})
        b->Arg(players);
    b->Unit(benchmark::kMicrosecond);
    b->ComputeStatistics("min", [](const std::vector<double>& times) {
        return *std::min_element(times.begin(), times.end());
    });
}

// The page faults a step causes, shown beside its time: memory that is allocated afresh and
// touched at every step shows here first.
class PageFaults {
  public:
    explicit PageFaults(benchmark::State& state) : state_(state), start_(minorFaults()) {}
    ~PageFaults() {
        state_.counters["faults"] = benchmark::Counter(static_cast<double>(minorFaults() - start_),
                                                       benchmark::Counter::kAvgIterations);
    }
    PageFaults(const PageFaults&) = delete;
    PageFaults& operator=(const PageFaults&) = delete;

  private:
    static long minorFaults() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_minflt;
    }
    benchmark::State& state_;
    long start_;
};

// A game's bookings: the game start's look-up of the caller (the last record) with the day's
// reset and writes, then a win booked.
void BM_StepBookings(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    ScratchFolder folder;
    writeLeague(players);
    HeadlessRun league("", "Player " + std::to_string(players > 0 ? players : 1));
    session::Run& run = *league.run;
    run.league.ranking.resize(players);
    PageFaults faults(state);
    for (auto _ : state) {
        run.playerFile.startToday(run.caller.info.fullName, run.platform.date(), run.league);
        run.league.ranking.resize(run.league.playerCount);
        ++run.league.callerRecord.gamesToday;
        run.playerFile.writeCaller(run.league, Section::gameStart);
        session::recordWin(run, 10000, Section::winOrForfeit);
    }
}
BENCHMARK(BM_StepBookings)->Apply(leagueSizes);

// The high-scores screen to its first page again and again in one run, which keeps its
// buffers from one visit to the next (BM_HighScoresFirstPage takes a fresh run each time).
constexpr int highScoresVisits = 300;

void BM_StepHighScores(benchmark::State& state) {
    ScratchFolder folder;
    writeLeague(static_cast<int>(state.range(0)));
    std::string script;
    for (int i = 0; i < highScoresVisits; ++i)
        script += "key Q\nkey N\n";
    HeadlessRun league(script);
    PageFaults faults(state);
    for (auto _ : state)
        session::showHighScores(*league.run);
}
BENCHMARK(BM_StepHighScores)->Apply(leagueSizes)->Iterations(highScoresVisits);

void BM_StepBulletins(benchmark::State& state) {
    ScratchFolder folder;
    writeLeague(static_cast<int>(state.range(0)));
    HeadlessRun league;
    files::readHallOfFame(league.run->folder(), league.run->league);
    PageFaults faults(state);
    for (auto _ : state)
        files::writeBulletins(league.run->folder(), league.run->playerFile, league.run->league,
                              league.run->config);
}
BENCHMARK(BM_StepBulletins)->Apply(leagueSizes);

// A first title screen of May whose hall of fame ends with March: April's best is archived
// and the player file deleted. The files are put back outside the timing.
void BM_StepRollover(benchmark::State& state) {
    ScratchFolder folder;
    const std::string players = bench::leagueBytes(static_cast<int>(state.range(0)));
    HeadlessRun league;
    league.run->league.ranking.resize(static_cast<int>(state.range(0)));
    PageFaults faults(state);
    for (auto _ : state) {
        state.PauseTiming();
        bench::writeFile(files::playerFileName, players);
        bench::writeFile(files::hallOfFameName, "\"3\",\"Zoe Ray\",\"7,500\"\r\n");
        state.ResumeTiming();
        files::monthCheck(league.run->folder(), league.run->platform, league.run->playerFile,
                          league.run->league);
    }
}
BENCHMARK(BM_StepRollover)->Apply(leagueSizes);

}  // namespace
