#include "kit/desktop/DesktopEvents.h"

#include <algorithm>

#include "kit/core/Events.h"
#include "kit/desktop/QuitSignals.h"
#include "kit/desktop/ScancodeTable.h"

namespace kit::desktop {

DesktopEvents::DesktopEvents(DesktopWindow& window, GamePads& pads, bool runWhileInactive)
    : _window(window), _pads(pads), _runWhileInactive(runWhileInactive) {
    startListeningForQuit();
}

DesktopEvents::~DesktopEvents() {
    stopListeningForQuit();
}

void DesktopEvents::pump() {
    _keysWentDown.fill(false);
    _pads.forgetPresses();
    if (!_window.takePresented()) {
        waitForEvent(IDLE_WAIT_MS);
    }
    // One look at the display's connection a round: polling for each event would look again each time.
    SDL_PumpEvents();
    SDL_Event event;
    while (!_window.hidden() && SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        handleEvent(event);
    }
    deliverQuitSignal();
    holdWhileMenuOpenOrInactive();
    _closeDelivered = false;
}

int DesktopEvents::readKeyStates(std::uint8_t states[256]) const {
    std::fill(states, states + 256, std::uint8_t{0});
    if (_window.menuOpen()) {
        return 0;  // the keys steer the open menu
    }
    int count = 0;
    const Uint8* down = SDL_GetKeyboardState(&count);
    for (int scancode = 0; scancode < count; ++scancode) {
        const int code = kitKeyCode(scancode);
        if (down[scancode] != 0 && code != 0 && !_menuKeys[code]) {
            states[code] = 0x80;
        }
    }
    for (int code = 0; code < 256; ++code) {
        states[code] |= _keysWentDown[code] ? 0x80 : 0;
    }
    return 0;
}

// Takes the next event that comes within the time, then draws the window again if it looks other than
// it shows (not while minimised, when nothing of it shows).
void DesktopEvents::waitForEvent(int timeoutMs) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeoutMs) != 0) {
        handleEvent(event);
    }
    if (!_minimised) {
        _window.redrawIfDue();
    }
}

void DesktopEvents::holdWhileMenuOpenOrInactive() {
    while (holding()) {
        waitForEvent(static_cast<int>(1000 / FramePacer::DEFAULT_RATE));
        deliverQuitSignal();
    }
}

bool DesktopEvents::holding() const {
    if (_closeDelivered || _window.hidden() || !core::windowAlive()) {
        return false;
    }
    const bool inactive = !_hasFocus || _minimised;
    return _window.menuOpen() || (inactive && !_runWhileInactive);
}

void DesktopEvents::handleEvent(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERBUTTONDOWN && _window.menuOpen()) {
        return;  // a press made in a menu is not the game's, as a key's is not
    }
    if (_pads.handleEvent(event)) {
        return;
    }
    switch (event.type) {
        case SDL_QUIT:  // the system asks the program to end
            deliverClose();
            return;
        case SDL_KEYDOWN:
            handleKeyDown(event);
            break;
        case SDL_KEYUP:
            _menuKeys[kitKeyCode(event.key.keysym.scancode)] = false;
            return;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event);
            _window.menuEvent(event);
            break;
        default:
            _window.menuEvent(event);
            break;
    }
    deliverMenuChoices();  // in the message processing that made them, as a native menu's loop ends
}

void DesktopEvents::handleKeyDown(const SDL_Event& event) {
    const SDL_Keysym& key = event.key.keysym;
    const bool repeated = event.key.repeat != 0;
    const bool menuOpen = _window.menuOpen();
    const int code = kitKeyCode(key.scancode);
    if (!repeated && code != 0) {
        const bool ctrl = (key.mod & KMOD_CTRL) != 0;
        const bool alt = (key.mod & KMOD_ALT) != 0;
        const bool shift = (key.mod & KMOD_SHIFT) != 0;
        const core::KeyPress press = core::deliverKeyPress(code, ctrl, alt, shift, menuOpen);
        _closeDelivered = _closeDelivered || press == core::KeyPress::close;
        if (press != core::KeyPress::ignored) {
            if (!menuOpen) {
                _keysWentDown[code] = true;  // an accelerator's key too: the game reads the keyboard as it is
            }
            return;  // the kit took the key: it is not also a menu key
        }
    }
    MenuBar* bar = _window.menuBar();
    if (bar != nullptr && bar->takeKey(key, repeated)) {
        _menuKeys[code] = code != 0;
    } else if (!repeated && code != 0) {
        _keysWentDown[code] = true;
    }
}

void DesktopEvents::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            deliverClose();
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
            _window.exposed();
            break;
        default:
            break;
    }
}

void DesktopEvents::deliverClose() {
    core::deliverClose();
    _closeDelivered = true;
}

void DesktopEvents::deliverMenuChoices() {
    if (MenuBar* bar = _window.menuBar()) {
        for (unsigned id : bar->takeChosen()) {
            core::deliverMenuCommand(static_cast<int>(id));
        }
    }
}

void DesktopEvents::deliverQuitSignal() {
    if (takeQuitSignal()) {
        deliverClose();
    }
}

}  // namespace kit::desktop
