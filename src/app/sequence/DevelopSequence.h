#pragma once
// The sequence of the debug run: the demo stage component, stepped once per frame.
#include <cstdint>
#include <memory>

#include "app/components/IComponent.h"
#include "app/components/IComponentContext.h"
#include "app/sequence/ISequencer.h"

namespace app::sequence {

class DevelopSequence : public ISequencer, public components::IComponentContext {
public:
    DevelopSequence();
    ~DevelopSequence() override;

    std::int32_t step() override;
    bool changeComponent(std::unique_ptr<components::IComponent>&& next) override;

    // The current component, or null; for inspection.
    components::IComponent* component() const { return _component.get(); }

private:
    std::unique_ptr<components::IComponent> _component;  // null once the component removed itself
};

}  // namespace app::sequence
