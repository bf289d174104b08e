/*
 * Declares the joypad tester's run, a sequence that owns its one component and a Joystick. Each
 * frame it advances the keyboard counters and the joystick before stepping the component.
 */
#pragma once
#include <memory>

#include "app/components/IComponent.h"
#include "app/components/IComponentContext.h"
#include "app/input/Joystick.h"
#include "app/sequence/ISequencer.h"

namespace app::sequence {

// The run of the joypad tester, on a Joystick of its own.
class TestSequence : public ISequencer, public components::IComponentContext {
public:
    // The constructor sets these as the kit's default font, before the tester's first step.
    static constexpr int FONT_SIZE = 12;
    static constexpr int FONT_THICKNESS = 5;
    static constexpr wchar_t FONT_FACE[] = L"Courier New";
    static constexpr int FONT_CHARSET = -1;

    TestSequence();
    ~TestSequence() override;

    std::int32_t step() override;
    bool changeComponent(std::unique_ptr<components::IComponent>&& next) override;

private:
    void countKeys();

    std::shared_ptr<input::Joystick> _joystick;
    std::unique_ptr<components::IComponent> _component;
};

}  // namespace app::sequence
