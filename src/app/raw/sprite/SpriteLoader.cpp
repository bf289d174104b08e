/*
 * Adapts the IClays calls to the shared sheet routines, using the path from Loader and the sheet's
 * own image handle, frame handles and last successful cut. The destructor releases the frames,
 * then the image.
 */
#include "app/raw/sprite/SpriteLoader.h"

#include "app/raw/SheetCells.h"

namespace app::raw::sprite {

SpriteLoader::~SpriteLoader() {
    releaseSheetCells(_image, _cells);
}

bool SpriteLoader::load(int total, int across, int down, int width, int height) {
    return loadSheetCells(_path, _image, _cells, _cut, CutSpec{total, across, down, width, height});
}

bool SpriteLoader::draw(std::int16_t x, std::int16_t y, std::uint64_t frame, bool trans) {
    return drawSheetCell(_cells, x, y, frame, trans);
}

bool SpriteLoader::setPalette(int index, std::uint16_t red, std::uint16_t blue, std::uint16_t green,
                              std::uint16_t alpha) {
    // Reorders the colours: the interface takes red, blue, green, and the routine takes red,
    // green, blue.
    return setSheetPalette(_image, _cells, _cut, index, red, green, blue, alpha);
}

}  // namespace app::raw::sprite
