#include "kit/core/DrawableImage.h"

#include <algorithm>

namespace kit::core {

DrawableImage DrawableImage::withScannedAlpha(Surface pixels) {
    bool allOpaque = std::all_of(pixels.pixels().begin(), pixels.pixels().end(),
                                 [](std::uint32_t pixel) { return (pixel >> 24) == 0xFF; });
    return DrawableImage(std::move(pixels), allOpaque);
}

const TransparencyRuns& DrawableImage::runs() const {
    if (!_runs) {
        _runs = std::make_unique<TransparencyRuns>(_pixels);
    }
    return *_runs;
}

}  // namespace kit::core
