/*
 * Reads single pixels of a recorded picture and writes a picture to a PNG file through the kit's
 * PNG writer.
 */
#include <stdexcept>
#include <string>

#include "kit/headless/Headless.h"
#include "kit/png/PngFile.h"

namespace kit::headless {

namespace {

constexpr std::uint32_t OPAQUE = 0xFF000000u;

}  // namespace

std::uint32_t Picture::at(int x, int y) const {
    // Also throws for a picture whose pixels the recorder let go, and names that as the cause.
    if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) {
        throw std::out_of_range("no pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") in the picture of frame " + std::to_string(frame) +
                                (pixels.empty() ? ": its pixels were not kept" : ""));
    }
    // Row-major: with width 10, pixel (3, 2) is element 23.
    return pixels[static_cast<std::size_t>(y) * width + x];
}

bool Picture::savePng(const std::string& path) const {
    if (pixels.empty()) {
        return false;
    }
    png::PngImage image;
    image.width = width;
    image.height = height;
    image.argb.reserve(pixels.size());
    for (std::uint32_t pixel : pixels) {
        // The recorder keeps only the colour bits, so every pixel is written fully opaque.
        image.argb.push_back(pixel | OPAQUE);
    }
    return png::writePng(path, image);
}

}  // namespace kit::headless
