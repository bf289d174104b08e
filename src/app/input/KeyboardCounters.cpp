/*
 * Advances every key's counters by one frame: a down key zeroes its released count and adds one to
 * held, an up key does the reverse, so after each call one of the two counts is 0.
 */
#include "app/input/KeyboardCounters.h"

namespace app::input {

void KeyboardCounters::advance(const std::uint8_t states[KEY_COUNT]) {
    for (std::size_t k = 0; k < KEY_COUNT; ++k) {
        if (states[k] != 0) {
            if (releasedFrames[k] > 0) {
                releasedFrames[k] = 0;
            }
            heldFrames[k] += 1;
        } else {
            if (heldFrames[k] > 0) {
                heldFrames[k] = 0;
            }
            releasedFrames[k] += 1;
        }
    }
}

}  // namespace app::input
