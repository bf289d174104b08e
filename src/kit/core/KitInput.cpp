// Keys and pads, as the backend reads them. Nothing is read before the window is open: reads answer -1
// and no pad is counted.
#include "kit/Kit.h"
#include "kit/backend/Backend.h"
#include "kit/core/CoreState.h"

namespace kit {

int readKeyStates(std::uint8_t states[256]) {
    if (states == nullptr || !core::coreState().initialized) {
        return -1;
    }
    return backend::readKeyStates(states) == 0 ? 0 : -1;
}

int padCount() {
    return core::coreState().initialized ? backend::padCount() : 0;
}

// Only the first pad is reached; any other input type answers -1.
int readXInputPad(int inputType, XInputState* state) {
    if (state == nullptr || inputType != XINPUT_PAD1 || !core::coreState().initialized) {
        return -1;
    }
    return backend::readPad(state) == 0 ? 0 : -1;
}

}  // namespace kit
