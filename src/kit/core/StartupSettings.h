#pragma once
// The start-up settings as the kit holds them until initialize() opens the window with them, with the
// values they have before any setting is made (and again after end()).
#include "kit/backend/WindowSettings.h"
#include "platform/Menu.h"

namespace kit::core {

struct StartupSettings {
    backend::WindowSettings window;
    int screenWidth = 640;  // the back buffer
    int screenHeight = 480;
    int colourBits = 32;
    const platform::MenuTemplate* menuResource = nullptr;  // the loaded menu resource
    bool useMenu = false;
};

}  // namespace kit::core
