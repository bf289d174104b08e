// The kit's life: initialize, end, the main window and its message processing, and presenting; and the
// platform's message boxes, which the backend shows.
#include "kit/Kit.h"
#include "kit/backend/Backend.h"
#include "kit/core/CoreState.h"
#include "platform/MessageBox.h"

namespace kit {

namespace {

// From the program's start on, not at initialize(): a debug start shows its box before it.
[[maybe_unused]] const bool messageBoxesInstalled =
    (platform::setMessageBoxHook(backend::showMessageBox), true);

// The main window's own procedure: the close button ends the window; everything else is left alone.
platform::LResult baseWindowProc(platform::WindowHandle window, unsigned message, platform::WParam,
                                 platform::LParam) {
    if (message == platform::WM_CLOSE) {
        platform::destroyWindow(window);
    }
    return 0;
}

void closeWindowAndMenu(core::CoreState& state) {
    if (state.backendOpen) {
        backend::closeWindow();
        state.backendOpen = false;
    }
    platform::destroyWindow(state.window);
    platform::destroyMenu(state.settings.window.menu);
    state.window = nullptr;
    state.settings.window.menu = nullptr;
}

}  // namespace

int initialize() {
    core::CoreState& state = core::coreState();
    if (state.initialized) {
        return -1;
    }
    core::StartupSettings& settings = state.settings;
    state.window = platform::createWindow(baseWindowProc);
    if (settings.menuResource != nullptr && settings.useMenu) {
        settings.window.menu = platform::createMenu(*settings.menuResource);
        platform::setMenu(state.window, settings.window.menu);
    }
    if (!backend::openWindow(settings.window)) {
        closeWindowAndMenu(state);
        return -1;
    }
    state.backendOpen = true;
    state.images.createBackBuffer(settings.screenWidth, settings.screenHeight);
    state.initialized = true;
    state.messagesEnded = false;
    return 0;
}

int isInitialized() {
    return core::coreState().initialized ? 1 : 0;
}

int isMenuInUse() {
    const core::CoreState& state = core::coreState();
    const platform::MenuHandle menu = state.settings.window.menu;
    return state.initialized && menu != nullptr && platform::getMenu(state.window) == menu ? 1 : 0;
}

int end() {
    core::CoreState& state = core::coreState();
    closeWindowAndMenu(state);
    // A quit message belongs to the message processing of the window that is gone now.
    platform::takeQuitMessage(nullptr);
    // Everything else starts anew; only the image tables go on, so that no handle of before names an
    // image of after.
    core::CoreState next;
    next.images = core::ImageStore::after(std::move(state.images));
    state = std::move(next);
    return 0;
}

platform::WindowHandle mainWindow() {
    const core::CoreState& state = core::coreState();
    return state.initialized && platform::isWindow(state.window) ? state.window : nullptr;
}

int getWindowClientSize(int* width, int* height) {
    if (width == nullptr || height == nullptr) {
        return -1;
    }
    const backend::WindowSettings& window = core::coreState().settings.window;
    *width = window.clientWidth;
    *height = window.clientHeight;
    return 0;
}

int processMessages() {
    core::CoreState& state = core::coreState();
    if (!state.initialized || state.messagesEnded) {
        return -1;
    }
    if (!backend::pumpEvents() || !platform::isWindow(state.window) || platform::takeQuitMessage(nullptr)) {
        state.messagesEnded = true;
        return -1;
    }
    return 0;
}

int setAcceleratorsEnabled(int enabled) {
    core::coreState().accelerators.setEnabled(enabled != 0);
    return 0;
}

int addAccelerator(int commandId, int keyCode, int ctrl, int alt, int shift) {
    return core::coreState().accelerators.add(commandId, keyCode, ctrl != 0, alt != 0, shift != 0) ? 0 : -1;
}

int flip() {
    core::CoreState& state = core::coreState();
    const core::DrawableImage* backBuffer = state.images.backBuffer();
    if (!state.initialized || backBuffer == nullptr) {
        return -1;
    }
    const backend::WindowSettings& window = state.settings.window;
    return backend::present(backBuffer->pixels(), window.clientWidth, window.clientHeight) ? 0 : -1;
}

}  // namespace kit
