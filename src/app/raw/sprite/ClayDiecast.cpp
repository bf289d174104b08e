/*
 * Makes a new SpriteLoader with its path set; it loads nothing until load is called, and the
 * caller owns it.
 */
#include "app/raw/sprite/ClayDiecast.h"

#include <utility>

#include "app/raw/sprite/SpriteLoader.h"

namespace app::raw::sprite {

IClays* ClayDiecast::create(std::wstring path) {
    auto* sheet = new SpriteLoader();
    sheet->setPath(std::move(path));
    return sheet;
}

}  // namespace app::raw::sprite
