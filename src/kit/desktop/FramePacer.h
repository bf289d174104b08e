#pragma once
// When each presented frame is due, on a tick counter: frame n of a run is due at
// origin + n * ticksPerSecond / framesPerSecond, computed in whole ticks from the run's origin, so that
// rounding never adds up. A frame more than one period late starts a new run at once rather than
// hurrying to catch up (after a pause, a long message box, a stalled machine).
#include <cstdint>

namespace kit::desktop {

class FramePacer {
public:
    static constexpr int DEFAULT_RATE = 60;

    FramePacer(std::uint64_t ticksPerSecond, int framesPerSecond);

    // The tick at which the frame presented now is due (never before now); counts that frame.
    std::uint64_t nextDueTick(std::uint64_t now);
    std::uint64_t ticksPerFrame() const { return _ticksPerSecond / _framesPerSecond; }

    // Counts the frame presented now and sleeps until it is due, on SDL's performance counter (the pacer
    // being made with its frequency). The system wakes the program a few tens of microseconds late;
    // waiting that out on the counter would cost more of a core than the game's frame.
    void waitForFrame();

private:
    std::uint64_t dueTickOf(std::uint64_t frame) const;

    std::uint64_t _ticksPerSecond;
    std::uint64_t _framesPerSecond;
    bool _running = false;
    std::uint64_t _origin = 0;
    std::uint64_t _frame = 0;  // frames of the run counted so far, the origin's frame being 0
};

}  // namespace kit::desktop
