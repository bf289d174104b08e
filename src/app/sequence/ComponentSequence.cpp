/*
 * Holds the current component and runs it one step per call. The component receives this sequence,
 * so it can replace itself through changeComponent, which leaves the swap to applyChangeRule.
 */
#include "app/sequence/ComponentSequence.h"

#include <utility>

#include "app/components/ChangeRule.h"
#include "app/components/StepResult.h"

namespace app::sequence {

ComponentSequence::ComponentSequence(std::unique_ptr<components::IComponent> first)
    : _component(std::move(first)) {}

ComponentSequence::~ComponentSequence() {
    _component.reset();
}

std::int32_t ComponentSequence::step() {
    if (!_component) {
        // With no component, the sequence reports that it has finished.
        return components::STEP_FINISHED;
    }
    return _component->step(this);
}

bool ComponentSequence::changeComponent(std::unique_ptr<components::IComponent>&& next) {
    return components::applyChangeRule(_component, std::move(next));
}

}  // namespace app::sequence
