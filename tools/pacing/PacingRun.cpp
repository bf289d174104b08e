// Measures the desktop kit's pacing: how long a run of flips takes at the 60 Hz screen mode, and how
// much processor the loop uses meanwhile; then how much a loop that only processes messages (a paused
// game, which presents nothing) uses. Needs a display (Xvfb will do).
//   vx-pacing-run [FLIPS] [IDLE_SECONDS]     defaults: 600 flips, 2 seconds
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "kit/Kit.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int WARM_UP_FLIPS = 10;

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

bool frame(bool present) {
    if (kit::processMessages() != 0) {
        return false;
    }
    if (!present) {
        return true;
    }
    return kit::setDrawTarget(kit::BACK_BUFFER) == 0 && kit::clearDrawTarget() == 0 && kit::flip() == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int flips = argc > 1 ? std::atoi(argv[1]) : 600;
    const double idleSeconds = argc > 2 ? std::atof(argv[2]) : 2.0;
    kit::setScreenMode(1024, 960, 16, 60);
    kit::setWindowClientSize(512, 480);
    kit::setWindowTitle(L"vx-pacing-run");
    if (kit::initialize() != 0) {
        std::fprintf(stderr, "vx-pacing-run: no window (is there a display?)\n");
        return 1;
    }
    // A few flips first: the first ones also set up the window's buffers.
    bool ok = true;
    for (int i = 0; ok && i < WARM_UP_FLIPS; ++i) {
        ok = frame(true);
    }
    std::vector<double> ends;  // seconds since the start, after each flip
    const Clock::time_point start = Clock::now();
    const double startProcessor = processorSeconds();
    for (int i = 0; ok && i < flips; ++i) {
        ok = frame(true);
        ends.push_back(secondsSince(start));
    }
    const double elapsed = secondsSince(start);
    const double busy = processorSeconds() - startProcessor;
    const double expected = flips / 60.0;
    std::printf("%d flips: %.4f s (expected %.4f s, %+.3f%%), processor %.1f%% of one core\n", flips, elapsed,
                expected, (elapsed - expected) / expected * 100.0, busy / elapsed * 100.0);
    std::vector<double> intervals;
    for (std::size_t i = 1; i < ends.size(); ++i) {
        intervals.push_back((ends[i] - ends[i - 1]) * 1000.0);
    }
    std::sort(intervals.begin(), intervals.end());
    if (!intervals.empty()) {
        std::printf("frame intervals: min %.2f ms, median %.2f ms, max %.2f ms\n", intervals.front(),
                    intervals[intervals.size() / 2], intervals.back());
    }

    long pumps = 0;
    const Clock::time_point idleStart = Clock::now();
    const double idleProcessor = processorSeconds();
    while (ok && secondsSince(idleStart) < idleSeconds) {
        ok = frame(false);
        ++pumps;
    }
    const double idleElapsed = secondsSince(idleStart);
    std::printf("no flips for %.1f s: %ld message rounds, processor %.1f%% of one core\n", idleElapsed, pumps,
                (processorSeconds() - idleProcessor) / idleElapsed * 100.0);
    kit::end();
    return ok ? 0 : 1;
}
