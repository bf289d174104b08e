#include "app/sequence/DevelopSequence.h"

#include <utility>

#include "app/components/C01/ActionDemoStage1.h"
#include "app/components/ChangeRule.h"
#include "app/components/StepResult.h"

namespace app::sequence {

DevelopSequence::DevelopSequence() : _component(std::make_unique<components::C01::ActionDemoStage1>()) {}

DevelopSequence::~DevelopSequence() {
    _component.reset();
}

std::int32_t DevelopSequence::step() {
    if (!_component) {
        return components::STEP_FINISHED;
    }
    return _component->step(this);
}

bool DevelopSequence::changeComponent(std::unique_ptr<components::IComponent>&& next) {
    return components::applyChangeRule(_component, std::move(next));
}

}  // namespace app::sequence
