#include "app/components/SharedResource.h"

namespace app::components {

SharedResource::SharedResource()
    : joystick(std::make_shared<input::Joystick>()), dealer(std::make_shared<raw::ObjectDealer>()) {}

// The registry goes first, then the joystick.
SharedResource::~SharedResource() {
    dealer.reset();
    joystick.reset();
}

}  // namespace app::components
