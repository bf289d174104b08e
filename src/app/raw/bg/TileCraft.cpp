/*
 * Makes a new BGLoader with its path set; it loads nothing until load is called, and the caller
 * owns it.
 */
#include "app/raw/bg/TileCraft.h"

#include <utility>

#include "app/raw/bg/BGLoader.h"

namespace app::raw::bg {

ITiles* TileCraft::create(std::wstring path) {
    auto* sheet = new BGLoader();
    sheet->setPath(std::move(path));
    return sheet;
}

}  // namespace app::raw::bg
