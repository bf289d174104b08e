#pragma once
#include <memory>

#include "app/components/IComponent.h"
#include "app/components/IPhaseContext.h"
#include "app/components/SharedResource.h"

namespace app::components::F01 {

// The opening credits: loads the two glyph sheets, shows two fading credit screens, removes itself.
class OpeningScene : public IComponent, public IPhaseContext {
public:
    OpeningScene();
    ~OpeningScene() override;

    std::int32_t step(IComponentContext* context) override;
    bool changePhase(std::unique_ptr<IPhase>&& next) override;

private:
    std::unique_ptr<IPhase> _phase;
    std::shared_ptr<SharedResource> _sharedResource;
};

}  // namespace app::components::F01
