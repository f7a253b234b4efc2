// Building scripted platforms for tests.
#include "support/Scripted.h"

#include <stdexcept>

#include "platform/Display.h"

namespace ehoardy::test {

std::unique_ptr<platform::script::ScriptedPlatform> scriptedPlatform(std::string_view script,
                                                                     std::string_view clockStart,
                                                                     const std::string& shotsFolder,
                                                                     const std::string& video) {
    auto start = platform::script::parseClockStart(clockStart);
    if (!start) throw std::invalid_argument("bad clock start");
    return std::make_unique<platform::script::ScriptedPlatform>(
        platform::script::parseScript(script), *start, shotsFolder, platform::makeDisplay(video));
}

}  // namespace ehoardy::test
