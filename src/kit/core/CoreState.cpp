/*
 * Gives every caller the one CoreState, built on first call.
 */
#include "kit/core/CoreState.h"

namespace kit::core {

CoreState& coreState() {
    static CoreState state;
    return state;
}

}  // namespace kit::core
