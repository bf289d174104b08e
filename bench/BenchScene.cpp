/*
 * Builds the scene's pixel data, each picture a row-major vector of 0xAARRGGBB values, and the
 * statistic that reduces a benchmark's repetitions to one number.
 */
#include "BenchScene.h"

#include <algorithm>

namespace bench {

double fastest(const std::vector<double>& times) {
    return times.empty() ? 0.0 : *std::min_element(times.begin(), times.end());
}

std::vector<std::uint32_t> tilePixels(int n) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < TILE; ++y) {
        for (int x = 0; x < TILE; ++x) {
            // The product wraps modulo 2^32 and only the low 24 bits become the colour: n=0, x=1,
            // y=0 gives 31, so the pixel is 0xFF00001F.
            auto value = static_cast<std::uint32_t>(n * 2654435761u + static_cast<unsigned>(x * 31 + y * 17));
            pixels.push_back(0xFF000000u | (value & 0xFFFFFF));
        }
    }
    return pixels;
}

std::vector<std::uint32_t> spritePixels() {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < SPRITE; ++y) {
        for (int x = 0; x < SPRITE; ++x) {
            int dx = 2 * x + 1 - SPRITE;
            int dy = 2 * y + 1 - SPRITE;
            // Offsets are doubled so the centre falls between pixels, and the bound is a 14-pixel
            // radius; corner (0,0) gives 961+961 > 784, so it gets alpha 0.
            bool inside = dx * dx + dy * dy <= (SPRITE - 4) * (SPRITE - 4);
            pixels.push_back(inside ? 0xFF000000u |
                                          static_cast<std::uint32_t>((x * 8) << 16 | (y * 8) << 8 | 0x40)
                                    : 0x00000000u);
        }
    }
    return pixels;
}

}  // namespace bench
