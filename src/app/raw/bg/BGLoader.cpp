/*
 * Adapts the ITiles calls to the shared sheet routines. It passes along the path from Loader and
 * the sheet's own image handle, its cell handles and its last successful cut; the destructor
 * releases both the cells and the image.
 */
#include "app/raw/bg/BGLoader.h"

#include "app/raw/SheetCells.h"

namespace app::raw::bg {

BGLoader::~BGLoader() {
    releaseSheetCells(_image, _cells);
}

bool BGLoader::load(int total, int across, int down, int width, int height) {
    return loadSheetCells(_path, _image, _cells, _cut, CutSpec{total, across, down, width, height});
}

bool BGLoader::draw(int x, int y, std::uint64_t index, bool trans) {
    return drawSheetCell(_cells, x, y, index, trans);
}

// 0 is the handle before any load.
bool BGLoader::isLoaded() {
    return _image != 0;
}

bool BGLoader::setPalette(int index, std::uint16_t red, std::uint16_t blue, std::uint16_t green,
                          std::uint16_t alpha) {
    // Reorders the colours: the interface takes red, blue, green, and the routine takes red,
    // green, blue.
    return setSheetPalette(_image, _cells, _cut, index, red, green, blue, alpha);
}

}  // namespace app::raw::bg
