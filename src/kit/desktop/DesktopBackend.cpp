// The kit's backend on a desktop: the window, its events, the picture, input and message boxes.
#include <SDL.h>

#include <cstdio>

#include "kit/backend/Backend.h"
#include "kit/desktop/DesktopWindow.h"
#include "kit/desktop/DisplayLoss.h"
#include "kit/desktop/InstanceLock.h"
#include "kit/desktop/MessageBoxes.h"

namespace kit::backend {

namespace {

constexpr const char* INSTANCE_LOCK_NAME = "vx-lattice";

// Never destroyed at exit: its destructor talks to the display, which may be gone by then.
desktop::DesktopWindow* g_window = nullptr;
desktop::InstanceLock g_instanceLock;
int g_pumpDepth = 0;  // the kit may close the window from inside a pump
bool g_closeAfterPump = false;

void destroyWindow() {
    delete g_window;
    g_window = nullptr;
    g_instanceLock.release();
    SDL_Quit();
}

}  // namespace

bool openWindow(const WindowSettings& settings) {
    desktop::endIfDisplayLost();
    if (g_window) {
        return false;
    }
    if (!settings.multipleInstancesAllowed && !g_instanceLock.acquire(INSTANCE_LOCK_NAME)) {
        std::fprintf(stderr, "vx-lattice: another copy is already running\n");
        return false;
    }
    desktop::watchForDisplayLoss();
    g_window = desktop::DesktopWindow::open(settings).release();
    if (!g_window) {
        g_instanceLock.release();
        return false;
    }
    return true;
}

void closeWindow() {
    desktop::endIfDisplayLost();
    if (!g_window) {
        return;
    }
    if (g_pumpDepth > 0) {
        g_window->hide();
        g_closeAfterPump = true;
        return;
    }
    destroyWindow();
}

bool pumpEvents() {
    desktop::endIfDisplayLost();
    if (!g_window) {
        return false;
    }
    ++g_pumpDepth;
    const bool pumped = g_window->pumpEvents();
    --g_pumpDepth;
    if (g_closeAfterPump && g_pumpDepth == 0) {
        g_closeAfterPump = false;
        destroyWindow();
    }
    return pumped;
}

bool present(const core::Surface& backBuffer, int clientWidth, int clientHeight) {
    desktop::endIfDisplayLost();
    return g_window && !g_closeAfterPump && g_window->present(backBuffer, clientWidth, clientHeight);
}

bool resizeClient(int width, int height) {
    desktop::endIfDisplayLost();
    return g_window && g_window->resizeClient(width, height);
}

bool setTitle(const std::wstring& title) {
    desktop::endIfDisplayLost();
    return g_window && g_window->setTitle(title);
}

int readKeyStates(std::uint8_t states[256]) {
    desktop::endIfDisplayLost();
    if (!g_window || states == nullptr) {
        return -1;
    }
    return g_window->readKeyStates(states);
}

int padCount() {
    desktop::endIfDisplayLost();
    return g_window ? g_window->padCount() : 0;
}

int readPad(XInputState* state) {
    desktop::endIfDisplayLost();
    return g_window ? g_window->readPad(state) : -1;
}

int showMessageBox(platform::WindowHandle owner, const wchar_t* text, const wchar_t* caption,
                   unsigned style) {
    desktop::endIfDisplayLost();
    SDL_Window* parent = owner != nullptr && g_window ? g_window->sdlWindow() : nullptr;
    return desktop::showMessageBox(parent, text, caption, style);
}

}  // namespace kit::backend
