#pragma once
// A drawable image: its pixels, and what the renderer knows about them to draw them fast. While it is
// the draw target, every drawing keeps its alpha bits as they are or sets them to 0xFF.
#include <memory>

#include "kit/core/Surface.h"
#include "kit/core/TransparencyRuns.h"

namespace kit::core {

class DrawableImage {
public:
    // allOpaque says that every pixel has alpha 0xFF (when false, nothing is known).
    DrawableImage(Surface pixels, bool allOpaque) : _pixels(std::move(pixels)), _allOpaque(allOpaque) {}

    static DrawableImage withScannedAlpha(Surface pixels);

    const Surface& pixels() const { return _pixels; }
    bool allOpaque() const { return _allOpaque; }
    const TransparencyRuns& runs() const {
        if (!_runs) {
            _runs = std::make_unique<TransparencyRuns>(_pixels);
        }
        return *_runs;
    }

    // For drawing into the image: forgets what was derived from the old pixels.
    Surface& pixelsToChange() {
        _runs.reset();
        return _pixels;
    }

private:
    Surface _pixels;
    bool _allOpaque;
    mutable std::unique_ptr<TransparencyRuns> _runs;
};

}  // namespace kit::core
