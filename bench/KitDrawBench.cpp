// The kit's renderer on the work of one frame, beside copying one frame with memcpy (the floor).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "BenchScene.h"
#include "kit/Kit.h"
#include "kit/core/CoreState.h"

namespace {

using kit::core::DrawableImage;

// Copies the pixels into a Surface of the given size, wraps it as a DrawableImage with its alpha
// scanned, and adds it to the core state's drawable table. Callers pass exactly width*height
// values, and the returned int is what the drawing calls below take as an image.
int imageOf(const std::vector<std::uint32_t>& pixels, int width, int height) {
    kit::core::Surface surface(width, height);
    surface.pixels().assign(pixels.begin(), pixels.end());
    return kit::core::coreState().images.drawables().add(
        std::make_unique<DrawableImage>(DrawableImage::withScannedAlpha(std::move(surface))));
}

void BM_FrameMemcpy(benchmark::State& state) {
    std::vector<std::uint32_t> from(bench::SCREEN_WIDTH * bench::SCREEN_HEIGHT, 0xFF123456);
    std::vector<std::uint32_t> to(from.size());
    for (auto _ : state) {
        // The copy's result is never read, so DoNotOptimize and ClobberMemory keep the compiler
        // from removing it; this copy is the floor the kit's per-frame work is set against.
        std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
// Each benchmark adds a "min" statistic across its repetitions, computed by bench::fastest.
BENCHMARK(BM_FrameMemcpy)->ComputeStatistics("min", bench::fastest);

// The frame loop's clear of the 256x240 picture: one fill of the frame, against the memcpy's copy.
void BM_KitClear(benchmark::State& state) {
    // Every kit benchmark begins with kit::end(), so its images and draw target are made from the
    // state that call leaves rather than from the previous benchmark's.
    kit::end();
    int screen = kit::makeDrawableImage(bench::SCREEN_WIDTH, bench::SCREEN_HEIGHT, 0);
    kit::setDrawTarget(screen);
    for (auto _ : state) {
        kit::clearDrawTarget();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_KitClear)->ComputeStatistics("min", bench::fastest);

void BM_KitTileScreen(benchmark::State& state) {
    kit::end();
    std::vector<int> tiles;
    for (int n = 0; n < bench::TILE_COUNT; ++n) {
        tiles.push_back(imageOf(bench::tilePixels(n), bench::TILE, bench::TILE));
    }
    int screen = kit::makeDrawableImage(bench::SCREEN_WIDTH, bench::SCREEN_HEIGHT, 0);
    kit::setDrawTarget(screen);
    for (auto _ : state) {
        int n = 0;
        // 16 columns by 15 rows make 240 draws per iteration; n wraps at 128, so draw 128 uses
        // tile 0 again.
        for (int y = 0; y < bench::SCREEN_HEIGHT; y += bench::TILE) {
            for (int x = 0; x < bench::SCREEN_WIDTH; x += bench::TILE) {
                kit::drawImage(x, y, tiles[n++ % bench::TILE_COUNT], 0);
            }
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_KitTileScreen)->ComputeStatistics("min", bench::fastest);

void BM_KitTransparentSprite(benchmark::State& state) {
    kit::end();
    int sprite = imageOf(bench::spritePixels(), bench::SPRITE, bench::SPRITE);
    int screen = kit::makeDrawableImage(bench::SCREEN_WIDTH, bench::SCREEN_HEIGHT, 0);
    kit::setDrawTarget(screen);
    for (auto _ : state) {
        // The same sprite is drawn at 101,77 in every iteration; its corners have alpha 0, unlike
        // the opaque tiles.
        kit::drawImage(bench::SPRITE_X, bench::SPRITE_Y, sprite, 1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_KitTransparentSprite)->ComputeStatistics("min", bench::fastest);

void BM_KitStretch4x(benchmark::State& state) {
    kit::end();
    // The back buffer is 1024x960, 4x the 256x240 picture in each direction, and is created before
    // BACK_BUFFER becomes the target.
    kit::core::coreState().images.createBackBuffer(bench::SCREEN_WIDTH * bench::SCALE,
                                                   bench::SCREEN_HEIGHT * bench::SCALE);
    int screen = kit::makeDrawableImage(bench::SCREEN_WIDTH, bench::SCREEN_HEIGHT, 0);
    kit::setDrawTarget(screen);
    // Only the top-left 128x120 quarter gets a box, drawn once before timing, so the stretched
    // picture is not uniform.
    kit::drawBox(0, 0, 128, 120, kit::colourOf(200, 40, 40), 1);
    kit::setDrawTarget(kit::BACK_BUFFER);
    for (auto _ : state) {
        kit::drawStretched(0, 0, bench::SCREEN_WIDTH * bench::SCALE, bench::SCREEN_HEIGHT * bench::SCALE,
                           screen, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_KitStretch4x)->ComputeStatistics("min", bench::fastest);

}  // namespace

// BENCHMARK_MAIN supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
