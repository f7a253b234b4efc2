// Speed of the display layer's hot paths: a full line of text, the board background's plane
// load, the frame's conversion to RGB and its sharp scaling for the window.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "display/Surface.h"
#include "display/TextRenderer.h"
#include "platform/Framebuffer.h"
#include "platform/SharpScaler.h"
#include "platform/Trace.h"

namespace {

using namespace ehoardy;

struct Screen {
    platform::Framebuffer frame;
    platform::Trace trace;
    display::Surface surface{frame, trace};
};

// The text cell draw of an 80-character line with the settings of all text after the title.
void BM_TextCellLine(benchmark::State& state) {
    auto screen = std::make_unique<Screen>();
    screen->surface.setWorldWindow(true);
    display::TextCell cell(screen->surface, screen->trace);
    auto& p = cell.params();
    p.pitch = 7;
    p.charHeight = 16;
    p.widen = 0;
    p.slant = 0;
    p.screenMode = 9;
    cell.setShadow(true);
    std::string line;
    for (int i = 0; i < 80; ++i)
        line += static_cast<char>('!' + i % 90);
    for (auto _ : state) {
        cell.draw(12, 1, 15, 1, line);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TextCellLine)->Unit(benchmark::kMicrosecond);

// The four planes of the board background, 28000 bytes each, already in memory.
void BM_BoardPlaneLoad(benchmark::State& state) {
    auto screen = std::make_unique<Screen>();
    std::vector<std::vector<uint8_t>> planes(4, std::vector<uint8_t>(28000));
    for (size_t k = 0; k < planes.size(); ++k)
        for (size_t i = 0; i < planes[k].size(); ++i)
            planes[k][i] = static_cast<uint8_t>(i * 31 + k * 7);
    for (auto _ : state) {
        for (int k = 0; k < 4; ++k)
            screen->surface.loadPlane(k, planes[static_cast<size_t>(k)]);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BoardPlaneLoad)->Unit(benchmark::kMicrosecond);

// One frame turned into 0xRRGGBB words for the window.
void BM_FrameToXrgb(benchmark::State& state) {
    auto screen = std::make_unique<Screen>();
    for (size_t i = 0; i < screen->frame.pixels.size(); ++i)
        screen->frame.pixels[i] = static_cast<uint8_t>(i * 7 % 16);
    for (int a = 0; a < 16; ++a)
        screen->frame.palette[static_cast<size_t>(a)] = static_cast<uint8_t>(a * 4);
    std::vector<uint32_t> out(screen->frame.pixels.size());
    for (auto _ : state) {
        platform::frameToXrgb(screen->frame, out.data());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameToXrgb)->Unit(benchmark::kMicrosecond);

// One frame scaled sharply for a window area of the arguments' size: 1280x960 (the rows
// alone), 1000x750 and 1440x1080 (rows and columns).
void BM_SharpScale(benchmark::State& state) {
    platform::PixelSize screen{platform::Framebuffer::width, platform::Framebuffer::height};
    platform::PixelSize area{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    platform::PixelSize scaled = platform::SharpScaler::scaledSize(screen, area);
    std::vector<uint32_t> frame(static_cast<size_t>(screen.width * screen.height));
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = (i * 7 % 16) * 0x0F0F0Fu;
    std::vector<uint32_t> out(static_cast<size_t>(scaled.width) *
                              static_cast<size_t>(scaled.height));
    platform::SharpScaler scaler;
    scaler.prepare(screen, scaled);
    for (auto _ : state) {
        scaler.scale(frame.data(), out.data());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SharpScale)
    ->Args({1280, 960})
    ->Args({1000, 750})
    ->Args({1440, 1080})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
