// SDL2's blitter on the same work as KitDrawBench.cpp, on its fast paths: no blending for opaque work,
// a colour key with run-length encoding for the sprite, one pixel format throughout.
#if VX_BENCH_WITH_SDL
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "BenchScene.h"

namespace {

// Opaque sprite pixels end in 0x40 and KEY ends in 0xFF, so no drawn pixel of the disc is taken
// for the key.
constexpr std::uint32_t KEY = 0xFFFF00FF;  // the sprite's transparent colour

// Lets Surface release its SDL_Surface with SDL_FreeSurface when the unique_ptr goes out of scope.
struct SurfaceRelease {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceRelease>;

Surface surfaceOf(int width, int height) {
    // ARGB8888 holds each 32-bit pixel as 0xAARRGGBB, the layout of the scene's vectors, so their
    // values copy in unchanged and no blit converts formats.
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    // With no blend mode a blit copies source pixels as they are, alpha included, which is the
    // opaque fast path.
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    return surface;
}

Surface surfaceOf(const std::vector<std::uint32_t>& pixels, int width, int height) {
    Surface surface = surfaceOf(width, height);
    // Rows go one at a time because a surface row may be padded to its pitch: destination row y
    // starts y*pitch bytes in, source row y starts y*width pixels in, 64 bytes per 16-pixel tile
    // row.
    for (int y = 0; y < height; ++y) {
        std::memcpy(static_cast<char*>(surface->pixels) + y * surface->pitch, pixels.data() + y * width,
                    static_cast<std::size_t>(width) * 4);
    }
    return surface;
}

void BM_SdlTileScreen(benchmark::State& state) {
    std::vector<Surface> tiles;
    for (int n = 0; n < bench::TILE_COUNT; ++n) {
        tiles.push_back(surfaceOf(bench::tilePixels(n), bench::TILE, bench::TILE));
    }
    Surface screen = surfaceOf(bench::SCREEN_WIDTH, bench::SCREEN_HEIGHT);
    for (auto _ : state) {
        int n = 0;
        for (int y = 0; y < bench::SCREEN_HEIGHT; y += bench::TILE) {
            for (int x = 0; x < bench::SCREEN_WIDTH; x += bench::TILE) {
                // SDL_BlitSurface uses only x and y of this rectangle and writes the clipped
                // rectangle back into it, so it is made anew for each draw.
                SDL_Rect at{x, y, bench::TILE, bench::TILE};
                SDL_BlitSurface(tiles[n++ % bench::TILE_COUNT].get(), nullptr, screen.get(), &at);
            }
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SdlTileScreen)->ComputeStatistics("min", bench::fastest);

void BM_SdlTransparentSprite(benchmark::State& state) {
    std::vector<std::uint32_t> pixels = bench::spritePixels();
    for (std::uint32_t& pixel : pixels) {
        // Corners of alpha 0 become KEY, because on a surface without blending the colour key, not
        // alpha, decides which pixels are skipped.
        pixel = (pixel >> 24) == 0 ? KEY : pixel;
    }
    Surface sprite = surfaceOf(pixels, bench::SPRITE, bench::SPRITE);
    SDL_SetColorKey(sprite.get(), SDL_TRUE, KEY);
    // Run-length encoding of the keyed surface lets the blit skip transparent runs instead of
    // testing each pixel.
    SDL_SetSurfaceRLE(sprite.get(), 1);
    Surface screen = surfaceOf(bench::SCREEN_WIDTH, bench::SCREEN_HEIGHT);
    for (auto _ : state) {
        SDL_Rect at{bench::SPRITE_X, bench::SPRITE_Y, bench::SPRITE, bench::SPRITE};
        SDL_BlitSurface(sprite.get(), nullptr, screen.get(), &at);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SdlTransparentSprite)->ComputeStatistics("min", bench::fastest);

void BM_SdlStretch4x(benchmark::State& state) {
    Surface screen = surfaceOf(bench::SCREEN_WIDTH, bench::SCREEN_HEIGHT);
    Surface backBuffer = surfaceOf(bench::SCREEN_WIDTH * bench::SCALE, bench::SCREEN_HEIGHT * bench::SCALE);
    for (auto _ : state) {
        SDL_Rect to{0, 0, bench::SCREEN_WIDTH * bench::SCALE, bench::SCREEN_HEIGHT * bench::SCALE};
        // A null source rectangle stretches the whole 256x240 screen into the full 1024x960 back
        // buffer; nothing is drawn on the screen beforehand.
        SDL_BlitScaled(screen.get(), nullptr, backBuffer.get(), &to);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SdlStretch4x)->ComputeStatistics("min", bench::fastest);

}  // namespace
#endif
