#pragma once
#include <memory>

#include "app/input/Joystick.h"
#include "app/raw/ObjectDealer.h"

namespace app::components {

// What a scene's component and all of its phases share: the scene's Joystick and its registry.
struct SharedResource {
    SharedResource();
    ~SharedResource();
    SharedResource(const SharedResource&) = delete;
    SharedResource& operator=(const SharedResource&) = delete;

    std::shared_ptr<input::Joystick> joystick;
    std::shared_ptr<raw::ObjectDealer> dealer;
};

}  // namespace app::components
