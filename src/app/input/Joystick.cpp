/*
 * Chooses its input source once, at construction: the pad when at least one is connected,
 * otherwise the key table. On each update, every logical button advances a held count while it is
 * down and a released count while it is up, and each count resets the other.
 */
#include "app/input/Joystick.h"

#include "kit/Kit.h"

namespace app::input {

Joystick::Joystick() {
    for (std::size_t i = 0; i < BUTTON_COUNT; ++i) {
        // This is an identity map: logical button i reads pad button byte i.
        _buttonMap[i] = i;
    }
    keyboardCounters = std::make_unique<KeyboardCounters>();
    // The pad count is checked only here, so a pad connected later is not used.
    _useJoypad = kit::padCount() != 0;
    if (!_useJoypad) {
        _keyMap = KEY_TABLE;
    }
}

bool Joystick::update() {
    return _useJoypad ? updateFromPad() : updateFromKeys();
}

bool Joystick::updateFromPad() {
    kit::XInputState state{};
    // A nonzero result means no state was read, and every counter keeps last frame's value.
    if (kit::readXInputPad(kit::XINPUT_PAD1, &state) != 0) {
        return false;
    }
    for (std::size_t i = 0; i < BUTTON_COUNT; ++i) {
        // XInput has no buttons at bits 10 and 11: the triggers stand in for them.
        const bool down = state.buttons[_buttonMap[i]] != 0 ||
                          (i == BUTTON_LEFT_TRIGGER && state.leftTrigger != 0) ||
                          (i == BUTTON_RIGHT_TRIGGER && state.rightTrigger != 0);
        if (down) {
            heldFrames[i] += 1;
            releasedFrames[i] = 0;
        } else {
            heldFrames[i] = 0;
            releasedFrames[i] += 1;
        }
    }
    return true;
}

// The held count is the key's own; the released count is this joystick's, advanced per update.
bool Joystick::updateFromKeys() {
    for (std::size_t i = 0; i < BUTTON_COUNT; ++i) {
        const std::size_t key = _keyMap[i];
        // A key outside the counter table marks this button -1 and stops the update, so later
        // buttons keep last frame's values.
        if (key >= KeyboardCounters::KEY_COUNT) {
            heldFrames[i] = -1;
            return false;
        }
        heldFrames[i] = keyboardCounters->heldFrames[key];
        // A held count of -1 from the key counters means the key is unreadable; buttons before
        // this one have already been updated.
        if (heldFrames[i] == -1) {
            return false;
        }
        if (heldFrames[i] != 0) {
            releasedFrames[i] = 0;
        } else {
            releasedFrames[i] += 1;
        }
    }
    return true;
}

}  // namespace app::input
