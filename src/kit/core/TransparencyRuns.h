#pragma once
// The visible pixels of an image as runs per row, so a transparent draw copies whole runs instead of
// testing every pixel. Opaque runs (alpha 0xFF) are copied; translucent runs are blended.
#include <cstdint>
#include <vector>

#include "kit/core/Surface.h"

namespace kit::core {

class TransparencyRuns {
public:
    struct Run {
        std::int32_t x;
        std::int32_t length;
        bool opaque;
    };

    explicit TransparencyRuns(const Surface& image);

    // Every run, row after row, left to right in each row.
    const Run* runs() const { return _runs.data(); }
    // Where each row's runs start in runs(), and after the last row where they end.
    const std::size_t* rowStarts() const { return _rowStart.data(); }

private:
    std::vector<Run> _runs;
    std::vector<std::size_t> _rowStart;  // one more than the height
};

}  // namespace kit::core
