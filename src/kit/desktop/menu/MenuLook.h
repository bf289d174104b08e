#pragma once
// What the menu bar's drawing depends on: equal looks draw equal pixels.
#include <vector>

#include "kit/desktop/menu/MenuNavigation.h"

namespace kit::desktop {

struct MenuLook {
    MenuNavigation::State state;
    std::vector<bool> ticks;  // of the open popups' entries, popup after popup
    int width = 0;            // of the window
    int height = 0;

    bool popupOpen() const { return !state.path.empty(); }
    bool operator==(const MenuLook& other) const {
        return state == other.state && ticks == other.ticks && width == other.width && height == other.height;
    }
    bool operator!=(const MenuLook& other) const { return !(*this == other); }
};

}  // namespace kit::desktop
