// The kit's life: initialize, end, the main window and its message processing, and presenting.
#include "kit/Kit.h"
#include "kit/backend/Backend.h"
#include "kit/core/ImageState.h"
#include "kit/core/LifeState.h"

namespace kit {

namespace {

// The main window's own procedure: the close button ends the window; everything else is left alone.
platform::LResult baseWindowProc(platform::WindowHandle window, unsigned message, platform::WParam,
                                 platform::LParam) {
    if (message == platform::WM_CLOSE) {
        platform::destroyWindow(window);
    }
    return 0;
}

backend::WindowSettings windowSettings(const core::LifeState& life) {
    const core::StartupSettings& settings = life.settings;
    backend::WindowSettings window;
    window.title = settings.title;
    window.clientWidth = settings.clientWidth;
    window.clientHeight = settings.clientHeight;
    window.x = settings.x;
    window.y = settings.y;
    window.resizable = settings.resizable;
    window.runWhileInactive = settings.runWhileInactive;
    window.allowMultipleInstances = settings.multipleInstancesAllowed;
    window.refreshRate = settings.refreshRate;
    window.window = life.window;
    window.menu = life.menu;
    return window;
}

void closeWindowAndMenu(core::LifeState& life) {
    if (life.backendOpen) {
        backend::closeWindow();
        life.backendOpen = false;
    }
    platform::destroyWindow(life.window);
    platform::destroyMenu(life.menu);
    life.window = nullptr;
    life.menu = nullptr;
}

}  // namespace

int initialize() {
    core::LifeState& life = core::lifeState();
    if (life.initialized) {
        return -1;
    }
    life.window = platform::createWindow(baseWindowProc);
    if (life.settings.menu != nullptr && life.settings.useMenu) {
        life.menu = platform::createMenu(*life.settings.menu);
        platform::setMenu(life.window, life.menu);
    }
    if (!backend::openWindow(windowSettings(life))) {
        closeWindowAndMenu(life);
        return -1;
    }
    life.backendOpen = true;
    core::createBackBuffer(life.settings.screenWidth, life.settings.screenHeight);
    life.initialized = true;
    life.messagesEnded = false;
    return 0;
}

int isInitialized() {
    return core::lifeState().initialized ? 1 : 0;
}

int isMenuInUse() {
    const core::LifeState& life = core::lifeState();
    return life.initialized && life.menu != nullptr && platform::getMenu(life.window) == life.menu ? 1 : 0;
}

int end() {
    core::LifeState& life = core::lifeState();
    closeWindowAndMenu(life);
    // A quit message belongs to the message processing of the window that is gone now.
    platform::takeQuitMessage(nullptr);
    core::resetImageState();
    life = core::LifeState{};
    return 0;
}

platform::WindowHandle mainWindow() {
    const core::LifeState& life = core::lifeState();
    return life.initialized && platform::isWindow(life.window) ? life.window : nullptr;
}

int getWindowClientSize(int* width, int* height) {
    if (width == nullptr || height == nullptr) {
        return -1;
    }
    const core::StartupSettings& settings = core::lifeState().settings;
    *width = settings.clientWidth;
    *height = settings.clientHeight;
    return 0;
}

int processMessages() {
    core::LifeState& life = core::lifeState();
    if (!life.initialized || life.messagesEnded) {
        return -1;
    }
    if (!backend::pumpEvents() || !platform::isWindow(life.window) || platform::takeQuitMessage(nullptr)) {
        life.messagesEnded = true;
        return -1;
    }
    return 0;
}

int setAcceleratorsEnabled(int enabled) {
    core::lifeState().accelerators.setEnabled(enabled != 0);
    return 0;
}

int addAccelerator(int commandId, int keyCode, int ctrl, int alt, int shift) {
    return core::lifeState().accelerators.add(commandId, keyCode, ctrl != 0, alt != 0, shift != 0) ? 0 : -1;
}

int flip() {
    const core::LifeState& life = core::lifeState();
    if (!life.initialized || !core::hasBackBuffer()) {
        return -1;
    }
    return backend::present(core::backBuffer(), life.settings.clientWidth, life.settings.clientHeight) ? 0
                                                                                                       : -1;
}

}  // namespace kit
