/*
 * Steps the launch component's phase until the phase clears itself. After that, it replaces the
 * component with the opening scene.
 */
#include "app/components/A01/LaunchComponent.h"

#include "app/components/A01/state/ResourceFilecheckPhase.h"
#include "app/components/ChangeRule.h"
#include "app/components/F01/OpeningScene.h"
#include "app/components/IComponentContext.h"
#include "app/components/StepResult.h"

namespace app::components::A01 {

LaunchComponent::LaunchComponent() : _phase(std::make_unique<state::ResourceFilecheckPhase>()) {}

LaunchComponent::~LaunchComponent() {
    _phase.reset();
}

std::int32_t LaunchComponent::step(IComponentContext* context) {
    if (_phase) {
        // A phase returning false fails the whole step; ResourceFilecheckPhase does so when a
        // glyph sheet is missing.
        return _phase->step(this) ? STEP_CONTINUE : STEP_FAILED;
    }
    // The change deletes this component; only its result is used afterwards.
    return context->changeComponent(std::make_unique<F01::OpeningScene>()) ? STEP_CONTINUE : STEP_FINISHED;
}

// The phase swap goes through applyChangeRule, and its result is returned to the phase.
bool LaunchComponent::changePhase(std::unique_ptr<IPhase>&& next) {
    return applyChangeRule(_phase, std::move(next));
}

}  // namespace app::components::A01
