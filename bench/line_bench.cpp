// The caller's bytes to keys: the cost a byte of the key decoder (with the telnet filter of a
// socket caller or without it, as on standard input) for reads of 1 KB to 64 KB, the size a
// flooding caller's reads reach, and the share of a core that a caller sending 100 KB a
// second in such reads costs the node.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/line/LineKeyboard.h"
#include "platform/line/TelnetFilter.h"

namespace {

using namespace ehoardy::platform::line;

// What a caller pastes or a broken client floods: text, line ends in their three forms, cursor
// and function keys, an Alt key, an unknown sequence and NULs (which are no keys at all).
std::string floodOf(size_t bytes) {
    static const std::string pattern = std::string("Hello, world 123\r\n\x1b[A\x1b[B\x1bOP\r") +
                                       '\0' + "\x1b[15~\x1bx\n\x1b[1;5C" + std::string(8, '\0') +
                                       "\x1b[?25h";
    std::string out;
    while (out.size() < bytes)
        out += pattern;
    out.resize(bytes);
    return out;
}

// Arg 0: the bytes of one read; Arg 1: 1 through the telnet filter first.
void BM_KeysFromOneRead(benchmark::State& state) {
    const size_t readBytes = static_cast<size_t>(state.range(0));
    const bool telnet = state.range(1) != 0;
    const std::string read = floodOf(readBytes);
    LineKeyboard keyboard(TerminalKeys::defaultEscapeWaitMs);
    TelnetFilter filter;
    int64_t nowMs = 0;
    size_t keys = 0;
    int64_t busyNs = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // Each read comes well after the one before, so that nothing waits to be decided.
        nowMs += 1000;
        if (telnet) {
            std::string data, answers;
            filter.receive(read, data, answers);
            keyboard.add(data, nowMs);
        } else {
            keyboard.add(read, nowMs);
        }
        // The program takes the keys held; those beyond the keyboard's 64 were dropped.
        while (!keyboard.take(nowMs).empty())
            ++keys;
        busyNs += std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count();
    }
    benchmark::DoNotOptimize(keys);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(readBytes));
    state.SetLabel(telnet ? "socket (telnet)" : "standard input");
    // The time a byte in nanoseconds, and the share of one core in per cent that 100 KB a
    // second in such reads cost.
    const double bytes = static_cast<double>(state.iterations()) * static_cast<double>(readBytes);
    const double nsPerByte = static_cast<double>(busyNs) / bytes;
    state.counters["ns_per_byte"] = nsPerByte;
    state.counters["core_percent_at_100KBps"] = nsPerByte * 100.0 * 1024 / 1e9 * 100;
}
BENCHMARK(BM_KeysFromOneRead)
    ->ArgsProduct({{1024, 16 * 1024, 64 * 1024}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
