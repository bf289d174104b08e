#include <stdexcept>
#include <string>

#include "kit/headless/Headless.h"

namespace kit::headless {

std::uint32_t Picture::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) {
        throw std::out_of_range("no pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") in the picture of frame " + std::to_string(frame) +
                                (pixels.empty() ? ": its pixels were not kept" : ""));
    }
    return pixels[static_cast<std::size_t>(y) * width + x];
}

}  // namespace kit::headless
