// The airborne behaviour driven frame by frame through a real hero on small drawn screens.
#include <gtest/gtest.h>

#include <vector>

#include "app/algorithm/character/owner/BehaviorId.h"
#include "app/algorithm/character/owner/HeroRig.h"

namespace app::algorithm::character::owner {
namespace {

using testsupport::FLOOR;
using testsupport::FrameRecord;
using testsupport::HeroRig;
using testsupport::JUMP;
using testsupport::LEFT;
using testsupport::NONE;
using testsupport::ON_FLOOR;
using testsupport::RIGHT;
using testsupport::ScreenRows;

constexpr double TAKE_OFF = -4.87109375;

constexpr ScreenRows OPEN_AIR = {
    "................", "................", "................", "................", "................",
    "................", "................", "................", "................", "................",
    "................", "................", "................", "................", "................",
};

double risen(const std::vector<FrameRecord>& records, int first, int last) {
    double sum = 0.0;
    for (int frame = first; frame <= last; ++frame) {
        sum += records[frame - 1].moved.y;
    }
    return -sum;
}

void expectAirborne(const std::vector<FrameRecord>& records, int first, int last, std::uint64_t spriteFrame) {
    for (int frame = first; frame <= last; ++frame) {
        EXPECT_EQ(records[frame - 1].behaviorId, BEHAVIOR_HOVERING) << "frame " << frame;
        EXPECT_EQ(records[frame - 1].spriteFrame, spriteFrame) << "frame " << frame;
        EXPECT_EQ(records[frame - 1].frameCount, 0) << "frame " << frame;
        EXPECT_EQ(records[frame - 1].animationPhase, 0) << "frame " << frame;
    }
}

TEST(HoveringBehavior, AHeldJumpRisesForTwentyFramesFallsBackAndLands) {
    HeroRig rig(FLOOR, ON_FLOOR);
    rig.frames(JUMP, 45);

    // Frame 1 takes off from the ground; frames 2 to 21 rise, gravity adding 0.25 each frame.
    for (int airborne = 1; airborne <= 20; ++airborne) {
        EXPECT_EQ(rig.history[airborne].moved.y, TAKE_OFF + 0.25 * (airborne - 1))
            << "airborne frame " << airborne;
    }
    EXPECT_EQ(risen(rig.history, 2, 21), 49.921875);
    EXPECT_EQ(rig.history[20].position.y, ON_FLOOR.y - 49.921875);
    EXPECT_EQ(rig.history[21].moved.y, 0.12890625) << "the first falling frame";
    expectAirborne(rig.history, 1, 40, 40);

    // The fall meets the floor in frame 41 and is cut to its edge; the jump button held through the
    // landing does not jump again. Then the landing images: 4 twice, 0 twice, standing in the 5th frame.
    testsupport::expectSpans(rig.history, {{41, 41, BEHAVIOR_LANDING, 4, 0.0, 4.72265625},
                                           {42, 42, BEHAVIOR_LANDING, 4, 0.0, 0.0},
                                           {43, 44, BEHAVIOR_LANDING, 0, 0.0, 0.0},
                                           {45, 45, BEHAVIOR_STANDING, 0, 0.0, 0.0}});
    EXPECT_EQ(rig.history[40].position.y, ON_FLOOR.y);
}

TEST(HoveringBehavior, AJumpReleasedInTheFirstAirborneFrameIsCutShort) {
    HeroRig rig(FLOOR, ON_FLOOR);
    rig.frame(JUMP);
    rig.frames(NONE, 14);

    const double committed[] = {TAKE_OFF, -1.0, -0.75, -0.5, -0.25, 0.0, 0.25,
                                0.5,      0.75, 1.0,   1.25, 1.5,   1.75};
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(rig.history[i + 1].moved.y, committed[i]) << "frame " << i + 2;
    }
    EXPECT_EQ(risen(rig.history, 2, 7), 7.37109375);
    expectAirborne(rig.history, 1, 14, 40);
    testsupport::expectSpans(rig.history, {{15, 15, BEHAVIOR_LANDING, 4, 0.0, 0.37109375}});
    EXPECT_EQ(rig.history[14].position.y, ON_FLOOR.y);

    // Released later: cut only while the speed just committed is still a rise faster than 2.125.
    const struct {
        int heldFrames;       // frames with the button held, the take-off included
        double releaseFrame;  // the speed committed in the frame of the release
        double afterRelease;  // and in the frame after it
    } releases[] = {{11, -2.37109375, -1.0}, {12, -2.12109375, -1.87109375}};
    for (const auto& r : releases) {
        SCOPED_TRACE(r.heldFrames);
        HeroRig later(FLOOR, ON_FLOOR);
        later.frames(JUMP, r.heldFrames);
        EXPECT_EQ(later.frame(NONE).moved.y, r.releaseFrame);
        EXPECT_EQ(later.frame(NONE).moved.y, r.afterRelease);
    }
}

TEST(HoveringBehavior, PressingJumpInTheLandingFrameJumpsAgainWhenThereIsRoom) {
    HeroRig rig(FLOOR, ON_FLOOR);
    rig.frame(JUMP);
    rig.frames(NONE, 13);
    const FrameRecord landing = rig.frame(JUMP);
    EXPECT_EQ(landing.moved.y, 0.37109375) << "the landing move itself";
    EXPECT_EQ(landing.behaviorId, BEHAVIOR_HOVERING);
    EXPECT_EQ(landing.spriteFrame, 40u);
    EXPECT_EQ(landing.verticalSpeed, TAKE_OFF);
    EXPECT_EQ(rig.frame(JUMP).moved.y, TAKE_OFF);

    // Under a ceiling that leaves no room: no jump, still airborne with the image it had, landing in the
    // next frame because the count is no longer 1.
    HeroRig blocked(testsupport::LOW_BLOCK, ON_FLOOR, BEHAVIOR_HOVERING);
    blocked.hero.scalar().spriteFrame = 40;
    const FrameRecord pressed = blocked.frame(JUMP);
    EXPECT_EQ(pressed.behaviorId, BEHAVIOR_HOVERING);
    EXPECT_EQ(pressed.spriteFrame, 40u);
    EXPECT_EQ(pressed.verticalSpeed, 0.0);
    const FrameRecord held = blocked.frame(JUMP);
    EXPECT_EQ(held.behaviorId, BEHAVIOR_LANDING);
    EXPECT_EQ(held.spriteFrame, 4u);
    EXPECT_EQ(held.verticalSpeed, 0.25);
}

TEST(HoveringBehavior, AHeadBumpStopsTheRiseAtTheCeiling) {
    constexpr ScreenRows CEILING = {
        "................", "................", "................", "................", "................",
        "................", "................", "................", "................", "################",
        "................", "................", "################", "################", "################",
    };
    HeroRig rig(CEILING, ON_FLOOR);
    rig.frames(JUMP, 4);

    EXPECT_EQ(rig.history[1].moved.y, TAKE_OFF);
    // Cut so that the top probe row rests on the ceiling's lower edge, y 160.
    EXPECT_EQ(rig.history[2].moved.y, -3.12890625);
    EXPECT_EQ(rig.history[2].position.y, 159.0);
    EXPECT_EQ(rig.history[2].verticalSpeed, 0.25) << "0 from the bump plus gravity";
    EXPECT_EQ(rig.history[3].moved.y, 0.25);
    expectAirborne(rig.history, 1, 4, 40);
}

TEST(HoveringBehavior, GravityStopsBelowTheFallLimit) {
    // From rest, with the jump button pressed and let go while falling: nothing but gravity counts.
    HeroRig fromRest(OPEN_AIR, {112.0, 100.0, 0.0}, BEHAVIOR_HOVERING);
    fromRest.followHero = true;
    for (int frame = 1; frame <= 90; ++frame) {
        const FrameRecord record = fromRest.frame(frame % 3 == 0 ? JUMP : NONE);
        EXPECT_EQ(record.moved.y, std::min(0.25 * (frame - 1), 18.75)) << "frame " << frame;
    }

    // After a jump that was never cut the speeds lie off the 0.25 grid: the last one below 19 differs.
    constexpr ScreenRows LEDGE = {
        "................", "................", "................", "................", "................",
        "................", "................", "................", "................", "................",
        "................", "................", "########........", "................", "................",
    };
    HeroRig jumped(LEDGE, {96.0, 167.0, 0.0});
    jumped.followHero = true;
    jumped.frames(JUMP | RIGHT, 21);  // steered off the ledge while rising
    jumped.frames(JUMP, 100);
    for (int frame = 2; frame <= 121; ++frame) {
        EXPECT_EQ(jumped.history[frame - 1].moved.y, std::min(TAKE_OFF + 0.25 * (frame - 2), 18.87890625))
            << "frame " << frame;
    }
    expectAirborne(jumped.history, 1, 121, 40);
}

TEST(HoveringBehavior, SteeringInTheAir) {
    HeroRig rig(FLOOR, {112.0, 40.0, 0.0}, BEHAVIOR_HOVERING);
    const struct {
        unsigned held;
        double dx;
        std::int8_t facing;
        std::uint64_t spriteFrame;
    } frames[] = {
        {LEFT | RIGHT, -1.3125, -1, 140},  // left wins
        {NONE, 0.0, -1, 140},              // straight down, the facing kept
        {RIGHT, 1.3125, 1, 40},
        {NONE, 0.0, 1, 40},
    };
    double fall = 0.0;
    for (const auto& expected : frames) {
        const FrameRecord record = rig.frame(expected.held);
        SCOPED_TRACE(record.frame);
        EXPECT_EQ(record.moved.x, expected.dx);
        EXPECT_EQ(record.moved.y, fall);
        EXPECT_EQ(record.facing, expected.facing);
        EXPECT_EQ(record.spriteFrame, expected.spriteFrame);
        fall += 0.25;
    }
}

TEST(HoveringBehavior, LandingGoesToLandingOrStraightToRunning) {
    const struct {
        unsigned held;
        std::int8_t facing;
        std::int32_t behaviorId;
        std::uint64_t spriteFrame;
        double dx;               // the air speed committed in the landing frame
        double horizontalSpeed;  // left for the next frame, which recomputes it
    } cases[] = {
        {NONE, 1, BEHAVIOR_LANDING, 4, 0.0, 0.0},
        {NONE, -1, BEHAVIOR_LANDING, 104, 0.0, 0.0},
        {RIGHT, -1, BEHAVIOR_RUNNING, 3, 1.3125, 1.375},
        {LEFT, 1, BEHAVIOR_RUNNING, 103, -1.3125, -1.375},
        {LEFT | RIGHT, 1, BEHAVIOR_RUNNING, 103, -1.3125, -1.375},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        HeroRig rig(FLOOR, ON_FLOOR, BEHAVIOR_HOVERING);
        rig.hero.scalar().facing = c.facing;
        const FrameRecord landed = rig.frame(c.held);
        EXPECT_EQ(landed.behaviorId, c.behaviorId);
        EXPECT_EQ(landed.spriteFrame, c.spriteFrame);
        EXPECT_EQ(landed.moved.x, c.dx);
        EXPECT_EQ(landed.horizontalSpeed, c.horizontalSpeed);
        EXPECT_EQ(landed.verticalSpeed, 0.25);
        if (c.behaviorId == BEHAVIOR_RUNNING) {
            EXPECT_EQ(rig.frame(c.held).moved.x, c.horizontalSpeed) << "running at once, no launch";
        }
    }
}

TEST(HoveringBehavior, AHeroWithoutVerticalSpeedLandsOnAFloorWithinASixteenthBelow) {
    const struct {
        double y;
        std::int32_t behaviorId;
    } cases[] = {{167.0, BEHAVIOR_LANDING},
                 {166.96875, BEHAVIOR_LANDING},
                 {166.9375, BEHAVIOR_HOVERING},
                 {166.875, BEHAVIOR_HOVERING}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        HeroRig rig(FLOOR, {ON_FLOOR.x, c.y, 0.0}, BEHAVIOR_HOVERING);
        EXPECT_EQ(rig.frame(NONE).behaviorId, c.behaviorId);
    }
}

}  // namespace
}  // namespace app::algorithm::character::owner
