/*
 * Paces frames on a tick counter. nextDueTick counts a frame of the current run and maps it to its
 * due tick through dueTickOf, and waitForFrame sleeps until that tick.
 */
#include "kit/desktop/FramePacer.h"

#include <SDL_timer.h>

#include <chrono>
#include <thread>

namespace kit::desktop {

// A zero frequency becomes 1, so the sleep's division has a nonzero divisor. A rate of zero or
// below takes DEFAULT_RATE.
FramePacer::FramePacer(std::uint64_t ticksPerSecond, int framesPerSecond)
    : _ticksPerSecond(ticksPerSecond == 0 ? 1 : ticksPerSecond),
      _framesPerSecond(framesPerSecond > 0 ? static_cast<std::uint64_t>(framesPerSecond) : DEFAULT_RATE) {}

std::uint64_t FramePacer::nextDueTick(std::uint64_t now) {
    if (_running) {
        const std::uint64_t due = dueTickOf(_frame + 1);
        // At 1,000,000 ticks per second and 60 fps, frame 1 is due at origin+16666 and keeps the
        // run up to origin+33332; anything later restarts the run at now.
        if (now <= due + ticksPerFrame()) {
            ++_frame;
            return now > due ? now : due;
        }
    }
    _running = true;
    _origin = now;
    _frame = 0;
    return now;
}

void FramePacer::waitForFrame() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const std::uint64_t due = nextDueTick(now);
    if (now < due) {
        std::this_thread::sleep_for(std::chrono::nanoseconds((due - now) * 1000000000 / _ticksPerSecond));
    }
}

std::uint64_t FramePacer::dueTickOf(std::uint64_t frame) const {
    // Split so that frame * ticksPerSecond cannot overflow for any realistic run length.
    const std::uint64_t seconds = frame / _framesPerSecond;
    const std::uint64_t rest = frame % _framesPerSecond;
    // Frame 61: seconds 1, rest 1, so the frame is due at origin + 1000000 + 16666.
    return _origin + seconds * _ticksPerSecond + rest * _ticksPerSecond / _framesPerSecond;
}

}  // namespace kit::desktop
