#pragma once
// A sequence that runs one current component: the main run and the debug run step theirs alike.
#include <cstdint>
#include <memory>

#include "app/components/IComponent.h"
#include "app/components/IComponentContext.h"
#include "app/sequence/ISequencer.h"

namespace app::sequence {

class ComponentSequence : public ISequencer, public components::IComponentContext {
public:
    ~ComponentSequence() override;

    std::int32_t step() override;
    bool changeComponent(std::unique_ptr<components::IComponent>&& next) override;

    // The current component, or null; for inspection.
    components::IComponent* component() const { return _component.get(); }

protected:
    explicit ComponentSequence(std::unique_ptr<components::IComponent> first);

private:
    std::unique_ptr<components::IComponent> _component;  // null once the component removed itself
};

}  // namespace app::sequence
