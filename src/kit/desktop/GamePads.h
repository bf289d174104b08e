#pragma once
// Game controllers as the kit's XInput-style pads. As with XInput, a pad keeps its slot (0 to 3) while it
// is connected, a new pad takes the lowest free slot, and the game reads slot 0: when that pad is
// unplugged, reading fails until a pad takes the slot again. Buttons are by position (A is the bottom
// face button), as XInput has them. A button of slot 0 that went down since forgetPresses() reads down
// even when it is up again, so that a press between two reads is never lost.
#include <SDL.h>

#include <array>
#include <cstdint>

#include "kit/Kit.h"

namespace kit::desktop {

// What SDL reports of one controller.
struct PadReading {
    bool buttons[SDL_CONTROLLER_BUTTON_MAX] = {};
    std::int16_t axes[SDL_CONTROLLER_AXIS_MAX] = {};
};

XInputState toXInputState(const PadReading& reading);

class GamePads {
public:
    GamePads() = default;
    GamePads(const GamePads&) = delete;
    GamePads& operator=(const GamePads&) = delete;

    // With SDL's game controllers started: opens the controllers present now (later ones arrive as
    // device events), and closes them all before SDL ends.
    void start();
    void stop();
    // True for an event it took: a pad arriving or leaving, or a button going down.
    bool handleEvent(const SDL_Event& event);
    void forgetPresses();

    static constexpr int SLOTS = 4;

    int count() const;
    int readFirst(XInputState* state) const;  // 0, or -1 when slot 0 holds no connected pad

private:
    void open(int deviceIndex);
    void close(SDL_JoystickID instance);
    void notePress(SDL_JoystickID instance, int button);

    std::array<SDL_GameController*, SLOTS> _slots{};
    std::array<bool, 16> _pressed{};  // by bit of the XInput button word, for the pad in slot 0
};

}  // namespace kit::desktop
