// Speed of the league with a full player file of 32,767 players: both top-ten bulletins, the
// high-scores screen up to its first page, and the ranking both of them start from.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "control/Run.h"
#include "control/TitleScreen.h"
#include "display/ScreenSetup.h"
#include "platform/Display.h"
#include "platform/script/Script.h"
#include "platform/script/ScriptRunner.h"
#include "platform/script/ScriptedPlatform.h"
#include "records/Bulletins.h"
#include "records/HallOfFame.h"
#include "records/HighScores.h"
#include "records/PlayerFile.h"
#include "records/PlayerRecord.h"

namespace {

using namespace ehoardy;

constexpr int fullLeague = 32767;

// A game folder of its own for the length of a benchmark, with a full player file and a
// hall of fame.
class LeagueFolder {
  public:
    LeagueFolder() : previous_(std::filesystem::current_path()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ehoardy-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
        std::filesystem::current_path(path_);
        std::string players;
        players.reserve(fullLeague * records::PlayerRecord::bytes);
        for (int i = 1; i <= fullLeague; ++i) {
            records::PlayerRecord r;
            r.name = "Player " + std::to_string(i);
            r.name.resize(25, ' ');
            r.lastDate = "05-13-2026";
            // Scores in no order, many of them equal, as a month's league has them.
            r.monthScore = (i * 7919) % 20000 * 50;
            r.wonLost = (i % 40) * 512 + i % 17;
            auto bytes = r.encode();
            players.append(bytes.begin(), bytes.end());
        }
        write(records::playerFileName, players);
        write(records::hallOfFameName, "\"4\",\"Ann Smith\",\"12,500\"\r\n");
    }
    ~LeagueFolder() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
        std::filesystem::remove_all(path_, ignored);
    }

  private:
    static void write(const std::string& name, const std::string& bytes) {
        std::ofstream out(name, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

struct League {
    std::unique_ptr<platform::script::ScriptedPlatform> platform;
    std::unique_ptr<control::Run> run;

    explicit League(const std::string& script) {
        platform = std::make_unique<platform::script::ScriptedPlatform>(
            platform::script::parseScript(script),
            *platform::script::parseClockStart("2026-05-14 10:00:30"), ".",
            platform::makeDisplay("headless"));
        run = std::make_unique<control::Run>(*platform);
        run->caller.setFullName("Ann Smith");
        run->caller.minutesLeft = 60;
        run->caller.emulation = 5;
        run->minuteMark = platform->timeOfDay().substr(3, 2);
        run->config.lines[2] = "hotopten.ans";
        run->config.lines[3] = "hotopten.avt";
        display::setUpScreen(*platform, run->surface);
        control::titleScreen(*run);
    }
};

// Reading and sorting the whole player file.
void BM_LoadRanking(benchmark::State& state) {
    LeagueFolder folder;
    League league("");
    for (auto _ : state) {
        records::loadRanking(*league.run);
        benchmark::DoNotOptimize(league.run->ranking.scores.data());
    }
}
BENCHMARK(BM_LoadRanking)->Unit(benchmark::kMillisecond);

// The closing step: the ranking, then both bulletin files.
void BM_WriteBulletins(benchmark::State& state) {
    LeagueFolder folder;
    League league("");
    records::readHallOfFame(*league.run);
    for (auto _ : state)
        records::writeBulletins(*league.run);
}
BENCHMARK(BM_WriteBulletins)->Unit(benchmark::kMillisecond);

// The high-scores screen from the menu's key to its first page and the paging prompt, left
// with "Q" and "N"; the hall of fame, the ranking and the drawing.
void BM_HighScoresFirstPage(benchmark::State& state) {
    LeagueFolder folder;
    for (auto _ : state) {
        state.PauseTiming();
        auto league = std::make_unique<League>("key Q\nkey N\n");
        state.ResumeTiming();
        records::showHighScores(*league->run);
        state.PauseTiming();
        league.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HighScoresFirstPage)->Unit(benchmark::kMillisecond);

}  // namespace
