// A scripted platform made from the text of a script, headless, for tests that need the real
// clock, keyboard, mouse and file-failure parts of the scripted mode.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/script/ScriptedPlatform.h"

namespace ehoardy::test {

constexpr std::string_view defaultClockStart = "2026-05-14 10:00:30";

std::unique_ptr<platform::script::ScriptedPlatform> scriptedPlatform(
    std::string_view script, std::string_view clockStart = defaultClockStart,
    const std::string& shotsFolder = ".", const std::string& video = "headless");

}  // namespace ehoardy::test
