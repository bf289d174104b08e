#include "app/sequence/TestSequence.h"

#include "app/components/ChangeRule.h"
#include "app/components/StepResult.h"
#include "app/components/X01/JoypadTester.h"
#include "kit/Kit.h"

namespace app::sequence {

TestSequence::TestSequence() {
    _joystick = std::make_shared<input::Joystick>();
    auto tester = std::make_unique<components::X01::JoypadTester>(_joystick);
    kit::setDefaultFontSize(FONT_SIZE);
    kit::setDefaultFontThickness(FONT_THICKNESS);
    kit::setDefaultFontFace(FONT_FACE, FONT_CHARSET);
    _component = std::move(tester);
}

TestSequence::~TestSequence() {
    _component.reset();
    _joystick.reset();
}

// The key counters are advanced here as the demo stage advances its own, so that without a pad the
// tester shows the keys of the keyboard table. Only a joystick that cannot be read fails the frame: a
// key read that fails counts no frame, as a pad read that fails counts none.
std::int32_t TestSequence::step() {
    countKeys();
    if (!_joystick->update()) {
        return components::STEP_FAILED;
    }
    if (!_component) {
        return components::STEP_FINISHED;
    }
    return _component->step(this);
}

bool TestSequence::changeComponent(std::unique_ptr<components::IComponent>&& next) {
    return components::applyChangeRule(_component, std::move(next));
}

void TestSequence::countKeys() {
    std::uint8_t states[input::KeyboardCounters::KEY_COUNT] = {};
    if (kit::readKeyStates(states) == 0) {
        _joystick->keyboardCounters->advance(states);
    }
}

}  // namespace app::sequence
