#include "kit/headless/InputDevices.h"

namespace kit::headless {

namespace {

constexpr std::uint8_t DOWN = 0x80;

bool isKey(int keyCode) {
    return keyCode >= 0 && keyCode < InputDevices::KEY_COUNT;
}

}  // namespace

void InputDevices::setKey(int keyCode, bool down) {
    if (isKey(keyCode)) {
        _held[keyCode] = down ? DOWN : 0;
    }
}

void InputDevices::press(int keyCode, bool ctrl, bool alt, bool shift) {
    if (isKey(keyCode)) {
        _pressed[keyCode] = DOWN;
    }
    _pressed[LEFT_CTRL] |= ctrl ? DOWN : 0;
    _pressed[LEFT_ALT] |= alt ? DOWN : 0;
    _pressed[LEFT_SHIFT] |= shift ? DOWN : 0;
}

void InputDevices::readKeys(std::uint8_t states[KEY_COUNT]) const {
    for (int key = 0; key < KEY_COUNT; ++key) {
        states[key] = _held[key] | _pressed[key];
    }
}

}  // namespace kit::headless
