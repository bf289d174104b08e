/*
 * Splits each image row into maximal runs of one coverage (alpha 0, 0xFF or between), keeps only
 * the visible runs, and records where each row's runs begin, so row y's runs lie in [rowStart[y],
 * rowStart[y+1]).
 */
#include "kit/core/TransparencyRuns.h"

namespace kit::core {

namespace {

enum class Coverage { none, translucent, opaque };

Coverage coverageOf(std::uint32_t pixel) {
    std::uint32_t alpha = pixel >> 24;
    return alpha == 0 ? Coverage::none : alpha == 0xFF ? Coverage::opaque : Coverage::translucent;
}

}  // namespace

TransparencyRuns::TransparencyRuns(const Surface& image) {
    _rowStart.reserve(static_cast<std::size_t>(image.height()) + 1);
    for (int y = 0; y < image.height(); ++y) {
        _rowStart.push_back(_runs.size());
        const std::uint32_t* row = image.row(y);
        int x = 0;
        while (x < image.width()) {
            Coverage coverage = coverageOf(row[x]);
            int start = x;
            // Row alphas 00 FF FF 80 give runs {1, 2, opaque} and {3, 1, translucent}.
            while (x < image.width() && coverageOf(row[x]) == coverage) {
                ++x;
            }
            if (coverage != Coverage::none) {
                _runs.push_back({start, x - start, coverage == Coverage::opaque});
            }
        }
    }
    // This closing entry makes rowStart[height] valid, even for an image of zero height.
    _rowStart.push_back(_runs.size());
}

}  // namespace kit::core
