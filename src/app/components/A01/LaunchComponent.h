#pragma once
#include <memory>

#include "app/components/IComponent.h"
#include "app/components/IPhaseContext.h"

namespace app::components::A01 {

// The first component of the main run: checks the credits' files, then hands over to the credits.
class LaunchComponent : public IComponent, public IPhaseContext {
public:
    LaunchComponent();
    ~LaunchComponent() override;

    std::int32_t step(IComponentContext* context) override;
    bool changePhase(std::unique_ptr<IPhase>&& next) override;

private:
    std::unique_ptr<IPhase> _phase;
};

}  // namespace app::components::A01
