// The five ground behaviours driven frame by frame through a real hero on small drawn screens.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/algorithm/character/owner/BehaviorId.h"
#include "app/algorithm/character/owner/HeroRig.h"

namespace app::algorithm::character::owner {
namespace {

using testsupport::FLOOR;
using testsupport::HeroRig;
using testsupport::JUMP;
using testsupport::LEFT;
using testsupport::NONE;
using testsupport::ON_FLOOR;
using testsupport::RIGHT;
using testsupport::ScreenRows;
using testsupport::Span;

// One way of holding a direction: the buttons, the facing they give, and its sprite base.
struct Direction {
    unsigned held;
    double sign;
    std::uint64_t base;
};
const Direction DIRECTIONS[] = {{RIGHT, 1.0, 0}, {LEFT, -1.0, 100}, {LEFT | RIGHT, -1.0, 100}};

TEST(GroundBehaviors, StandingStillShowsImageZeroForNinetyFramesThenImageOneForNine) {
    for (const std::int8_t facing : {1, -1}) {
        SCOPED_TRACE(facing);
        HeroRig rig(FLOOR, ON_FLOOR);
        rig.hero.scalar().facing = facing;
        rig.frames(NONE, 198);

        const std::uint64_t base = facing == 1 ? 0 : 100;
        testsupport::expectSpans(rig.history, {{1, 90, BEHAVIOR_STANDING, base + 0, 0.0, 0.0},
                                               {91, 99, BEHAVIOR_STANDING, base + 1, 0.0, 0.0},
                                               {100, 189, BEHAVIOR_STANDING, base + 0, 0.0, 0.0},
                                               {190, 198, BEHAVIOR_STANDING, base + 1, 0.0, 0.0}});
        // Each frame pressed 0.25 px into the floor, and the floor took all of it.
        EXPECT_EQ(rig.history.back().position.x, ON_FLOOR.x);
        EXPECT_EQ(rig.history.back().position.y, ON_FLOOR.y);
        EXPECT_EQ(rig.history.back().verticalSpeed, 0.25);
    }
}

TEST(GroundBehaviors, StartingToRunLaunchesForSixFramesThenRunsTheCycleThreeFiveFourFive) {
    for (const Direction& direction : DIRECTIONS) {
        SCOPED_TRACE(direction.held);
        HeroRig rig(FLOOR, ON_FLOOR);
        rig.frames(direction.held, 41);

        const double launch = direction.sign * 0.125;
        const double run = direction.sign * 1.375;
        const std::uint64_t base = direction.base;
        testsupport::expectSpans(rig.history, {{1, 6, BEHAVIOR_LAUNCH_RUN, base + 2, launch, 0.0},
                                               {7, 7, BEHAVIOR_RUNNING, base + 3, launch, 0.0},
                                               {8, 13, BEHAVIOR_RUNNING, base + 3, run, 0.0},
                                               {14, 20, BEHAVIOR_RUNNING, base + 5, run, 0.0},
                                               {21, 27, BEHAVIOR_RUNNING, base + 4, run, 0.0},
                                               {28, 34, BEHAVIOR_RUNNING, base + 5, run, 0.0},
                                               {35, 41, BEHAVIOR_RUNNING, base + 3, run, 0.0}});
        EXPECT_EQ(rig.history.back().position.x, ON_FLOOR.x + 7 * launch + 34 * run);
        EXPECT_EQ(rig.history.back().facing, direction.sign);
    }
}

TEST(GroundBehaviors, ReleasingTheDirectionBrakesForNineFramesAndStandsInTheTenth) {
    for (const Direction& direction : DIRECTIONS) {
        SCOPED_TRACE(direction.held);
        HeroRig rig(FLOOR, ON_FLOOR);
        rig.frames(direction.held, 20);
        rig.frames(NONE, 12);

        const std::uint64_t base = direction.base;
        testsupport::expectSpans(rig.history,
                                 {{21, 21, BEHAVIOR_BRAKE_RUN, base + 2, direction.sign * 1.375, 0.0},
                                  {22, 29, BEHAVIOR_BRAKE_RUN, base + 2, direction.sign * 0.5, 0.0},
                                  {30, 30, BEHAVIOR_STANDING, base + 0, direction.sign * 0.5, 0.0},
                                  {31, 32, BEHAVIOR_STANDING, base + 0, 0.0, 0.0}});
        EXPECT_EQ(rig.history.back().facing, direction.sign) << "braking keeps the facing";
    }
}

// A direction changed in the middle of a ground animation: the last frame's state.
TEST(GroundBehaviors, ChangingDirectionMidAnimation) {
    struct Case {
        const char* name;
        std::vector<std::pair<unsigned, int>> script;  // buttons held, for how many frames
        std::int32_t behaviorId;
        std::uint64_t spriteFrame;
        double dx;
        std::int8_t facing;
        std::pair<std::int16_t, std::int16_t> counters;  // after the frame's counting
    };
    const Case cases[] = {
        // Image 5 facing right is kept as 105: the speed turns in the same frame, with no braking.
        {"opposite direction while running",
         {{RIGHT, 15}, {LEFT, 1}},
         BEHAVIOR_RUNNING,
         105,
         -1.375,
         -1,
         {3, 1}},
        {"direction while braking",
         {{RIGHT, 20}, {NONE, 3}, {RIGHT, 1}},
         BEHAVIOR_LAUNCH_RUN,
         2,
         0.5,
         1,
         {1, 0}},
        {"let go while launching", {{LEFT, 3}, {NONE, 1}}, BEHAVIOR_STANDING, 100, -0.125, -1, {0, 0}},
        {"relaunch runs after six frames",
         {{RIGHT, 20}, {NONE, 3}, {RIGHT, 7}},
         BEHAVIOR_RUNNING,
         3,
         0.125,
         1,
         {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroRig rig(FLOOR, ON_FLOOR);
        for (const auto& [held, count] : c.script) {
            rig.frames(held, count);
        }
        const testsupport::FrameRecord& last = rig.history.back();
        EXPECT_EQ(last.behaviorId, c.behaviorId);
        EXPECT_EQ(last.spriteFrame, c.spriteFrame);
        EXPECT_EQ(last.moved.x, c.dx);
        EXPECT_EQ(last.facing, c.facing);
        EXPECT_EQ(last.frameCount, c.counters.first);
        EXPECT_EQ(last.animationPhase, c.counters.second);
    }
}

// A hero that lands without a direction (frame 1) and then presses one.
TEST(GroundBehaviors, ADirectionAfterLandingLaunchesUnlessTheLandingHasMovedOn) {
    HeroRig pressedAtOnce(FLOOR, ON_FLOOR, BEHAVIOR_HOVERING);
    pressedAtOnce.frame(NONE);
    pressedAtOnce.frames(RIGHT, 7);
    testsupport::expectSpans(pressedAtOnce.history, {{1, 1, BEHAVIOR_LANDING, 4, 0.0, 0.0},
                                                     {2, 6, BEHAVIOR_LANDING, 2, 0.0, 0.0},
                                                     {7, 7, BEHAVIOR_RUNNING, 3, 0.0, 0.0},
                                                     {8, 8, BEHAVIOR_RUNNING, 3, 1.375, 0.0}});

    HeroRig pressedLater(FLOOR, ON_FLOOR, BEHAVIOR_HOVERING);
    pressedLater.frames(NONE, 2);
    pressedLater.frames(RIGHT, 2);
    testsupport::expectSpans(pressedLater.history, {{1, 2, BEHAVIOR_LANDING, 4, 0.0, 0.0},
                                                    {3, 3, BEHAVIOR_RUNNING, 3, 0.0, 0.0},
                                                    {4, 4, BEHAVIOR_RUNNING, 3, 1.375, 0.0}});
}

TEST(GroundBehaviors, AHeroOffTheWholePixelIsLiftedToTheWholePixelNearerZero) {
    const struct {
        double y;
        double lift;
        std::int32_t behaviorId;  // a lifted hero finds no floor within its upward press
    } cases[] = {{167.0, 0.0, BEHAVIOR_STANDING},
                 {166.5, -0.5, BEHAVIOR_HOVERING},
                 {166.75, -0.75, BEHAVIOR_HOVERING},
                 {166.25, -0.25, BEHAVIOR_HOVERING}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        HeroRig rig(FLOOR, {ON_FLOOR.x, c.y, 0.0});
        const testsupport::FrameRecord frame = rig.frame(NONE);
        EXPECT_EQ(frame.moved.y, c.lift);
        EXPECT_EQ(frame.position.y, 166.0 + (c.y == 167.0 ? 1.0 : 0.0));
        EXPECT_EQ(frame.behaviorId, c.behaviorId);
    }
}

TEST(GroundBehaviors, RunningOffALedgeFallsFromRest) {
    constexpr ScreenRows LEDGE = {
        "................", "................", "................", "................", "................",
        "................", "................", "................", "................", "................",
        "................", "................", "########........", "########........", "########........",
    };
    HeroRig rig(LEDGE, ON_FLOOR);
    rig.frames(RIGHT, 14);

    // The commit places the bottom row where the horizontal move takes the body, the floor test where the
    // body stands: in frame 12 the commit finds no floor and sinks 0.25 px while the test still finds one.
    // In frame 13 the lift back to the whole pixel meets no floor either, and the hero falls from rest.
    testsupport::expectSpans(rig.history, {{8, 11, BEHAVIOR_RUNNING, 3, 1.375, 0.0},
                                           {12, 12, BEHAVIOR_RUNNING, 3, 1.375, 0.25},
                                           {13, 13, BEHAVIOR_HOVERING, 40, 1.375, -0.25},
                                           {14, 14, BEHAVIOR_HOVERING, 40, 1.3125, 0.25}});
    EXPECT_EQ(rig.history[12].verticalSpeed, 0.25);
    EXPECT_EQ(rig.history[12].frameCount, 0) << "the air holds the counters at 0";

    // Standing still over the edge: the first press meets no floor and is committed in full.
    HeroRig over(LEDGE, {119.0, 167.0, 0.0});
    testsupport::expectSpans({over.frame(NONE)}, {{1, 1, BEHAVIOR_HOVERING, 40, 0.0, 0.25}});
    EXPECT_EQ(over.history.back().verticalSpeed, 0.25);
}

TEST(GroundBehaviors, JumpNeedsRoomAboveAndAFreshPress) {
    HeroRig rig(testsupport::LOW_BLOCK, ON_FLOOR);
    const testsupport::FrameRecord blocked = rig.frame(JUMP);
    EXPECT_EQ(blocked.behaviorId, BEHAVIOR_STANDING);
    EXPECT_EQ(blocked.spriteFrame, 0u);
    EXPECT_EQ(blocked.verticalSpeed, 0.0) << "no room: the take-off speed is 0";
    EXPECT_EQ(blocked.moved.y, 0.0);

    // Held on, out from under the block: the count is past 1, so no jump ever starts.
    for (const testsupport::FrameRecord& frame : rig.frames(JUMP | RIGHT, 30)) {
        EXPECT_NE(frame.behaviorId, BEHAVIOR_HOVERING) << "frame " << frame.frame;
        EXPECT_EQ(frame.moved.y, 0.0) << "frame " << frame.frame;
        EXPECT_EQ(frame.verticalSpeed, 0.25) << "the press of the ground step is back, frame " << frame.frame;
    }
    EXPECT_GT(rig.history.back().position.x, 140.0);

    // Released and pressed again with room above: off the ground in this very frame.
    rig.frame(RIGHT);
    const testsupport::FrameRecord jumped = rig.frame(JUMP | RIGHT);
    EXPECT_EQ(jumped.behaviorId, BEHAVIOR_HOVERING);
    EXPECT_EQ(jumped.spriteFrame, 40u);
    EXPECT_EQ(jumped.verticalSpeed, -4.87109375);
    EXPECT_EQ(jumped.moved.y, 0.0) << "the take-off speed acts from the next frame on";
}

}  // namespace
}  // namespace app::algorithm::character::owner
