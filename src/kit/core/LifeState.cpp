/*
 * Hands out the single LifeState, built on the first call and shared by every caller.
 */
#include "kit/core/LifeState.h"

namespace kit::core {

LifeState& lifeState() {
    static LifeState state;
    return state;
}

}  // namespace kit::core
