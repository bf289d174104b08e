#pragma once
// The keyboard and the pad as the headless backend lets the program read them.
#include <array>
#include <cstdint>

#include "kit/Kit.h"

namespace kit::headless {

class InputDevices {
public:
    static constexpr int KEY_COUNT = 256;
    static constexpr int LEFT_CTRL = 0x1D;
    static constexpr int LEFT_SHIFT = 0x2A;
    static constexpr int LEFT_ALT = 0x38;

    void beginFrame() { _pressed.fill(0); }  // keys pressed in the last frame are up again
    void setKey(int keyCode, bool down);
    // The key, and the modifiers held with it, read down for this frame only.
    void press(int keyCode, bool ctrl, bool alt, bool shift);
    void readKeys(std::uint8_t states[KEY_COUNT]) const;

    void connectPad(bool connected) { _padConnected = connected; }
    bool padConnected() const { return _padConnected; }
    void setPadState(const XInputState& state) { _pad = state; }
    const XInputState& padState() const { return _pad; }

private:
    std::array<std::uint8_t, KEY_COUNT> _held{};
    std::array<std::uint8_t, KEY_COUNT> _pressed{};
    bool _padConnected = false;
    XInputState _pad{};
};

}  // namespace kit::headless
