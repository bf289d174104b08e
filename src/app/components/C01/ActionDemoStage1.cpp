#include "app/components/C01/ActionDemoStage1.h"

#include <utility>

#include "app/components/C01/ini/ObjectLoader.h"
#include "app/components/ChangeRule.h"
#include "app/components/IComponentContext.h"
#include "app/components/SharedResource.h"
#include "app/components/StepResult.h"
#include "app/input/Joystick.h"
#include "app/input/KeyboardCounters.h"
#include "kit/Kit.h"

namespace app::components::C01 {

ActionDemoStage1::ActionDemoStage1()
    : _phase(nullptr), _sharedResource(std::make_shared<SharedResource>()), _paused(false) {
    _phase = std::make_unique<ini::ObjectLoader>(_sharedResource);
}

// The phase goes first; the shared resources go with the last phase that held a copy.
ActionDemoStage1::~ActionDemoStage1() {
    _phase.reset();
    _sharedResource.reset();
}

std::int32_t ActionDemoStage1::step(IComponentContext* context) {
    const std::shared_ptr<input::Joystick> joystick = _sharedResource->joystick;
    std::uint8_t states[input::KeyboardCounters::KEY_COUNT] = {};
    if (kit::readKeyStates(states) == -1) {
        return STEP_FAILED;
    }
    input::KeyboardCounters& keys = *joystick->keyboardCounters;
    keys.advance(states);
    // While paused only a frame in which Pause or backslash goes down runs.
    if (_paused && keys.heldFrames[ADVANCE_KEY] != 1 && keys.heldFrames[PAUSE_KEY] != 1) {
        return STEP_PAUSED;
    }
    if (keys.heldFrames[PAUSE_KEY] == 1) {
        _paused = !_paused;
    }
    if (_phase) {
        return _phase->step(this) ? STEP_CONTINUE : STEP_FAILED;
    }
    // Removes this component: nothing of it may be touched after the call.
    return context->changeComponent(nullptr) ? STEP_CONTINUE : STEP_FINISHED;
}

bool ActionDemoStage1::changePhase(std::unique_ptr<IPhase>&& next) {
    return applyChangeRule(_phase, std::move(next));
}

}  // namespace app::components::C01
