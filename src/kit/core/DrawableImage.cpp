/*
 * Builds a drawable image, marked all-opaque when every pixel's alpha byte is 0xFF.
 */
#include "kit/core/DrawableImage.h"

#include <algorithm>

namespace kit::core {

DrawableImage DrawableImage::withScannedAlpha(Surface pixels) {
    // An empty surface counts as all opaque.
    bool allOpaque = std::all_of(pixels.pixels().begin(), pixels.pixels().end(),
                                 [](std::uint32_t pixel) { return (pixel >> 24) == 0xFF; });
    return DrawableImage(std::move(pixels), allOpaque);
}

}  // namespace kit::core
