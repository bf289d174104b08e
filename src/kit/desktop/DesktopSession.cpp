#include "kit/desktop/DesktopSession.h"

#include <cstdlib>
#include <cstring>

#include "kit/desktop/Diagnostics.h"

namespace kit::desktop {

namespace {

void setHints(const backend::WindowSettings& settings) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");   // no GL stack behind the software renderer
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");       // nearest neighbour, never a blur
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");               // the pacer is the clock, not the display
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");  // the close button is a window event
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");         // quit signals are taken here, boxes included
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, settings.runWhileInactive ? "1" : "0");
}

// Without a display SDL falls back to a video driver that shows nothing, and the program would run
// unseen. Such a driver is taken only when asked for by name (the tests ask for "dummy").
bool onAScreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible =
        driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (invisible && std::getenv("SDL_VIDEODRIVER") == nullptr) {
        const char* display = std::getenv("DISPLAY");
        report("no display to open the window on (DISPLAY=%s)", display != nullptr ? display : "unset");
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<DesktopSession> DesktopSession::open(const backend::WindowSettings& settings) {
    if (settings.clientWidth <= 0 || settings.clientHeight <= 0) {
        return nullptr;
    }
    std::unique_ptr<DesktopSession> session(new DesktopSession());
    if (!session->start(settings)) {
        return nullptr;
    }
    return session;
}

DesktopSession::~DesktopSession() {
    _events.reset();
    _pads.stop();
    _window.reset();
    SDL_Quit();
}

bool DesktopSession::start(const backend::WindowSettings& settings) {
    setHints(settings);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        report("no window: %s", SDL_GetError());
        return false;
    }
    if (!onAScreen()) {
        return false;
    }
    _window = DesktopWindow::open(settings);
    if (!_window) {
        return false;
    }
    SDL_StopTextInput();  // keys are keys here, not text
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        report("no game pads: %s", SDL_GetError());
    } else {
        _pads.start();
    }
    _events = std::make_unique<DesktopEvents>(*_window, _pads, settings.runWhileInactive);
    _window->show();
    return true;
}

}  // namespace kit::desktop
