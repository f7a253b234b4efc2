// Fuzz target of the scripted mode's script: whatever the text, the parser gives lines or a
// ScriptError with a line number inside the text; each line given holds values its command
// allows; the harness takes the lines (a misplaced nomouse is a ScriptError too) and runs them
// for a while on its virtual clock.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzChecks.h"
#include "platform/Framebuffer.h"
#include "platform/MouseDriver.h"
#include "platform/RunEnd.h"
#include "platform/script/Script.h"
#include "platform/script/ScriptRunner.h"

namespace {

using namespace ehoardy;
using namespace ehoardy::platform::script;
using ehoardy::fuzz::check;

void checkError(const ScriptError& error, int lineCount) {
    check(error.lineNumber >= 1 && error.lineNumber <= lineCount,
          "a script error outside the script's lines");
    check(!error.message.empty(), "a script error without its message");
}

bool isKey(const std::string& key) {
    if (key.size() == 1) return true;
    return key.size() == 2 && key[0] == '\0';
}

void checkLine(const ScriptLine& line) {
    switch (line.kind) {
        case LineKind::key:
            check(!line.keys.empty(), "a key line without keys");
            for (const std::string& key : line.keys)
                check(isKey(key), "a key that the keyboard does not give");
            break;
        case LineKind::wait:
            check(std::isfinite(line.seconds) && line.seconds >= 0, "a wait of no time");
            break;
        case LineKind::dice:
        case LineKind::draw:
            check(!line.draws.empty(), "a draw line without draws");
            for (double draw : line.draws)
                check(draw >= 0 && draw < 1, "a draw outside 0 <= r < 1");
            break;
        case LineKind::fail:
            check(line.err != 0 && line.count >= 1, "a fail line without its error or count");
            break;
        case LineKind::failstep:
            check(line.err != 0, "a failstep line without its error");
            [[fallthrough]];
        case LineKind::killstep:
        case LineKind::stopstep:
            check(line.step >= 1, "a step numbered below 1");
            break;
        case LineKind::click:
            check(line.buttons == 1, "a click without its button");
            break;
        default:
            break;
    }
}

// The harness on the lines for a bounded number of polls, the program reading every kind of
// input at each. Shots are left out: they write files.
void runFor(std::vector<ScriptLine> lines, int lineCount) {
    std::erase_if(lines, [](const ScriptLine& line) { return line.kind == LineKind::shot; });
    static auto frame = std::make_unique<platform::Framebuffer>();
    platform::MouseDriver mouse;
    try {
        ScriptRunner runner(std::move(lines), 0, "", *frame, mouse);
        for (int poll = 0; poll < 200 && !runner.exhausted(); ++poll) {
            std::string key = runner.takeKey();
            check(key.empty() || isKey(key), "the harness gave a key the keyboard does not give");
            runner.takeLine();
            runner.readMouse();
            runner.nextDraw();
            runner.injectedFailure(platform::FileOp::open, "hoardy.hof");
            runner.killsAt(runner.stepNumber());
            runner.shown("Make your selection(s)");
            runner.poll();
        }
    } catch (const ScriptError& error) {
        checkError(error, lineCount);
    } catch (const platform::HarnessStop&) {
        // 48 virtual hours passed
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = fuzz::asText(data, size);
    int lineCount = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    std::vector<ScriptLine> lines;
    try {
        lines = parseScript(text);
    } catch (const ScriptError& error) {
        checkError(error, lineCount);
        return 0;
    }
    int previous = 0;
    for (const ScriptLine& line : lines) {
        check(line.lineNumber > previous && line.lineNumber <= lineCount,
              "a line numbered out of order or outside the script");
        previous = line.lineNumber;
        checkLine(line);
    }
    runFor(std::move(lines), lineCount);
    return 0;
}
