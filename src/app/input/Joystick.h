#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "app/input/KeyboardCounters.h"
#include "app/input/LogicalButton.h"
#include "kit/KeyCodes.h"

namespace app::input {

// The sixteen logical buttons with their frame counters, read from the first pad or, when no pad was
// present at construction, from a fixed table of keys whose counters someone else advances.
class Joystick {
public:
    // The key that stands for each logical button when there is no pad.
    static constexpr std::array<std::uint16_t, BUTTON_COUNT> KEY_TABLE = {
        kit::KEY_W,       // up
        kit::KEY_S,       // down
        kit::KEY_A,       // left
        kit::KEY_D,       // right
        kit::KEY_RETURN,  // start
        kit::KEY_SPACE,   // back
        kit::KEY_F,       // left thumb
        kit::KEY_H,       // right thumb
        kit::KEY_1,       // left shoulder
        kit::KEY_0,       // right shoulder
        kit::KEY_5,       // left trigger
        kit::KEY_7,       // right trigger
        kit::KEY_M,       // A
        kit::KEY_N,       // B
        kit::KEY_L,       // X
        kit::KEY_K,       // Y
    };

    Joystick();
    Joystick(const Joystick&) = delete;
    Joystick& operator=(const Joystick&) = delete;

    // Counts one frame; false when the input cannot be read.
    bool update();

    // Read and written directly by the scenes.
    std::unique_ptr<KeyboardCounters> keyboardCounters;
    std::array<std::int64_t, BUTTON_COUNT> heldFrames{};
    std::array<std::int64_t, BUTTON_COUNT> releasedFrames{};

private:
    bool updateFromPad();
    bool updateFromKeys();

    std::array<std::uint64_t, BUTTON_COUNT> _buttonMap{};  // pad button byte read by each logical button
    std::array<std::uint16_t, BUTTON_COUNT> _keyMap{};     // all 0 in pad mode
    bool _useJoypad = false;
};

}  // namespace app::input
