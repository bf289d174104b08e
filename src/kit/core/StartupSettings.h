#pragma once
// The start-up settings as the kit holds them until initialize() opens the window, with the values they
// have before any setting is made (and again after end()).
#include <string>

#include "platform/Menu.h"

namespace kit::core {

struct StartupSettings {
    static constexpr const wchar_t* DEFAULT_TITLE = L"vx-lattice kit";
    static constexpr int DEFAULT_SCREEN_WIDTH = 640;
    static constexpr int DEFAULT_SCREEN_HEIGHT = 480;
    static constexpr int DEFAULT_COLOUR_BITS = 32;
    static constexpr int DEFAULT_REFRESH_RATE = 60;
    static constexpr int DEFAULT_CLIENT_WIDTH = 640;
    static constexpr int DEFAULT_CLIENT_HEIGHT = 480;

    bool multipleInstancesAllowed = true;
    bool runWhileInactive = false;
    int screenWidth = DEFAULT_SCREEN_WIDTH;  // the back buffer
    int screenHeight = DEFAULT_SCREEN_HEIGHT;
    int colourBits = DEFAULT_COLOUR_BITS;
    int refreshRate = DEFAULT_REFRESH_RATE;
    bool resizable = false;
    int clientWidth = DEFAULT_CLIENT_WIDTH;
    int clientHeight = DEFAULT_CLIENT_HEIGHT;
    int x = 0;
    int y = 0;
    const platform::MenuTemplate* menu = nullptr;  // the loaded menu resource
    bool useMenu = false;
    std::wstring title = DEFAULT_TITLE;
};

}  // namespace kit::core
