// What the benchmarks share: a scratch folder made the current directory, player files of any
// size, and a run on the headless screen as the title leaves it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/script/ScriptedPlatform.h"
#include "session/Run.h"
#include "support/LocalRun.h"
#include "support/TempFolder.h"

namespace ehoardy::bench {

// The bytes of a player file of `players` records, "Player 1" to "Player n", dated the day
// before the run's clock, with scores in no order and many of them equal, as a month's
// league has them.
std::string leagueBytes(int players);
void writeFile(const std::string& name, const std::string& bytes);

// A temporary folder made the current directory for the life of the object; with the game's
// images copied in when the board is drawn.
class ScratchFolder {
  public:
    explicit ScratchFolder(bool withGameImages = false);

  private:
    test::TempFolder folder_{test::TempFolder::Enter::yes, "ehoardy-bench"};
};

// A run of the scripted platform (clock 2026-05-14 10:00:30) on the headless screen, with the
// title drawn, the bulletins at hotopten.ans and hotopten.avt, and `script` as its input.
struct HeadlessRun {
    std::unique_ptr<platform::script::ScriptedPlatform> platform;
    std::unique_ptr<test::LocalRun> run;

    explicit HeadlessRun(const std::string& script = "", const std::string& fullName = "Ann Smith");
};

}  // namespace ehoardy::bench
