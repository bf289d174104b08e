// The start-up settings. They are recorded until initialize() opens the window with them; only the
// client size and the title can change an open window, the others answer -1 once it is open.
#include <string>

#include "kit/Kit.h"
#include "kit/backend/Backend.h"
#include "kit/core/CoreState.h"

namespace kit {

namespace {

constexpr int MAX_SIDE = 16384;  // pixels of a window or back buffer side
constexpr int MAX_REFRESH_RATE = 1000;

bool isSide(int pixels) {
    return pixels > 0 && pixels <= MAX_SIDE;
}

// The settings while they can still change, or null once the window is open.
core::StartupSettings* pendingSettings() {
    core::CoreState& state = core::coreState();
    return state.initialized ? nullptr : &state.settings;
}

}  // namespace

int setMultipleInstancesAllowed(int allowed) {
    core::StartupSettings* settings = pendingSettings();
    if (settings == nullptr) {
        return -1;
    }
    settings->window.multipleInstancesAllowed = allowed != 0;
    return 0;
}

// The kit keeps no log file, so only switching it off succeeds.
int setKitLogEnabled(int enabled) {
    return enabled == 0 ? 0 : -1;
}

int setRunWhileInactive(int enabled) {
    core::StartupSettings* settings = pendingSettings();
    if (settings == nullptr) {
        return -1;
    }
    settings->window.runWhileInactive = enabled != 0;
    return 0;
}

int setWindowMode(int windowed) {
    return pendingSettings() != nullptr && windowed == 1 ? 0 : -1;
}

// The back buffer keeps 32-bit pixels whatever depth is asked; the depth is checked and recorded.
int setScreenMode(int width, int height, int colourBits, int refreshRate) {
    core::StartupSettings* settings = pendingSettings();
    const bool depthKnown = colourBits == 16 || colourBits == 24 || colourBits == 32;
    if (settings == nullptr || !isSide(width) || !isSide(height) || !depthKnown || refreshRate <= 0 ||
        refreshRate > MAX_REFRESH_RATE) {
        return -1;
    }
    settings->screenWidth = width;
    settings->screenHeight = height;
    settings->colourBits = colourBits;
    settings->window.refreshRate = refreshRate;
    return 0;
}

// The window shows the back buffer 1:1, so fitting the picture to the window is not offered.
int setWindowResizable(int allowed, int fitPictureToWindow) {
    core::StartupSettings* settings = pendingSettings();
    if (settings == nullptr || fitPictureToWindow != 0) {
        return -1;
    }
    settings->window.resizable = allowed != 0;
    return 0;
}

int setWindowClientSize(int width, int height) {
    core::CoreState& state = core::coreState();
    if (!isSide(width) || !isSide(height)) {
        return -1;
    }
    if (state.initialized && !backend::resizeClient(width, height)) {
        return -1;
    }
    state.settings.window.clientWidth = width;
    state.settings.window.clientHeight = height;
    return 0;
}

// The window shows the back buffer 1:1, so the one rate offered is 1 (a vertical rate of 0 or less takes
// the horizontal one).
int setWindowExtendRate(double horizontal, double vertical) {
    const bool unscaled = horizontal == 1.0 && (vertical <= 0.0 || vertical == 1.0);
    return pendingSettings() != nullptr && unscaled ? 0 : -1;
}

int setWindowPosition(int x, int y) {
    core::StartupSettings* settings = pendingSettings();
    if (settings == nullptr) {
        return -1;
    }
    settings->window.x = x;
    settings->window.y = y;
    return 0;
}

int loadMenuResource(int resourceId) {
    core::StartupSettings* settings = pendingSettings();
    const platform::MenuTemplate* menu = platform::findMenuResource(resourceId);
    if (settings == nullptr || menu == nullptr) {
        return -1;
    }
    settings->menuResource = menu;
    return 0;
}

int useMenu(int enabled) {
    core::StartupSettings* settings = pendingSettings();
    if (settings == nullptr) {
        return -1;
    }
    settings->useMenu = enabled != 0;
    return 0;
}

int setWindowTitle(const wchar_t* title) {
    core::CoreState& state = core::coreState();
    if (title == nullptr) {
        return -1;
    }
    if (state.initialized && !backend::setTitle(title)) {
        return -1;
    }
    state.settings.window.title = title;
    return 0;
}

}  // namespace kit
