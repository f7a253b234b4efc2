// A run on the graphics screen with the die images and the board's background, in a
// temporary folder, for tests of the game's steps: the dice as nine values, the trace.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "session/Run.h"
#include "support/LocalRun.h"
#include "support/Scripted.h"
#include "support/TempFolder.h"

namespace ehoardy::test {

// The nine dice in row order.
using Nine = std::array<int, 9>;

class GameRunTest : public ::testing::Test {
  protected:
    TempFolder folder_;
    std::unique_ptr<platform::script::ScriptedPlatform> platform_;
    std::unique_ptr<LocalRun> run_;

    // A fresh run over a script, with the text settings the title leaves for every later
    // screen; the trace goes to trace.txt.
    void start(std::string_view script = "", std::string_view clock = defaultClockStart);
    void set(const Nine& values);
    Nine grid() const;
    // Trace lines starting with `prefix`, the prefix taken off.
    std::vector<std::string> traceLines(const std::string& prefix = "");
};

std::string shown(const Nine& values);

}  // namespace ehoardy::test
