/*
 * make forwards to the subclass's create and returns its new sprite sheet.
 */
#include "app/raw/sprite/Diecast.h"

#include <utility>

namespace app::raw::sprite {

IClays* Diecast::make(std::wstring path) {
    return create(std::move(path));
}

}  // namespace app::raw::sprite
