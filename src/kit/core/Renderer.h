#pragma once
// The kit's software renderer: copies, blends and fills 0xAARRGGBB pixels, clipped to the target at
// every edge. Whatever it writes into a target has alpha 0xFF.
//
// Transparency: a pixel of alpha 0 is skipped, alpha 0xFF is copied, and any alpha in between is blended
// over the target in proportion (out = (src * a + dst * (255 - a)) / 255 per channel, rounded).
#include <cstdint>
#include <vector>

#include "kit/core/DrawableImage.h"
#include "kit/core/Surface.h"

namespace kit::core {

constexpr std::uint32_t OPAQUE_ALPHA = 0xFF000000u;

std::uint32_t blendPixel(std::uint32_t source, std::uint32_t target);

void fillSurface(Surface& target, std::uint32_t pixel);
// The rectangle from (x1, y1) up to but not including (x2, y2); nothing when it is empty.
void fillBox(Surface& target, long long x1, long long y1, long long x2, long long y2, std::uint32_t pixel);
void outlineBox(Surface& target, long long x1, long long y1, long long x2, long long y2, std::uint32_t pixel);

// The image's top-left corner at (x, y). The image must not be the target itself.
void drawOpaque(Surface& target, int x, int y, const DrawableImage& image);
void drawTransparent(Surface& target, int x, int y, const DrawableImage& image);
// The image scaled (nearest pixel) to the rectangle from (x1, y1) up to but not including (x2, y2).
// `columns` is room for the source column of each target column: kept by the caller between calls, so
// that stretching every frame allocates nothing.
void drawStretched(Surface& target, int x1, int y1, int x2, int y2, const DrawableImage& image,
                   bool transparent, std::vector<int>& columns);

}  // namespace kit::core
