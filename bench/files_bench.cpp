// Cost of the safe file steps against the plain ones, on the disk of the temporary folder: a
// bulletin-sized file created in place or replaced whole (flushed, renamed, folder flushed),
// and the league's lock taken and let go.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchFixture.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/script/Script.h"
#include "platform/script/ScriptRunner.h"
#include "platform/script/ScriptedPlatform.h"

namespace {

using namespace ehoardy;

// A bulletin of ten players is about this long.
const std::string bulletinBytes(1900, 'b');

using bench::ScratchFolder;

std::unique_ptr<platform::Platform> quietPlatform() {
    return std::make_unique<platform::script::ScriptedPlatform>(
        platform::script::parseScript(""), 0, ".", platform::makeDisplay("headless"));
}

void BM_CreateInPlace(benchmark::State& state) {
    ScratchFolder folder;
    auto platform = quietPlatform();
    platform::Files files(*platform);
    for (auto _ : state)
        files.create("hotopten.ans").write(bulletinBytes);
}
BENCHMARK(BM_CreateInPlace)->Unit(benchmark::kMicrosecond);

void BM_ReplaceWhole(benchmark::State& state) {
    ScratchFolder folder;
    auto platform = quietPlatform();
    platform::Files files(*platform);
    for (auto _ : state)
        files.replace("hotopten.ans", bulletinBytes);
}
BENCHMARK(BM_ReplaceWhole)->Unit(benchmark::kMicrosecond);

void BM_LockAndRelease(benchmark::State& state) {
    ScratchFolder folder;
    auto platform = quietPlatform();
    platform::Files files(*platform);
    for (auto _ : state)
        benchmark::DoNotOptimize(files.lock("hoardy.lck").held());
}
BENCHMARK(BM_LockAndRelease)->Unit(benchmark::kMicrosecond);

}  // namespace
