#pragma once
// The keyboard and the pad as the headless backend lets the program read them. A key or pad button that
// went down in this frame reads down until the next, even when it is up again.
#include <array>
#include <cstdint>

#include "kit/Kit.h"

namespace kit::headless {

class InputDevices {
public:
    static constexpr int KEY_COUNT = 256;
    static constexpr int PAD_BUTTONS = 16;

    void beginFrame();  // what went down in the last frame reads as it is now
    void setKey(int keyCode, bool down);
    // The key, and the modifiers held with it, read down for this frame only.
    void press(int keyCode, bool ctrl, bool alt, bool shift);
    void readKeys(std::uint8_t states[KEY_COUNT]) const;

    void connectPad(bool connected) { _padConnected = connected; }
    bool padConnected() const { return _padConnected; }
    void setPadState(const XInputState& state);
    XInputState padState() const;

private:
    std::array<std::uint8_t, KEY_COUNT> _held{};
    std::array<std::uint8_t, KEY_COUNT> _pressed{};  // went down in this frame
    bool _padConnected = false;
    XInputState _pad{};
    std::array<std::uint8_t, PAD_BUTTONS> _padPressed{};  // went down in this frame
};

}  // namespace kit::headless
