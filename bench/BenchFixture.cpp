// The benchmarks' scratch folders, player files and headless runs.
#include "BenchFixture.h"

#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "display/ScreenSetup.h"
#include "platform/Display.h"
#include "platform/script/Script.h"
#include "platform/script/ScriptRunner.h"
#include "rules/PlayerRecord.h"

namespace ehoardy::bench {

std::string leagueBytes(int players) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(players) * rules::PlayerRecord::bytes);
    for (int i = 1; i <= players; ++i) {
        rules::PlayerRecord r;
        r.name = "Player " + std::to_string(i);
        r.name.resize(rules::PlayerRecord::nameWidth, ' ');
        r.lastDate = "05-13-2026";
        r.monthScore = (i * 7919) % 20000 * 50;
        r.wonLost = (i % 40) * 512 + i % 17;
        auto encoded = r.encode();
        bytes.append(encoded.begin(), encoded.end());
    }
    return bytes;
}

void writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << bytes;
}

ScratchFolder::ScratchFolder(bool withGameImages) {
    if (!withGameImages) return;
    const std::filesystem::path game = EHOARDY_GAME_DIR;
    for (const char* name : {"die.img", "homain0.ega", "homain1.ega", "homain2.ega", "homain3.ega"})
        std::filesystem::copy_file(game / name, folder_.file(name));
}

HeadlessRun::HeadlessRun(const std::string& script, const std::string& fullName) {
    platform = std::make_unique<platform::script::ScriptedPlatform>(
        platform::script::parseScript(script),
        *platform::script::parseClockStart("2026-05-14 10:00:30"), ".",
        platform::makeDisplay("headless"));
    run = std::make_unique<test::LocalRun>(*platform);
    run->caller.info.setFullName(fullName);
    run->caller.info.minutesLeft = 60;
    run->caller.info.emulation = 5;
    run->keys.minuteMark = platform->timeOfDay().substr(3, 2);
    run->config.lines[2] = "hotopten.ans";
    run->config.lines[3] = "hotopten.avt";
    run->screens.setUp();
    run->screens.title();
}

}  // namespace ehoardy::bench
