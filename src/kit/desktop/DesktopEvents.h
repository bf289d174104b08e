#pragma once
// The window's events, as the kit's message processing takes them: menu choices, accelerators, the
// close button and quit signals go to the kit core; keys and pads are kept for reading.
//
// - A pump that follows a pump with no present in between waits up to IDLE_WAIT_MS for input, so a loop
//   that presents nothing (a paused game) does not spin a core.
// - While a menu is open the pump holds the program, as a native menu's own message loop does inside the
//   message processing: no frame runs, and the last picture is drawn again under the menu as it changes.
//   A choice is delivered in the pump that made it, which returns once the menu has closed; the frames
//   then go on from there, none caught up.
// - Inactive means the window lost the keyboard focus or was minimised. Unless the program runs while
//   inactive, the pump then holds the program in the same way (as a desktop game kit does) until the
//   window is active again. Pads report in the background only when the program runs while inactive.
// - Either hold waits for events with a timeout, and ends at once with a close (the close button, Alt+F4,
//   a quit signal) or once the kit's window is gone.
// - Keys: a key that went down during a pump reads down until the next pump, even when it is up again,
//   so that a tap between two frames is never lost. Key states are those of the events the pump
//   handled, never newer, so that one press is not seen once through the state and again through the
//   latch.
// - Menu keys: each key press steers the menu as it arrives, however short it was. A key that opened or
//   steered the menu (its press, or an arrow's repeat) is the menu's: it reads up until it is released.
//   A key held from before that steered nothing stays the game's and reads as held once the menu closes;
//   so does a pad's button, whose presses while a menu is open are not the game's. While a menu is open
//   all keys read up (the game reads them then only after a close that it did not act on).
#include <SDL.h>

#include <array>
#include <cstdint>

#include "kit/desktop/DesktopWindow.h"
#include "kit/desktop/GamePads.h"

namespace kit::desktop {

class DesktopEvents {
public:
    static constexpr int IDLE_WAIT_MS = 4;

    DesktopEvents(DesktopWindow& window, GamePads& pads, bool runWhileInactive);
    ~DesktopEvents();
    DesktopEvents(const DesktopEvents&) = delete;
    DesktopEvents& operator=(const DesktopEvents&) = delete;

    void pump();
    int readKeyStates(std::uint8_t states[256]) const;

private:
    void waitForEvent(int timeoutMs);
    void holdWhileMenuOpenOrInactive();
    bool holding() const;
    void handleEvent(const SDL_Event& event);
    void handleKeyDown(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void deliverClose();
    void deliverMenuChoices();
    void deliverQuitSignal();  // SIGINT, SIGTERM and SIGHUP are a close

    DesktopWindow& _window;
    GamePads& _pads;
    bool _runWhileInactive;
    std::array<bool, 256> _keysWentDown{};  // by kit key code, since the pump began
    std::array<bool, 256> _menuKeys{};      // by kit key code: down, and the menu's
    bool _hasFocus = true;
    bool _minimised = false;
    bool _closeDelivered = false;
};

}  // namespace kit::desktop
