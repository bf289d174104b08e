#pragma once
#include <memory>

#include "app/components/IPhase.h"

namespace app::components {

// The owner of the current phase. Only the current phase calls changePhase, from inside its own step;
// the call deletes the caller (ChangeRule.h), so the caller returns at once afterwards.
class IPhaseContext {
public:
    // Replaces the current phase by `next` (null removes it). True when `next` is held now.
    // When the context holds no phase, `next` is left with the caller, untouched.
    virtual bool changePhase(std::unique_ptr<IPhase>&& next) = 0;
    virtual ~IPhaseContext() {}
};

}  // namespace app::components
