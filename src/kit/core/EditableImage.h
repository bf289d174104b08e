#pragma once
// A decoded image file kept in memory: a palette image keeps its indices and palette, so that a palette
// entry can be changed and the image coloured anew; any other image keeps its 32-bit pixels.
#include <array>
#include <cstdint>

#include "kit/core/Surface.h"
#include "kit/png/PngFile.h"

namespace kit::core {

class EditableImage {
public:
    static constexpr int PALETTE_SIZE = 256;
    // The colour of an index that the palette does not reach, and of the entries a longer palette adds.
    static constexpr std::uint32_t MISSING_ENTRY = 0xFF000000u;

    explicit EditableImage(png::PngImage decoded) : _image(std::move(decoded)) {}

    int width() const { return _image.width; }
    int height() const { return _image.height; }
    bool hasPalette() const { return _image.indexed; }

    // Entry 0-255 of a palette image; an entry past the palette's end lengthens it (the entries between
    // are opaque black). An image without a palette takes any entry 0-255 and stays as it is. False for
    // another index.
    bool setPaletteEntry(int index, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                         std::uint8_t alpha);

    // A copy of the rectangle at (x, y) coloured through the palette as it is now; the rectangle must lie
    // inside the image.
    Surface copy(int x, int y, int width, int height) const;

private:
    std::array<std::uint32_t, PALETTE_SIZE> paletteColours() const;

    png::PngImage _image;
};

}  // namespace kit::core
