#pragma once
// The work that the drawing benchmarks measure, the same for the kit and for SDL2: a 256x240 screen,
// 16x16 tiles covering it, a 32x32 sprite with transparent corners, and a 4x stretch to 1024x960.
#include <cstdint>
#include <vector>

namespace bench {

constexpr int SCREEN_WIDTH = 256;
constexpr int SCREEN_HEIGHT = 240;
constexpr int TILE = 16;
constexpr int TILE_COUNT = 128;
constexpr int SPRITE = 32;
constexpr int SCALE = 4;
constexpr int SPRITE_X = 101;  // not aligned to anything
constexpr int SPRITE_Y = 77;

// The fastest of the repetitions: on a shared machine the other runs measure the other work too.
double fastest(const std::vector<double>& times);

// Tile n's pixels, 0xAARRGGBB, all opaque, row by row.
std::vector<std::uint32_t> tilePixels(int n);
// The sprite: an opaque disc with a few colours, its corners of alpha 0.
std::vector<std::uint32_t> spritePixels();

}  // namespace bench
