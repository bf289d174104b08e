/*
 * Feeds KeyboardCounters::advance one state byte per key each frame and checks the counts. The
 * held count climbs while the byte is 0x80 and resets to 0 on release; the released count does the
 * reverse.
 */
#include "app/input/KeyboardCounters.h"

#include <gtest/gtest.h>

#include <vector>

#include "kit/KeyCodes.h"

namespace app::input {
namespace {

// One key's states frame by frame, and its counts after each frame.
struct Frame {
    bool down;
    std::int64_t held;
    std::int64_t released;
};

TEST(KeyboardCountersTest, CountsConsecutiveFramesHeldAndReleased) {
    const std::vector<Frame> frames = {
        {true, 1, 0}, {true, 2, 0}, {false, 0, 1}, {false, 0, 2}, {false, 0, 3}, {true, 1, 0},
    };
    constexpr std::size_t KEY = kit::KEY_BACKSLASH;
    KeyboardCounters counters;
    std::uint8_t states[KeyboardCounters::KEY_COUNT] = {};
    int n = 1;
    for (const Frame& f : frames) {
        // 0x80 marks the key as down and 0 as up; every other key stays 0 throughout.
        states[KEY] = f.down ? 0x80 : 0;
        counters.advance(states);
        EXPECT_EQ(f.held, counters.heldFrames[KEY]) << "held count after frame " << n;
        EXPECT_EQ(f.released, counters.releasedFrames[KEY]) << "released count after frame " << n;
        // The next key is never pressed, so its released count equals the number of frames so far.
        EXPECT_EQ(n, counters.releasedFrames[KEY + 1]) << "a key never pressed counts every frame released";
        ++n;
    }
}

}  // namespace
}  // namespace app::input
