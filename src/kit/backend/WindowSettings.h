#pragma once
// The window as the kit opens it: what the program set before initialize() (kit/Kit.h), the kit's
// defaults where it set nothing. The kit core keeps it, a backend opens its window with it, and the
// headless backend keeps it as the record of the window it opened.
#include <string>

#include "platform/Menu.h"

namespace kit::backend {

struct WindowSettings {
    static constexpr const wchar_t* DEFAULT_TITLE = L"vx-lattice kit";

    std::wstring title = DEFAULT_TITLE;
    int clientWidth = 640;
    int clientHeight = 480;
    int x = 0;
    int y = 0;
    bool resizable = false;
    bool runWhileInactive = false;
    bool multipleInstancesAllowed = true;
    int refreshRate = 60;                 // of presenting
    platform::MenuHandle menu = nullptr;  // made at initialize from the loaded menu; a menu bar when not null
};

}  // namespace kit::backend
