#include "kit/desktop/FramePacer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace kit::desktop {
namespace {

// A loop that presents as soon as it may, on a counter that only moves when the pacer lets it.
std::uint64_t runFrames(FramePacer& pacer, std::uint64_t start, int frames) {
    std::uint64_t now = start;
    for (int i = 0; i < frames; ++i) {
        now = pacer.nextDueTick(now);
    }
    return now;
}

TEST(FramePacerTest, SixHundredFramesAtSixtyHertzTakeExactlyTenSecondsWhateverTheCounterRate) {
    for (std::uint64_t ticksPerSecond : {std::uint64_t{1000000000}, std::uint64_t{1000},
                                         std::uint64_t{14318180}, std::uint64_t{3579545}, std::uint64_t{7}}) {
        FramePacer pacer(ticksPerSecond, 60);
        const std::uint64_t start = 123456789;
        // 601 presents: the first starts the run, the next 600 are paced.
        EXPECT_EQ(start + 10 * ticksPerSecond, runFrames(pacer, start, 601)) << ticksPerSecond << " ticks/s";
    }
}

TEST(FramePacerTest, EachFrameIsDueOneWholePeriodAfterTheLastOrOneTickMore) {
    FramePacer pacer(1000, 60);  // 16.67 ticks a frame: periods of 16 and 17 ticks, never drifting
    std::uint64_t previous = pacer.nextDueTick(0);
    for (int frame = 1; frame <= 120; ++frame) {
        const std::uint64_t due = pacer.nextDueTick(previous);
        EXPECT_TRUE(due - previous == 16 || due - previous == 17)
            << "frame " << frame << ": " << due - previous;
        EXPECT_EQ(frame * 1000 / 60, static_cast<int>(due)) << "frame " << frame;
        previous = due;
    }
}

TEST(FramePacerTest, ASlightlyLateFrameIsShownAtOnceAndTheNextKeepsTheSchedule) {
    FramePacer pacer(600, 60);  // 10 ticks a frame
    EXPECT_EQ(0u, pacer.nextDueTick(0));
    EXPECT_EQ(10u, pacer.nextDueTick(5));
    EXPECT_EQ(24u, pacer.nextDueTick(24));  // due at 20, asked at 24: at once
    EXPECT_EQ(30u, pacer.nextDueTick(25));  // back on the schedule of the run
}

TEST(FramePacerTest, AFrameMoreThanOnePeriodLateStartsANewRunInsteadOfHurrying) {
    FramePacer pacer(600, 60);
    pacer.nextDueTick(0);
    pacer.nextDueTick(0);                     // due at 10
    EXPECT_EQ(500u, pacer.nextDueTick(500));  // due at 20: long past, so a new run starts now
    EXPECT_EQ(510u, pacer.nextDueTick(500));
    EXPECT_EQ(520u, pacer.nextDueTick(511));
}

TEST(FramePacerTest, ARateOfZeroOrLessPacesAtSixtyHertz) {
    for (int rate : {0, -5}) {
        FramePacer pacer(600, rate);
        EXPECT_EQ(10u, pacer.ticksPerFrame()) << rate;
    }
}

}  // namespace
}  // namespace kit::desktop
