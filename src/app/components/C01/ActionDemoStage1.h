#pragma once
// The component of the demo stage: counts every key's frames for the stage's joystick, pauses and
// advances single frames, and runs its phase (the loader, then the stage).
#include <cstddef>
#include <cstdint>
#include <memory>

#include "app/components/IComponent.h"
#include "app/components/IPhase.h"
#include "app/components/IPhaseContext.h"
#include "kit/KeyCodes.h"

namespace app::components {
struct SharedResource;
}

namespace app::components::C01 {

class ActionDemoStage1 : public IComponent, public IPhaseContext {
public:
    static constexpr std::size_t PAUSE_KEY = kit::KEY_PAUSE;        // toggles the pause
    static constexpr std::size_t ADVANCE_KEY = kit::KEY_BACKSLASH;  // one frame while paused

    ActionDemoStage1();
    ~ActionDemoStage1() override;

    std::int32_t step(IComponentContext* context) override;
    bool changePhase(std::unique_ptr<IPhase>&& next) override;

    // For inspection: the current phase (or null), the stage's joystick and registry, the pause.
    IPhase* phase() const { return _phase.get(); }
    const std::shared_ptr<SharedResource>& sharedResource() const { return _sharedResource; }
    bool paused() const { return _paused; }

private:
    std::unique_ptr<IPhase> _phase;
    std::shared_ptr<SharedResource> _sharedResource;
    bool _paused = false;
};

}  // namespace app::components::C01
