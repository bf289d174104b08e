/*
 * Maps SDL game controllers to the kit's XInput-style state. GamePads keeps up to four open
 * controllers in fixed slots, opening and closing them on device events and at start and stop. It
 * latches button presses of the pad in slot 0. readFirst polls that pad's buttons and axes through
 * SDL, converts them with toXInputState, and adds the latched presses to the result.
 */
#include "kit/desktop/GamePads.h"

#include <algorithm>

namespace kit::desktop {

namespace {

constexpr int TRIGGER_MAX = 32767;
constexpr int TRIGGER_BYTE_MAX = 255;

// The SDL button behind each bit of the XInput button word; bits 10 and 11 have none.
constexpr int BUTTON_OF_BIT[16] = {
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_INVALID,
    SDL_CONTROLLER_BUTTON_INVALID,
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
};

// Rounds to the nearest byte: 32767 gives 255, 16384 gives 128, and negative values clamp to 0.
std::uint8_t triggerByte(std::int16_t value) {
    const int v = std::clamp<int>(value, 0, TRIGGER_MAX);
    return static_cast<std::uint8_t>((v * TRIGGER_BYTE_MAX + TRIGGER_MAX / 2) / TRIGGER_MAX);
}

// The bit of the XInput button word for an SDL button; -1 for one that has none.
int bitOfButton(int button) {
    for (int bit = 0; bit < 16; ++bit) {
        if (BUTTON_OF_BIT[bit] == button && button != SDL_CONTROLLER_BUTTON_INVALID) {
            return bit;
        }
    }
    return -1;
}

// SDL's vertical axes grow downward, XInput's upward.
std::int16_t upward(std::int16_t value) {
    // Negating -32768 gives 32768, which does not fit in int16, so it clamps to 32767.
    return static_cast<std::int16_t>(std::clamp(-int{value}, -32768, 32767));
}

}  // namespace

XInputState toXInputState(const PadReading& reading) {
    XInputState state{};
    for (int bit = 0; bit < 16; ++bit) {
        const int button = BUTTON_OF_BIT[bit];
        // Bits 10 and 11 always read 0.
        state.buttons[bit] = button != SDL_CONTROLLER_BUTTON_INVALID && reading.buttons[button] ? 1 : 0;
    }
    state.leftTrigger = triggerByte(reading.axes[SDL_CONTROLLER_AXIS_TRIGGERLEFT]);
    state.rightTrigger = triggerByte(reading.axes[SDL_CONTROLLER_AXIS_TRIGGERRIGHT]);
    state.thumbLX = reading.axes[SDL_CONTROLLER_AXIS_LEFTX];
    state.thumbLY = upward(reading.axes[SDL_CONTROLLER_AXIS_LEFTY]);
    state.thumbRX = reading.axes[SDL_CONTROLLER_AXIS_RIGHTX];
    state.thumbRY = upward(reading.axes[SDL_CONTROLLER_AXIS_RIGHTY]);
    return state;
}

void GamePads::start() {
    // Device indices that are not game controllers are skipped inside open.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        open(index);
    }
}

void GamePads::stop() {
    // Each slot is nulled after closing, so calling stop twice closes nothing twice.
    for (SDL_GameController*& pad : _slots) {
        if (pad != nullptr) {
            SDL_GameControllerClose(pad);
            pad = nullptr;
        }
    }
}

bool GamePads::handleEvent(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        open(event.cdevice.which);  // also sent for the pads present at start, which are open already
        return true;
    }
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        close(event.cdevice.which);
        return true;
    }
    if (event.type == SDL_CONTROLLERBUTTONDOWN) {
        notePress(event.cbutton.which, event.cbutton.button);
        return true;
    }
    return false;
}

void GamePads::forgetPresses() {
    _pressed.fill(false);
}

// Only attached pads count; a slot whose pad SDL reports detached is skipped even while it is
// still open.
int GamePads::count() const {
    return static_cast<int>(std::count_if(_slots.begin(), _slots.end(), [](SDL_GameController* pad) {
        return pad != nullptr && SDL_GameControllerGetAttached(pad);
    }));
}

int GamePads::readFirst(XInputState* state) const {
    SDL_GameController* pad = _slots[0];
    if (state == nullptr || pad == nullptr || !SDL_GameControllerGetAttached(pad)) {
        return -1;
    }
    PadReading reading;
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
        reading.buttons[button] =
            SDL_GameControllerGetButton(pad, static_cast<SDL_GameControllerButton>(button));
    }
    for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis) {
        reading.axes[axis] = SDL_GameControllerGetAxis(pad, static_cast<SDL_GameControllerAxis>(axis));
    }
    *state = toXInputState(reading);
    // Presses latched since forgetPresses stay down here even after the button is released.
    for (int bit = 0; bit < 16; ++bit) {
        state->buttons[bit] |= _pressed[bit] ? 1 : 0;
    }
    return 0;
}

void GamePads::open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) {
        return;
    }
    // The same device is matched by instance ID, so a second added event for an open pad opens
    // nothing.
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    SDL_GameController** freeSlot = nullptr;
    for (SDL_GameController*& pad : _slots) {
        if (pad == nullptr) {
            // The first null slot is kept, so a new pad gets the lowest free slot. With all four
            // slots taken, the pad is not opened.
            freeSlot = freeSlot == nullptr ? &pad : freeSlot;
        } else if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == instance) {
            return;
        }
    }
    if (freeSlot != nullptr) {
        *freeSlot = SDL_GameControllerOpen(deviceIndex);
    }
}

void GamePads::close(SDL_JoystickID instance) {
    for (SDL_GameController*& pad : _slots) {
        if (pad != nullptr && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == instance) {
            SDL_GameControllerClose(pad);
            pad = nullptr;
            if (&pad == &_slots[0]) {
                forgetPresses();  // they were this pad's, not the next one's to take the slot
            }
            return;
        }
    }
}

// Only presses of the pad in slot 0 are latched. Buttons with no XInput bit, where bitOfButton
// gives -1, are ignored.
void GamePads::notePress(SDL_JoystickID instance, int button) {
    SDL_GameController* first = _slots[0];
    const int bit = bitOfButton(button);
    if (first != nullptr && bit >= 0 &&
        SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(first)) == instance) {
        _pressed[bit] = true;
    }
}

}  // namespace kit::desktop
