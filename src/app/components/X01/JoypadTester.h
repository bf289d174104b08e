#pragma once
#include <memory>

#include "app/components/IComponent.h"
#include "app/input/Joystick.h"

namespace app::components::X01 {

// Lists the held counts of the sixteen logical buttons, one line each, in the default font.
class JoypadTester : public IComponent {
public:
    static constexpr int LINE_HEIGHT = 11;

    explicit JoypadTester(std::shared_ptr<input::Joystick> joystick);
    ~JoypadTester() override {}

    std::int32_t step(IComponentContext* context) override;

private:
    std::shared_ptr<input::Joystick> _joystick;
};

}  // namespace app::components::X01
