// The remote edition's screen: the bytes a caller is sent for the whole board and for one
// roll's update in each terminal setting, and the CPU from a key's redraw (the elements the
// program draws for the key, then the flush that makes the bytes).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/Files.h"
#include "remote/RemoteFrontEnd.h"
#include "support/BoardDraws.h"
#include "support/Scripted.h"

namespace {

using namespace ehoardy;

struct Setting {
    remote::Terminal terminal;
    remote::CharacterSet characters;
    const char* label;
};
const Setting settings[] = {
    {remote::Terminal::ansi, remote::CharacterSet::codePage437, "ANSI"},
    {remote::Terminal::avatar, remote::CharacterSet::codePage437, "AVATAR"},
    {remote::Terminal::ansi, remote::CharacterSet::utf8, "ANSI UTF-8"},
    {remote::Terminal::avatar, remote::CharacterSet::utf8, "AVATAR UTF-8"},
    {remote::Terminal::plain, remote::CharacterSet::codePage437, "plain"},
};

// A front-end whose sends are counted, with the board drawn and sent.
struct Caller {
    explicit Caller(const Setting& s)
        : frontEnd(remote::makeRemoteFrontEnd(
              {s.terminal, s.characters}, [this](std::string_view b) { bytes += b.size(); },
              trace)) {}

    size_t flush() {
        bytes = 0;
        frontEnd->flush();
        return bytes;
    }

    std::unique_ptr<platform::Platform> platform = test::scriptedPlatform("");
    platform::Trace trace;
    size_t bytes = 0;
    std::unique_ptr<remote::RemoteFrontEnd> frontEnd;
};

// Counters: the bytes of the whole board, and of a roll's update after it.
void BM_RemoteBoardBytes(benchmark::State& state) {
    const Setting& setting = settings[state.range(0)];
    size_t board = 0;
    size_t roll = 0;
    for (auto _ : state) {
        Caller caller(setting);
        test::drawWholeBoard(caller.frontEnd->parts(), test::firstFaces);
        board = caller.flush();
        test::drawRoll(caller.frontEnd->parts().board, test::rolledFaces);
        roll = caller.flush();
    }
    state.SetLabel(setting.label);
    // A 2400-baud caller gets a roll's update in about three seconds at the most.
    if (roll > 800) state.SkipWithError("a roll's update is over 800 bytes");
    state.counters["board_bytes"] = static_cast<double>(board);
    state.counters["roll_bytes"] = static_cast<double>(roll);
}
BENCHMARK(BM_RemoteBoardBytes)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// A key's redraw in each setting: Arg 1 "R" (the whole board, sent whole), Arg 0 a roll of
// the nine dice, Arg 2 a pick (a die selected, the frame moved on, the points and the sum).
void BM_RemoteKeyToBytes(benchmark::State& state) {
    const Setting& setting = settings[state.range(0)];
    int key = static_cast<int>(state.range(1));
    Caller caller(setting);
    session::FrontEnd parts = caller.frontEnd->parts();
    test::drawWholeBoard(parts, test::firstFaces);
    caller.flush();
    bool even = false;
    size_t sent = 0;
    for (auto _ : state) {
        even = !even;
        const test::Faces& faces = even ? test::rolledFaces : test::firstFaces;
        if (key == 0) {
            test::drawRoll(parts.board, faces);
        } else if (key == 1) {
            test::drawWholeBoard(parts, faces);
        } else {
            rules::Place from{1, even ? 1 : 2};
            rules::Place to{1, even ? 2 : 1};
            parts.board.die(from, even ? session::DieLook::highlighted : session::DieLook::normal,
                            1);
            parts.board.hideSelectionFrame(from);
            parts.board.showSelectionFrame(to);
            parts.board.points(even ? 100 : 0);
            parts.board.sum(even ? 1350 : 1250);
        }
        sent += caller.flush();
    }
    static const char* keys[] = {"roll", "R", "pick"};
    state.SetLabel(std::string(setting.label) + ", " + keys[key]);
    state.counters["bytes"] =
        benchmark::Counter(static_cast<double>(sent), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RemoteKeyToBytes)->ArgsProduct({{0, 1, 4}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);

}  // namespace
