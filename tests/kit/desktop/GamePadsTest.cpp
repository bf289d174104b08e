/*
 * Tests two things. First, the conversion of a PadReading into an XInputState: the bit order of
 * the buttons, the scaling of the triggers and the sign of the sticks. Second, GamePads running on
 * SDL's game controllers. The conversion tests need no SDL. The fixture tests start the controller
 * subsystem, hand SDL's events to handleEvent through pump, and read through readFirst. A press is
 * remembered until forgetPresses is called.
 */
#include "kit/desktop/GamePads.h"

#include <gtest/gtest.h>

#include "VirtualPad.h"

namespace kit::desktop {
namespace {

// Bits 10 and 11 belong to no case, so every case also requires them to stay 0. Buttons marked -1
// match no bit, so they must leave the whole word at zero.
TEST(GamePadsTest, ButtonsFollowTheBitOrderOfTheXInputWord) {
    const struct {
        SDL_GameControllerButton button;
        int bit;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, 0},      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 2},    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 3},
        {SDL_CONTROLLER_BUTTON_START, 4},        {SDL_CONTROLLER_BUTTON_BACK, 5},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, 6},    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 7},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 8}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 9},
        {SDL_CONTROLLER_BUTTON_A, 12},           {SDL_CONTROLLER_BUTTON_B, 13},
        {SDL_CONTROLLER_BUTTON_X, 14},           {SDL_CONTROLLER_BUTTON_Y, 15},
        {SDL_CONTROLLER_BUTTON_GUIDE, -1},       {SDL_CONTROLLER_BUTTON_MISC1, -1},
        {SDL_CONTROLLER_BUTTON_TOUCHPAD, -1},
    };
    for (const auto& c : cases) {
        PadReading reading;
        // Only one button is set in each reading, so any other set bit points to a wrong mapping.
        reading.buttons[c.button] = true;
        const XInputState state = toXInputState(reading);
        for (int bit = 0; bit < 16; ++bit) {
            EXPECT_EQ(bit == c.bit ? 1 : 0, state.buttons[bit])
                << SDL_GameControllerGetStringForButton(c.button) << ", bit " << bit;
        }
    }
}

// Worked example: 16384 * 255 + 16383 = 4194303, and 4194303 / 32767 gives 128. For 64, (16320 +
// 16383) / 32767 gives 0, while 65 gives 1. Negative values clamp to 0.
TEST(GamePadsTest, TriggersScaleToBytesRoundingToTheNearest) {
    const struct {
        std::int16_t value;
        int byte;
    } cases[] = {{0, 0},       {64, 0},      {65, 1},      {128, 1}, {16383, 127},
                 {16384, 128}, {32766, 255}, {32767, 255}, {-5, 0}};
    for (const auto& c : cases) {
        PadReading reading;
        reading.axes[SDL_CONTROLLER_AXIS_TRIGGERLEFT] = c.value;
        reading.axes[SDL_CONTROLLER_AXIS_TRIGGERRIGHT] = c.value;
        const XInputState state = toXInputState(reading);
        EXPECT_EQ(c.byte, state.leftTrigger) << "from " << c.value;
        EXPECT_EQ(c.byte, state.rightTrigger) << "from " << c.value;
        // Checks the table against the formula itself, so the expected bytes cannot drift away
        // from the rounding they claim to show.
        EXPECT_EQ(c.byte, (c.value < 0 ? 0 : c.value * 255 + 16383) / 32767) << "the formula itself";
    }
}

// In SDL, up on Y is negative, so Y is negated. -32768 becomes 32767 because +32768 does not fit
// in 16 bits. X values pass through unchanged.
TEST(GamePadsTest, SticksKeepTheirValuesWithUpPositiveAsInXInput) {
    PadReading reading;
    reading.axes[SDL_CONTROLLER_AXIS_LEFTX] = -32768;
    reading.axes[SDL_CONTROLLER_AXIS_LEFTY] = -32768;  // pushed fully up
    reading.axes[SDL_CONTROLLER_AXIS_RIGHTX] = 32767;
    reading.axes[SDL_CONTROLLER_AXIS_RIGHTY] = 1000;  // a little down
    const XInputState state = toXInputState(reading);
    EXPECT_EQ(-32768, state.thumbLX);
    EXPECT_EQ(32767, state.thumbLY);
    EXPECT_EQ(32767, state.thumbRX);
    EXPECT_EQ(-1000, state.thumbRY);
}

// SDL's game controllers, started as the desktop session starts them.
class GamePadsOnSdlTest : public ::testing::Test {
protected:
    // Asserting in SetUp stops the test if the subsystem cannot start. TearDown's SDL_Quit leaves
    // the next test a fresh SDL.
    void SetUp() override { ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER)) << SDL_GetError(); }
    void TearDown() override { SDL_Quit(); }
};

// Both before and after start, readFirst returns -1 when no pad is open, including with a null
// state pointer.
TEST_F(GamePadsOnSdlTest, WithoutAPadThereIsNothingToReadAndNothingToCount) {
    GamePads pads;
    XInputState state{};
    EXPECT_EQ(0, pads.count());
    EXPECT_EQ(-1, pads.readFirst(&state));
    pads.start();  // the dummy drivers of the test run have no pad
    EXPECT_EQ(0, pads.count());
    EXPECT_EQ(-1, pads.readFirst(&state));
    EXPECT_EQ(-1, pads.readFirst(nullptr));
    pads.stop();
}

// Hands every pending SDL event to the pads, as the window's pump does.
void pump(GamePads& pads) {
    // Drains the queue until SDL_PollEvent returns 0, so one call delivers every event waiting at
    // that moment.
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        pads.handleEvent(event);
    }
}

// Pressed and released before the pads are read, the virtual pad's A button reads down until the presses
// are forgotten.
TEST_F(GamePadsOnSdlTest, AButtonPressedAndReleasedBetweenTwoReadsReadsDownOnce) {
    GamePads pads;
    pads.start();
    const int device = attachVirtualPad();
    ASSERT_GE(device, 0) << SDL_GetError();
    // The device-added event reaches the pads only through this pump, and the count of 1 is
    // checked after it.
    pump(pads);
    ASSERT_EQ(1, pads.count());
    // SDL_JoystickSetVirtualButton needs the open joystick, so the device index is turned into it
    // through its instance id.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(nullptr, joystick);

    XInputState state{};
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    // Pumping between the press and the release makes SDL queue both a down event and an up event,
    // so the release alone does not hide the press.
    SDL_PumpEvents();
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 0);
    pump(pads);
    ASSERT_EQ(0, pads.readFirst(&state));
    // Bit 12 is A in the order checked by the first test.
    EXPECT_EQ(1, state.buttons[12]) << "up again, but it went down since the last read";
    EXPECT_EQ(0, state.buttons[13]);

    // After forgetPresses, a button that is no longer held reads up.
    pads.forgetPresses();
    pump(pads);
    ASSERT_EQ(0, pads.readFirst(&state));
    EXPECT_EQ(0, state.buttons[12]);

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, 1);
    pump(pads);
    pads.forgetPresses();
    ASSERT_EQ(0, pads.readFirst(&state));
    // forgetPresses clears only the memory of past presses. A button still held reads down from
    // its current state.
    EXPECT_EQ(1, state.buttons[13]) << "a button that stays down reads down as ever";

    // Once the detach event is pumped, the pad is gone and readFirst returns -1 again.
    SDL_JoystickDetachVirtual(device);
    pump(pads);
    EXPECT_EQ(-1, pads.readFirst(&state));
    pads.stop();
}

}  // namespace
}  // namespace kit::desktop
