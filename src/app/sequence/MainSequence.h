#pragma once
#include <memory>

#include "app/components/IComponent.h"
#include "app/components/IComponentContext.h"
#include "app/sequence/ISequencer.h"

namespace app::sequence {

// The run of Start: the launch check, then the opening credits.
class MainSequence : public ISequencer, public components::IComponentContext {
public:
    MainSequence();
    ~MainSequence() override;

    std::int32_t step() override;
    bool changeComponent(std::unique_ptr<components::IComponent>&& next) override;

private:
    std::unique_ptr<components::IComponent> _component;
};

}  // namespace app::sequence
