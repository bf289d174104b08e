#pragma once
#include <cstdint>

namespace app::components {

class IComponentContext;

// One unit of a run, stepped once per frame by the sequence that owns it.
class IComponent {
public:
    // Returns a step result (StepResult.h).
    virtual std::int32_t step(IComponentContext* context) = 0;
    virtual ~IComponent() {}
};

}  // namespace app::components
