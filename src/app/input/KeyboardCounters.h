#pragma once
#include <array>
#include <cstdint>

namespace app::input {

// Frame counters of every key, indexed by kit key code: consecutive frames held and released.
// A count of exactly 1 means the key went down (or up) in this very frame.
struct KeyboardCounters {
    static constexpr std::size_t KEY_COUNT = 256;

    std::array<std::int64_t, KEY_COUNT> heldFrames{};
    std::array<std::int64_t, KEY_COUNT> releasedFrames{};

    // Counts one frame of key states (one byte per key code, non-zero while down).
    void advance(const std::uint8_t states[KEY_COUNT]);
};

}  // namespace app::input
