#pragma once
// A rectangle of 32-bit pixels 0xAARRGGBB owned by the kit: drawable images, the back buffer and the
// decoded editable images are all Surfaces. Alpha 0 marks a transparent pixel of a drawable image;
// draw targets keep alpha 0xFF.
#include <cstdint>
#include <vector>

#include "kit/core/PixelAllocator.h"

namespace kit::core {

using Pixels = std::vector<std::uint32_t, PixelAllocator<std::uint32_t>>;

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, std::uint32_t fill = 0xFF000000u)
        : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, fill) {}

    int width() const { return _width; }
    int height() const { return _height; }
    std::uint32_t* row(int y) { return _pixels.data() + static_cast<std::size_t>(y) * _width; }
    const std::uint32_t* row(int y) const { return _pixels.data() + static_cast<std::size_t>(y) * _width; }
    std::uint32_t pixel(int x, int y) const { return row(y)[x]; }
    Pixels& pixels() { return _pixels; }
    const Pixels& pixels() const { return _pixels; }

private:
    int _width = 0;
    int _height = 0;
    Pixels _pixels;
};

}  // namespace kit::core
