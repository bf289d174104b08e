#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "app/input/KeyboardCounters.h"
#include "app/input/LogicalButton.h"

namespace app::input {

// The sixteen logical buttons with their frame counters, read from the first pad or, when no pad was
// present at construction, from a fixed table of keys whose counters someone else advances.
class Joystick {
public:
    // The key that stands for each logical button when there is no pad.
    static constexpr std::array<std::uint16_t, BUTTON_COUNT> KEY_TABLE = {
        0x11, 0x1F, 0x1E, 0x20,  // W S A D
        0x1C, 0x39, 0x21, 0x23,  // Return Space F H
        0x02, 0x0B, 0x06, 0x08,  // 1 0 5 7 of the main row
        0x32, 0x31, 0x26, 0x25,  // M N L K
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
