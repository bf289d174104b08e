/*
 * make forwards to the subclass's create and returns its new tile sheet.
 */
#include "app/raw/bg/Craft.h"

#include <utility>

namespace app::raw::bg {

ITiles* Craft::make(std::wstring path) {
    return create(std::move(path));
}

}  // namespace app::raw::bg
