/*
 * Draws one black line per logical button every frame, 11 pixels apart from the top left, and
 * always returns continue. It never updates the joystick, so it shows the counts as they were last
 * advanced elsewhere.
 */
#include "app/components/X01/JoypadTester.h"

#include <string>

#include "app/components/StepResult.h"
#include "kit/Kit.h"

namespace app::components::X01 {

JoypadTester::JoypadTester(std::shared_ptr<input::Joystick> joystick) : _joystick(std::move(joystick)) {}

std::int32_t JoypadTester::step(IComponentContext*) {
    for (std::size_t i = 0; i < input::BUTTON_COUNT; ++i) {
        const kit::Colour black = kit::colourOf(0, 0, 0);
        const std::wstring line =
            L"Keys[" + std::to_wstring(i) + L"] : " + std::to_wstring(_joystick->heldFrames[i]);
        kit::drawString(0, LINE_HEIGHT * static_cast<int>(i), line.c_str(), black, 0);
    }
    return STEP_CONTINUE;
}

}  // namespace app::components::X01
