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
        waitWhileIdle();
    }
    deliverMenuChoices();
    // One look at the display's connection a round: polling for each event would look again each time.
    SDL_PumpEvents();
    SDL_Event event;
    while (!_window.hidden() && SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        handleEvent(event);
    }
    deliverQuitSignal();
    holdWhileInactive();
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

void DesktopEvents::waitWhileIdle() {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, IDLE_WAIT_MS) != 0) {
        handleEvent(event);
    }
    _window.redrawIfDue();
}

void DesktopEvents::holdWhileInactive() {
    while (!_runWhileInactive && (!_hasFocus || _minimised) && !_closeDelivered && !_window.hidden()) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(1000 / FramePacer::DEFAULT_RATE)) != 0) {
            handleEvent(event);
        }
        if (!_minimised) {
            _window.redrawIfDue();
        }
        deliverMenuChoices();
        deliverQuitSignal();
    }
    _closeDelivered = false;
}

void DesktopEvents::handleEvent(const SDL_Event& event) {
    if (_pads.handleEvent(event)) {
        return;
    }
    switch (event.type) {
        case SDL_QUIT:  // the system asks the program to end
            deliverClose();
            return;
        case SDL_KEYDOWN:
            handleKeyDown(event);
            return;
        case SDL_KEYUP:
            _menuKeys[kitKeyCode(event.key.keysym.scancode)] = false;
            return;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event);
            break;
        default:
            break;
    }
    _window.menuEvent(event);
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
    const bool menuKey = bar != nullptr && bar->takeKey(key, repeated);
    if (repeated || code == 0) {
        return;  // no new press: a key held from before the menu opened stays the game's
    }
    (menuKey ? _menuKeys : _keysWentDown)[code] = true;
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
