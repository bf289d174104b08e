#include "app/input/Joystick.h"

#include <gtest/gtest.h>

#include <vector>

#include "kit/headless/Headless.h"

namespace app::input {
namespace {

namespace headless = kit::headless;

// One frame of the pad, and the counts of two buttons after the update.
struct PadFrame {
    int button;  // the button byte that is down, -1 for none
    std::uint8_t leftTrigger;
    bool readFails;
    bool updated;
    std::int64_t heldA, releasedA;              // BUTTON_A
    std::int64_t heldTrigger, releasedTrigger;  // BUTTON_LEFT_TRIGGER
};

class JoystickTest : public ::testing::Test {
protected:
    void SetUp() override { headless::reset(); }
    // The kit up, with a frame of messages run before each update as the frame loop does.
    static void startKit() { ASSERT_EQ(0, kit::initialize()); }
    static void nextFrame() { ASSERT_EQ(0, kit::processMessages()); }
    void TearDown() override { kit::end(); }
};

TEST_F(JoystickTest, PadModeCountsHeldAndReleasedFrames) {
    const std::vector<PadFrame> frames = {
        {-1, 0, false, true, 0, 1, 0, 1},
        {BUTTON_A, 0, false, true, 1, 0, 0, 2},
        {BUTTON_A, 1, false, true, 2, 0, 1, 0},  // a trigger at 1 counts as down
        {BUTTON_A, 1, true, false, 2, 0, 1, 0},  // a failed read changes nothing
        {BUTTON_A, 0, false, true, 3, 0, 0, 1},
        {BUTTON_LEFT_TRIGGER, 0, false, true, 0, 1, 1, 0},  // so does the button byte of bit 10
        {-1, 0, false, true, 0, 2, 0, 1},
    };
    headless::connectPad(0, true);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const int frame = static_cast<int>(i) + 1;
        kit::XInputState state{};
        if (frames[i].button >= 0) {
            state.buttons[frames[i].button] = 1;
        }
        state.leftTrigger = frames[i].leftTrigger;
        state.thumbLX = 32767;  // sticks are not buttons
        headless::setPadState(frame, state);
        if (frames[i].readFails) {
            headless::failPadRead(frame);
        }
    }
    startKit();
    Joystick joystick;
    for (std::int64_t count : joystick.heldFrames) {
        EXPECT_EQ(0, count) << "every count starts at 0";
    }

    int n = 1;
    for (const PadFrame& f : frames) {
        nextFrame();
        EXPECT_EQ(f.updated, joystick.update()) << "frame " << n;
        EXPECT_EQ(f.heldA, joystick.heldFrames[BUTTON_A]) << "held A, frame " << n;
        EXPECT_EQ(f.releasedA, joystick.releasedFrames[BUTTON_A]) << "released A, frame " << n;
        EXPECT_EQ(f.heldTrigger, joystick.heldFrames[BUTTON_LEFT_TRIGGER]) << "held trigger, frame " << n;
        EXPECT_EQ(f.releasedTrigger, joystick.releasedFrames[BUTTON_LEFT_TRIGGER])
            << "released trigger, frame " << n;
        EXPECT_EQ(0, joystick.heldFrames[BUTTON_RIGHT_TRIGGER]) << "frame " << n;
        ++n;
    }
}

TEST_F(JoystickTest, KeyboardModeTakesTheKeysHeldCountsAndCountsReleasesItself) {
    startKit();  // no pad connected
    Joystick joystick;
    KeyboardCounters& keys = *joystick.keyboardCounters;

    // Counters that nobody advances: every held count 0, every released count one per update.
    for (int update = 1; update <= 3; ++update) {
        EXPECT_TRUE(joystick.update());
        EXPECT_EQ(0, joystick.heldFrames[BUTTON_UP]);
        EXPECT_EQ(update, joystick.releasedFrames[BUTTON_Y]);
    }

    keys.heldFrames[kit::KEY_W] = 5;      // taken over unchanged
    keys.releasedFrames[kit::KEY_K] = 9;  // never read
    EXPECT_TRUE(joystick.update());
    EXPECT_EQ(5, joystick.heldFrames[BUTTON_UP]);
    EXPECT_EQ(0, joystick.releasedFrames[BUTTON_UP]);
    EXPECT_EQ(4, joystick.releasedFrames[BUTTON_Y]);

    // Each button reads the key of the table.
    for (std::size_t button = 0; button < BUTTON_COUNT; ++button) {
        keys.heldFrames[Joystick::KEY_TABLE[button]] = 100 + static_cast<std::int64_t>(button);
    }
    EXPECT_TRUE(joystick.update());
    for (std::size_t button = 0; button < BUTTON_COUNT; ++button) {
        EXPECT_EQ(100 + static_cast<std::int64_t>(button), joystick.heldFrames[button])
            << "button " << button;
    }

    // A key count of -1 stops the update at that button.
    keys.heldFrames[Joystick::KEY_TABLE[BUTTON_START]] = -1;
    keys.heldFrames[Joystick::KEY_TABLE[BUTTON_BACK]] = 0;
    EXPECT_FALSE(joystick.update());
    EXPECT_EQ(-1, joystick.heldFrames[BUTTON_START]);
    EXPECT_EQ(105, joystick.heldFrames[BUTTON_BACK]) << "the buttons after it are not updated";
}

TEST_F(JoystickTest, AJoystickWithoutAPadKeepsToTheKeyboard) {
    startKit();
    Joystick joystick;
    headless::connectPad(0, true);                          // connected after construction: not used
    joystick.keyboardCounters->heldFrames[kit::KEY_M] = 2;  // M stands for A
    EXPECT_TRUE(joystick.update());
    EXPECT_EQ(2, joystick.heldFrames[BUTTON_A]);
}

}  // namespace
}  // namespace app::input
