#include "kit/desktop/DesktopWindow.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "kit/core/Events.h"
#include "kit/core/Surface.h"
#include "kit/desktop/QuitSignals.h"
#include "kit/desktop/ScancodeTable.h"
#include "platform/Text.h"

namespace kit::desktop {

namespace {

// Sleep until this close to a frame's due time, then wait out the rest on the counter: the system's
// sleep may overshoot by a few tens of microseconds.
constexpr std::uint64_t SPIN_MICROSECONDS = 200;

// Set by the start-up measurement (bench/): the monotonic time of the first presented frame, in
// nanoseconds, is written to this file descriptor.
constexpr const char* FIRST_FRAME_FD_VARIABLE = "VX_FIRST_FRAME_FD";

char accessKeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<char>(key - SDLK_a + 'A');
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<char>(key);
    }
    return 0;
}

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
        std::fprintf(stderr, "vx-lattice: no display to open the window on (DISPLAY=%s)\n",
                     display != nullptr ? display : "unset");
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::open(const backend::WindowSettings& settings) {
    std::unique_ptr<DesktopWindow> window(new DesktopWindow(settings));
    if (!window->create(settings)) {
        return nullptr;
    }
    return window;
}

DesktopWindow::DesktopWindow(const backend::WindowSettings& settings)
    : _runWhileInactive(settings.runWhileInactive),
      _pacer(SDL_GetPerformanceFrequency(), settings.refreshRate) {
    startListeningForQuit();
}

DesktopWindow::~DesktopWindow() {
    stopListeningForQuit();
    _menuBar.reset();
    _pads.stop();
    if (_picture != nullptr) {
        SDL_DestroyTexture(_picture);
    }
    if (_renderer != nullptr) {
        SDL_DestroyRenderer(_renderer);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    if (_sdlStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool DesktopWindow::create(const backend::WindowSettings& settings) {
    if (settings.clientWidth <= 0 || settings.clientHeight <= 0) {
        return false;
    }
    setHints(settings);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        SDL_Log("vx-lattice: no window: %s", SDL_GetError());
        return false;
    }
    _sdlStarted = true;
    if (!onAScreen()) {
        return false;
    }
    // The bar sits above the client area: the window is that much taller.
    _menuBarHeight = settings.menu != nullptr ? MenuBar::HEIGHT : 0;
    const Uint32 flags = SDL_WINDOW_HIDDEN | (settings.resizable ? SDL_WINDOW_RESIZABLE : 0);
    _window = SDL_CreateWindow(platform::wideToUtf8(settings.title).c_str(), settings.x, settings.y,
                               settings.clientWidth, settings.clientHeight + _menuBarHeight, flags);
    if (_window == nullptr) {
        SDL_Log("vx-lattice: no window: %s", SDL_GetError());
        return false;
    }
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (_renderer == nullptr) {
        SDL_Log("vx-lattice: no renderer: %s", SDL_GetError());
        return false;
    }
    if (settings.menu != nullptr) {
        _menuBar = MenuBar::create(_window, _renderer, settings.menu);
        if (!_menuBar) {
            SDL_Log("vx-lattice: the menu bar cannot be shown");
            return false;
        }
    }
    SDL_StopTextInput();  // keys are keys here, not text
    if (!_pads.start()) {
        SDL_Log("vx-lattice: no game pads: %s", SDL_GetError());
    }
    SDL_ShowWindow(_window);
    return true;
}

bool DesktopWindow::pumpEvents() {
    _keysWentDown.fill(false);
    _pads.forgetPresses();
    if (!_presentedSincePump) {
        waitWhileIdle();
    }
    _presentedSincePump = false;
    deliverMenuChoices();
    SDL_Event event;
    while (!_hidden && SDL_PollEvent(&event)) {
        handleEvent(event);
    }
    deliverQuitSignal();
    holdWhileInactive();
    return true;
}

bool DesktopWindow::present(const core::Surface& backBuffer, int clientWidth, int clientHeight) {
    if (clientWidth <= 0 || clientHeight <= 0 || !uploadPicture(backBuffer, clientWidth, clientHeight)) {
        return false;
    }
    drawFrame();
    waitUntil(_pacer.nextDueTick(SDL_GetPerformanceCounter()));
    SDL_RenderPresent(_renderer);
    _lastDrawnTick = SDL_GetPerformanceCounter();
    _redrawWanted = false;
    _presentedSincePump = true;
    if (!_firstFramePresented) {
        _firstFramePresented = true;
        reportFirstFrame();
    }
    return true;
}

bool DesktopWindow::resizeClient(int width, int height) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    SDL_SetWindowSize(_window, width, height + menuBarHeight());
    return true;
}

bool DesktopWindow::setTitle(const std::wstring& title) {
    SDL_SetWindowTitle(_window, platform::wideToUtf8(title).c_str());
    return true;
}

void DesktopWindow::hide() {
    SDL_HideWindow(_window);
    _hidden = true;
}

int DesktopWindow::readKeyStates(std::uint8_t states[256]) {
    std::fill(states, states + 256, std::uint8_t{0});
    if (_menuBar && _menuBar->isOpen()) {
        return 0;  // the keys steer the open menu
    }
    int count = 0;
    const Uint8* down = SDL_GetKeyboardState(&count);
    for (int scancode = 0; scancode < count; ++scancode) {
        const int code = kitKeyCode(static_cast<SDL_Scancode>(scancode));
        if (down[scancode] != 0 && code != 0) {
            states[code] = 0x80;
        }
    }
    for (int code = 0; code < 256; ++code) {
        states[code] |= _keysWentDown[code] ? 0x80 : 0;
    }
    return 0;
}

bool DesktopWindow::uploadPicture(const core::Surface& backBuffer, int clientWidth, int clientHeight) {
    int textureWidth = 0;
    int textureHeight = 0;
    if (_picture != nullptr) {
        SDL_QueryTexture(_picture, nullptr, nullptr, &textureWidth, &textureHeight);
    }
    if (textureWidth != clientWidth || textureHeight != clientHeight) {
        if (_picture != nullptr) {
            SDL_DestroyTexture(_picture);
        }
        _picture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     clientWidth, clientHeight);
        if (_picture == nullptr) {
            return false;
        }
        SDL_SetTextureBlendMode(_picture, SDL_BLENDMODE_NONE);
    }
    // A back buffer smaller than the client area leaves the rest black.
    _pictureWidth = std::min(clientWidth, backBuffer.width());
    _pictureHeight = std::min(clientHeight, backBuffer.height());
    if (_pictureWidth <= 0 || _pictureHeight <= 0) {
        return true;
    }
    const SDL_Rect part{0, 0, _pictureWidth, _pictureHeight};
    return SDL_UpdateTexture(_picture, &part, backBuffer.row(0),
                             backBuffer.width() * static_cast<int>(sizeof(std::uint32_t))) == 0;
}

void DesktopWindow::drawFrame() {
    if (_menuBar) {
        _menuBar->buildFrame();
    }
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    if (_picture != nullptr && _pictureWidth > 0 && _pictureHeight > 0) {
        const SDL_Rect source{0, 0, _pictureWidth, _pictureHeight};
        const SDL_Rect target{0, menuBarHeight(), _pictureWidth, _pictureHeight};
        SDL_RenderCopy(_renderer, _picture, &source, &target);
    }
    if (_menuBar) {
        _menuBar->render();
    }
}

void DesktopWindow::waitUntil(std::uint64_t tick) const {
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    const std::uint64_t spin = frequency * SPIN_MICROSECONDS / 1000000;
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (now + spin < tick) {
        const std::uint64_t nanoseconds = (tick - spin - now) * 1000000000 / frequency;
        std::this_thread::sleep_for(std::chrono::nanoseconds(nanoseconds));
    }
    while (SDL_GetPerformanceCounter() < tick) {
        std::this_thread::yield();
    }
}

void DesktopWindow::waitWhileIdle() {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, IDLE_WAIT_MS) != 0) {
        handleEvent(event);
    }
    redrawIfDue();
}

void DesktopWindow::holdWhileInactive() {
    while (!_runWhileInactive && (!_hasFocus || _minimised) && !_closeDelivered && !_hidden) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(1000 / FramePacer::DEFAULT_RATE)) != 0) {
            handleEvent(event);
        }
        if (!_minimised) {
            redrawIfDue();
        }
        deliverMenuChoices();
        deliverQuitSignal();
    }
    _closeDelivered = false;
}

// Between presented frames the last picture is drawn again only when something may have changed it:
// input for the menu bar, an open menu, or the window system's request.
void DesktopWindow::redrawIfDue() {
    const bool wanted = _redrawWanted || (_menuBar && _menuBar->isOpen());
    if (!wanted || SDL_GetPerformanceCounter() - _lastDrawnTick < _pacer.ticksPerFrame()) {
        return;
    }
    drawFrame();
    SDL_RenderPresent(_renderer);
    _lastDrawnTick = SDL_GetPerformanceCounter();
    _redrawWanted = false;
}

void DesktopWindow::handleEvent(const SDL_Event& event) {
    _redrawWanted = true;
    if (_pads.handleEvent(event)) {
        return;
    }
    switch (event.type) {
        case SDL_QUIT:  // the system asks the program to end
            core::deliverClose();
            _closeDelivered = true;
            return;
        case SDL_KEYDOWN:
            handleKeyDown(event);
            return;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event);
            break;
        default:
            break;
    }
    if (_menuBar) {
        _menuBar->processEvent(event);
    }
}

void DesktopWindow::handleKeyDown(const SDL_Event& event) {
    const SDL_Keysym& key = event.key.keysym;
    const bool ctrl = (key.mod & KMOD_CTRL) != 0;
    const bool alt = (key.mod & KMOD_ALT) != 0;
    const bool shift = (key.mod & KMOD_SHIFT) != 0;
    const bool menuOpen = _menuBar && _menuBar->isOpen();
    const int code = kitKeyCode(key.scancode);
    if (event.key.repeat == 0 && code != 0) {
        if (!menuOpen) {
            _keysWentDown[code] = true;  // an accelerator's key too: the game reads the keyboard as it is
        }
        const core::KeyPress press = core::deliverKeyPress(code, ctrl, alt, shift, menuOpen);
        _closeDelivered = _closeDelivered || press == core::KeyPress::close;
        if (press != core::KeyPress::ignored) {
            return;  // the kit took the key: it is not also a menu key
        }
    }
    if (_menuBar) {
        if (menuOpen && key.scancode == SDL_SCANCODE_ESCAPE) {
            _menuBar->closeAll();
            return;
        }
        const char accessKey = accessKeyOf(key.sym);
        if (accessKey != 0 && !ctrl && alt && _menuBar->openByAccessKey(accessKey)) {
            return;
        }
        if (accessKey != 0 && !ctrl && !alt && menuOpen && _menuBar->chooseByAccessKey(accessKey)) {
            return;
        }
        _menuBar->processEvent(event);
    }
}

void DesktopWindow::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            core::deliverClose();
            _closeDelivered = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _hasFocus = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _hasFocus = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            _minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            _minimised = false;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            _lastDrawnTick = 0;  // draw again at the next chance
            _redrawWanted = true;
            break;
        default:
            break;
    }
}

void DesktopWindow::deliverMenuChoices() {
    if (!_menuBar) {
        return;
    }
    for (unsigned id : _menuBar->takeChosen()) {
        core::deliverMenuCommand(static_cast<int>(id));
    }
}

void DesktopWindow::deliverQuitSignal() {
    if (takeQuitSignal()) {
        core::deliverClose();
        _closeDelivered = true;
    }
}

void DesktopWindow::reportFirstFrame() const {
    const char* variable = std::getenv(FIRST_FRAME_FD_VARIABLE);
    if (variable == nullptr) {
        return;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::string line =
        std::to_string(static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec) + "\n";
    const ssize_t written = ::write(std::atoi(variable), line.data(), line.size());
    (void)written;
}

}  // namespace kit::desktop
