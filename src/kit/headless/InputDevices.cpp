/*
 * Keeps each key and pad button as two layers, held and went-down-this-frame, and a read ORs the
 * two, so a press released before the next beginFrame still reads down once.
 */
#include "kit/headless/InputDevices.h"

namespace kit::headless {

namespace {

constexpr std::uint8_t DOWN = 0x80;

bool isKey(int keyCode) {
    return keyCode >= 0 && keyCode < InputDevices::KEY_COUNT;
}

}  // namespace

void InputDevices::beginFrame() {
    _pressed.fill(0);
    _padPressed.fill(0);
}

void InputDevices::setKey(int keyCode, bool down) {
    if (isKey(keyCode)) {
        // Only an up-to-down change marks the key pressed; a second key down while it is held
        // marks nothing, and a key up never clears the mark.
        _pressed[keyCode] |= down && _held[keyCode] == 0 ? DOWN : 0;
        _held[keyCode] = down ? DOWN : 0;
    }
}

void InputDevices::press(int keyCode, bool ctrl, bool alt, bool shift) {
    if (isKey(keyCode)) {
        // Leaves _held alone, so the key reads down for this frame only; a code out of range still
        // lets the modifiers through.
        _pressed[keyCode] = DOWN;
    }
    _pressed[KEY_LEFT_CTRL] |= ctrl ? DOWN : 0;
    _pressed[KEY_LEFT_ALT] |= alt ? DOWN : 0;
    _pressed[KEY_LEFT_SHIFT] |= shift ? DOWN : 0;
}

void InputDevices::readKeys(std::uint8_t states[KEY_COUNT]) const {
    for (int key = 0; key < KEY_COUNT; ++key) {
        states[key] = _held[key] | _pressed[key];
    }
}

void InputDevices::setPadState(const XInputState& state) {
    for (int bit = 0; bit < PAD_BUTTONS; ++bit) {
        // Same rule as setKey: only a button going from up to down in this frame sets its mark.
        _padPressed[bit] |= state.buttons[bit] != 0 && _pad.buttons[bit] == 0 ? 1 : 0;
    }
    _pad = state;
}

XInputState InputDevices::padState() const {
    XInputState state = _pad;
    for (int bit = 0; bit < PAD_BUTTONS; ++bit) {
        state.buttons[bit] |= _padPressed[bit];
    }
    return state;
}

}  // namespace kit::headless
