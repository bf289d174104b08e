/*
 * Keeps a decoded PNG and turns rectangles of it into Surfaces. A palette image stays as indices
 * plus palette, so setPaletteEntry changes what every later copy shows. For such an image, copy
 * looks up each index in a 256-entry ARGB table that paletteColours builds from the palette as it
 * is at that moment. Any other image is copied row by row from its ARGB pixels.
 */
#include "kit/core/EditableImage.h"

#include <algorithm>

namespace kit::core {

bool EditableImage::setPaletteEntry(int index, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                    std::uint8_t alpha) {
    // Only 0-255 name an entry; any other index is refused before the image kind is checked.
    if (index < 0 || index >= PALETTE_SIZE) {
        return false;
    }
    if (!_image.indexed) {
        return true;  // its pixels carry their own colours: no entry of a palette can show in them
    }
    auto& palette = _image.palette;
    if (static_cast<std::size_t>(index) >= palette.size()) {
        // Growing fills the gap with opaque black. A 4-entry palette set at index 10 becomes 11
        // entries long, with entries 4-9 being {0, 0, 0, 0xFF}.
        palette.resize(static_cast<std::size_t>(index) + 1, {0, 0, 0, 0xFF});
    }
    palette[static_cast<std::size_t>(index)] = {red, green, blue, alpha};
    return true;
}

Surface EditableImage::copy(int x, int y, int width, int height) const {
    Surface cell(width, height);
    if (!_image.indexed) {
        for (int row = 0; row < height; ++row) {
            const std::uint32_t* from =
                _image.argb.data() + static_cast<std::size_t>(y + row) * _image.width + x;
            std::copy(from, from + width, cell.row(row));
        }
        return cell;
    }
    // The table is built once per copy call, not once per pixel.
    std::array<std::uint32_t, PALETTE_SIZE> colours = paletteColours();
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* from =
            _image.indices.data() + static_cast<std::size_t>(y + row) * _image.width + x;
        std::uint32_t* to = cell.row(row);
        for (int column = 0; column < width; ++column) {
            // A byte index always falls inside the 256-entry table; an index past the palette's
            // end reads MISSING_ENTRY.
            to[column] = colours[from[column]];
        }
    }
    return cell;
}

std::array<std::uint32_t, EditableImage::PALETTE_SIZE> EditableImage::paletteColours() const {
    std::array<std::uint32_t, PALETTE_SIZE> colours;
    colours.fill(MISSING_ENTRY);
    for (std::size_t i = 0; i < _image.palette.size() && i < colours.size(); ++i) {
        const auto& entry = _image.palette[i];
        // Palette entries are stored as red, green, blue, alpha and packed here as ARGB, so {0x11,
        // 0x22, 0x33, 0x80} becomes 0x80112233.
        colours[i] = static_cast<std::uint32_t>(entry[3]) << 24 | static_cast<std::uint32_t>(entry[0]) << 16 |
                     static_cast<std::uint32_t>(entry[1]) << 8 | entry[2];
    }
    return colours;
}

}  // namespace kit::core
