#include "app/sequence/MainSequence.h"

#include "app/components/A01/LaunchComponent.h"
#include "app/components/ChangeRule.h"
#include "app/components/StepResult.h"

namespace app::sequence {

MainSequence::MainSequence() : _component(std::make_unique<components::A01::LaunchComponent>()) {}

MainSequence::~MainSequence() {
    _component.reset();
}

std::int32_t MainSequence::step() {
    if (!_component) {
        return components::STEP_FINISHED;
    }
    return _component->step(this);
}

bool MainSequence::changeComponent(std::unique_ptr<components::IComponent>&& next) {
    return components::applyChangeRule(_component, std::move(next));
}

}  // namespace app::sequence
