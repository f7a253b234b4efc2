// Speed of the game's hot paths: the whole board redrawn in the middle of a game, and the
// player file of a full league (32,767 players) ranked and searched for its last player.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "control/Run.h"
#include "control/TitleScreen.h"
#include "display/ScreenSetup.h"
#include "game/Board.h"
#include "platform/Display.h"
#include "platform/script/Script.h"
#include "platform/script/ScriptRunner.h"
#include "platform/script/ScriptedPlatform.h"
#include "records/PlayerFile.h"
#include "records/PlayerRecord.h"

namespace {

using namespace ehoardy;

constexpr int fullLeague = 32767;

// The ready-to-run game folder of the build.
std::filesystem::path gameFolder() {
    return EHOARDY_GAME_DIR;
}

// A folder of its own for the length of a benchmark, made the current directory, with the
// game's data files copied in.
class Folder {
  public:
    Folder() : previous_(std::filesystem::current_path()) {
        std::filesystem::path game = gameFolder();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ehoardy-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
        for (const char* name :
             {"die.img", "homain0.ega", "homain1.ega", "homain2.ega", "homain3.ega"})
            std::filesystem::copy_file(game / name, path_ / name);
        std::filesystem::current_path(path_);
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

  private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// A run on the headless graphics screen with the text settings the title leaves.
struct Game {
    std::unique_ptr<platform::script::ScriptedPlatform> platform;
    std::unique_ptr<control::Run> run;

    Game() {
        platform = std::make_unique<platform::script::ScriptedPlatform>(
            std::vector<platform::script::ScriptLine>{},
            *platform::script::parseClockStart("2026-05-14 10:00:30"), ".",
            platform::makeDisplay("headless"));
        run = std::make_unique<control::Run>(*platform);
        run->caller.setFullName("Ann Lee");
        run->caller.minutesLeft = 60;
        display::setUpScreen(*platform, run->surface);
        control::titleScreen(*run);
        run->text.setShadow(false);
        run->dice = display::loadDieImages(run->files);
    }
};

void writePlayerFile(int players) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(players) * records::PlayerRecord::bytes);
    for (int i = 1; i <= players; ++i) {
        records::PlayerRecord r;
        r.name = "Player " + std::to_string(i);
        r.name.resize(25, ' ');
        r.lastDate = "05-13-2026";
        r.monthScore = (i * 7919) % 20000 * 50;  // in no order, many equal
        r.wonLost = (i % 40) * 512 + i % 17;
        auto encoded = r.encode();
        bytes.append(encoded.begin(), encoded.end());
    }
    std::ofstream out(records::playerFileName, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The whole board from the game state: background planes from their files, status line,
// counters, scores, the nine dice (some selected, some set aside), sum box, delay indicator.
void BM_DrawBoard(benchmark::State& state) {
    Folder folder;
    Game game;
    control::Run& run = *game.run;
    const int16_t dice[9] = {-1, -5, 13, 13, 13, 5, 2, 4, 6};
    for (int i = 0; i < 9; ++i)
        run.grid.at(i / 3 + 1, i % 3 + 1) = dice[i];
    run.game.playerScore = 1050;
    run.game.computerScore = 1500;
    run.game.turnPoints = 150;
    run.game.pickTotal = 450;
    for (auto _ : state) {
        game::drawBoard(run);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawBoard)->Unit(benchmark::kMicrosecond);

// The ranking of a full player file: every record read, then sorted by score.
void BM_RankingOfAFullPlayerFile(benchmark::State& state) {
    Folder folder;
    writePlayerFile(fullLeague);
    Game game;
    game.run->ranking.resize(fullLeague);
    for (auto _ : state) {
        records::loadRanking(*game.run);
        benchmark::DoNotOptimize(game.run->ranking.scores.data());
    }
    if (game.run->playerCount != fullLeague) state.SkipWithError("not every record was read");
}
BENCHMARK(BM_RankingOfAFullPlayerFile)->Unit(benchmark::kMillisecond);

// The game start's look-up of the caller who holds the last record of a full player file.
void BM_FindTheLastOfAFullPlayerFile(benchmark::State& state) {
    Folder folder;
    writePlayerFile(fullLeague);
    Game game;
    game.run->caller.setFullName("Player " + std::to_string(fullLeague));
    for (auto _ : state) {
        platform::File file = records::findOrAddPlayer(*game.run);
        benchmark::DoNotOptimize(game.run->callerRecordNumber);
    }
    if (game.run->callerRecordNumber != fullLeague) state.SkipWithError("the caller was not found");
}
BENCHMARK(BM_FindTheLastOfAFullPlayerFile)->Unit(benchmark::kMillisecond);

}  // namespace
