// The game-step fixture.
#include "support/GameRun.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "display/ScreenSetup.h"

namespace ehoardy::test {

namespace fs = std::filesystem;

void GameRunTest::start(std::string_view script, std::string_view clock) {
    for (const char* name : {"die.img", "homain0.ega", "homain1.ega", "homain2.ega", "homain3.ega"})
        if (!fs::exists(name)) fs::copy_file(fs::path(EHOARDY_GAME_DIR) / name, name);
    if (fs::exists("trace.txt")) fs::remove("trace.txt");
    run_.reset();  // the run refers to the platform
    platform_ = scriptedPlatform(script, clock);
    ASSERT_TRUE(platform_->trace().open("trace.txt"));
    run_ = std::make_unique<LocalRun>(*platform_);
    run_->showTitle();
    run_->loadDice();
}

void GameRunTest::set(const Nine& values) {
    for (int i = 0; i < 9; ++i)
        run_->game.grid.at(i / 3 + 1, i % 3 + 1) =
            static_cast<int16_t>(values[static_cast<size_t>(i)]);
}

Nine GameRunTest::grid() const {
    Nine values{};
    for (int i = 0; i < 9; ++i)
        values[static_cast<size_t>(i)] = run_->game.grid.at(i / 3 + 1, i % 3 + 1);
    return values;
}

std::vector<std::string> GameRunTest::traceLines(const std::string& prefix) {
    platform_->trace().flush();
    std::ifstream in("trace.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) lines.push_back(line.substr(prefix.size()));
    return lines;
}

std::string shown(const Nine& values) {
    std::ostringstream text;
    for (int v : values)
        text << v << ' ';
    return text.str();
}

}  // namespace ehoardy::test
