#include "app/components/F01/OpeningScene.h"

#include "app/components/ChangeRule.h"
#include "app/components/F01/ini/ObjectLoader.h"
#include "app/components/IComponentContext.h"
#include "app/components/StepResult.h"

namespace app::components::F01 {

// In the body: the phase is declared before the handle that it takes a copy of.
OpeningScene::OpeningScene() {
    _sharedResource = std::make_shared<SharedResource>();
    _phase = std::make_unique<ini::ObjectLoader>(_sharedResource);
}

// The phase goes first, then the shared resources with both glyph sheets.
OpeningScene::~OpeningScene() {
    _phase.reset();
    _sharedResource.reset();
}

std::int32_t OpeningScene::step(IComponentContext* context) {
    if (_phase) {
        return _phase->step(this) ? STEP_CONTINUE : STEP_FAILED;
    }
    // Removes and deletes this component; only the result is used afterwards.
    return context->changeComponent(nullptr) ? STEP_CONTINUE : STEP_FINISHED;
}

bool OpeningScene::changePhase(std::unique_ptr<IPhase>&& next) {
    return applyChangeRule(_phase, std::move(next));
}

}  // namespace app::components::F01
