#pragma once
#include <cstddef>

namespace app::input {

// The sixteen logical buttons, in the bit order of the XInput pad's button word.
enum LogicalButton : std::size_t {
    BUTTON_UP = 0,
    BUTTON_DOWN = 1,
    BUTTON_LEFT = 2,
    BUTTON_RIGHT = 3,
    BUTTON_START = 4,
    BUTTON_BACK = 5,
    BUTTON_LEFT_THUMB = 6,
    BUTTON_RIGHT_THUMB = 7,
    BUTTON_LEFT_SHOULDER = 8,
    BUTTON_RIGHT_SHOULDER = 9,
    BUTTON_LEFT_TRIGGER = 10,   // the left trigger at any value above 0
    BUTTON_RIGHT_TRIGGER = 11,  // the right trigger at any value above 0
    BUTTON_A = 12,
    BUTTON_B = 13,
    BUTTON_X = 14,
    BUTTON_Y = 15,
};

constexpr std::size_t BUTTON_COUNT = 16;

}  // namespace app::input
