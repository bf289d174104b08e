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

void closeWindowAndMenu(core::LifeState& life) {
    if (life.backendOpen) {
        backend::closeWindow();
        life.backendOpen = false;
    }
    platform::destroyWindow(life.window);
    platform::destroyMenu(life.settings.window.menu);
    life.window = nullptr;
    life.settings.window.menu = nullptr;
}

}  // namespace

int initialize() {
    core::LifeState& life = core::lifeState();
    if (life.initialized) {
        return -1;
    }
    core::StartupSettings& settings = life.settings;
    life.window = platform::createWindow(baseWindowProc);
    if (settings.menuResource != nullptr && settings.useMenu) {
        settings.window.menu = platform::createMenu(*settings.menuResource);
        platform::setMenu(life.window, settings.window.menu);
    }
    if (!backend::openWindow(settings.window)) {
        closeWindowAndMenu(life);
        return -1;
    }
    life.backendOpen = true;
    core::createBackBuffer(settings.screenWidth, settings.screenHeight);
    life.initialized = true;
    life.messagesEnded = false;
    return 0;
}

int isInitialized() {
    return core::lifeState().initialized ? 1 : 0;
}

int isMenuInUse() {
    const core::LifeState& life = core::lifeState();
    const platform::MenuHandle menu = life.settings.window.menu;
    return life.initialized && menu != nullptr && platform::getMenu(life.window) == menu ? 1 : 0;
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
    const backend::WindowSettings& window = core::lifeState().settings.window;
    *width = window.clientWidth;
    *height = window.clientHeight;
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
    const backend::WindowSettings& window = life.settings.window;
    return backend::present(core::backBuffer(), window.clientWidth, window.clientHeight) ? 0 : -1;
}

}  // namespace kit
