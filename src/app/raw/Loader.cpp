/*
 * Stores a resource's path, moved into _path for subclasses to read.
 */
#include "app/raw/Loader.h"

#include <utility>

namespace app::raw {

void Loader::setPath(std::wstring path) {
    _path = std::move(path);
}

}  // namespace app::raw
