#pragma once

namespace app::components {

class IPhaseContext;

// One stage of a component's work, stepped once per frame by the component that owns it.
class IPhase {
public:
    // True to go on, false for failure.
    virtual bool step(IPhaseContext* context) = 0;
    virtual ~IPhase() {}
};

}  // namespace app::components
