#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "kit/Kit.h"
#include "kit/headless/Headless.h"

namespace {

// The hook sees each frame's number before the frame's script: a key scripted for frame 2 reads up
// in the hook of frame 2 and down in the hook of frame 3.
TEST(FrameHookTest, RunsAtTheStartOfEveryFrameBeforeItsScript) {
    kit::headless::reset();
    ASSERT_EQ(0, kit::initialize());
    kit::headless::keyDown(2, kit::KEY_W);
    std::vector<int> frames;
    std::vector<bool> keyDown;
    kit::headless::onFrame([&](int frame) {
        frames.push_back(frame);
        std::array<std::uint8_t, 256> states{};
        kit::readKeyStates(states.data());
        keyDown.push_back(states[kit::KEY_W] != 0);
    });
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(0, kit::processMessages());
    }
    kit::end();
    EXPECT_EQ((std::vector<int>{1, 2, 3}), frames);
    EXPECT_EQ((std::vector<bool>{false, false, true}), keyDown);
}

}  // namespace
