#pragma once
#include <memory>

#include "app/components/IComponent.h"

namespace app::components {

// The owner of the current component. Only the current component calls changeComponent, from inside
// its own step; the call deletes the caller (ChangeRule.h), so the caller returns at once afterwards.
class IComponentContext {
public:
    // Replaces the current component by `next` (null removes it). True when `next` is held now.
    // When the context holds no component, `next` is left with the caller, untouched.
    virtual bool changeComponent(std::unique_ptr<IComponent>&& next) = 0;
    virtual ~IComponentContext() {}
};

}  // namespace app::components
