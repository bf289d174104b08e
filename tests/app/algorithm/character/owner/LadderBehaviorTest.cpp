// The ladder behaviour, and the grabs that lead to it, driven frame by frame through a real hero.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/algorithm/character/owner/BehaviorId.h"
#include "app/algorithm/character/owner/HeroRig.h"

namespace app::algorithm::character::owner {
namespace {

using testsupport::DOWN;
using testsupport::FrameRecord;
using testsupport::HeroRig;
using testsupport::JUMP;
using testsupport::LADDER_ON_FLOOR;
using testsupport::NONE;
using testsupport::ScreenRows;
using testsupport::UP;

// Standing at the ladder's foot, in its column: the column alignment is 0 here.
constexpr raw::PointF AT_FOOT = {104.0, 167.0, 0.0};
// Standing on the ladder's top: the bottom probe row on its top edge.
constexpr raw::PointF ON_TOP = {104.0, 55.0, 0.0};

// The climbing image of frame n of a climb that started with both counters at 0 in frame 1: each
// image for 9 frames, the first 33 only for 8 because the grab frame counts from 0.
std::uint64_t climbingImage(int frame) {
    return frame < 9 || (frame / 9) % 2 == 0 ? 33 : 34;
}

TEST(LadderBehavior, ClimbingUpShowsThirtyThreeAndThirtyFourThenThirtyFiveThenStepsOntoTheTop) {
    HeroRig rig(LADDER_ON_FLOOR, AT_FOOT);
    rig.frames(UP, 132);

    // The grab (frame 1) commits the speeds as they stood: no move yet.
    testsupport::expectSpans(rig.history, {{1, 1, BEHAVIOR_LADDER, 33, 0.0, 0.0}});
    for (int frame = 2; frame <= 130; ++frame) {
        const std::uint64_t image =
            frame >= 121 ? 35 : climbingImage(frame);  // 35: the head above the ladder
        testsupport::expectSpans(rig.history, {{frame, frame, BEHAVIOR_LADDER, image, 0.0, -0.75}});
    }
    // In frame 131 the chest has left the ladder at ys 70.25 (its top edge T = 80): one step of -15.25
    // puts the bottom probe row on that edge, standing, facing the other way.
    EXPECT_EQ(rig.history[129].position.y, 70.25);
    testsupport::expectSpans(rig.history, {{131, 131, BEHAVIOR_STANDING, 100, 0.0, -15.25},
                                           {132, 132, BEHAVIOR_STANDING, 100, 0.0, 0.0}});
    EXPECT_EQ(rig.history[130].verticalSpeed, -15.25);
    EXPECT_EQ(rig.history[130].facing, -1);
    EXPECT_EQ(rig.history[131].position.y, ON_TOP.y) << "the ladder's top carries the hero";
}

// The step onto the top puts the bottom probe row on the top edge of the tile row that holds ys + 18:
// the ladder's top tile for any ys a climb from below reaches (70.25 to 71 here), the row above it for
// a hero placed lower in that tile.
TEST(LadderBehavior, TheStepOntoTheTopLandsOnTheRowHoldingTheChestLine) {
    const struct {
        double ys;
        double verticalSpeed;
    } cases[] = {{70.25, -15.25}, {70.875, -15.875}, {62.5, -7.5},
                 {62.0, -7.0},    {61.75, -22.75},   {56.0, -17.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ys);
        HeroRig rig(LADDER_ON_FLOOR, {AT_FOOT.x, c.ys, 0.0}, BEHAVIOR_LADDER);
        testsupport::expectSpans({rig.frame(UP)}, {{1, 1, BEHAVIOR_STANDING, 100, 0.0, c.verticalSpeed}});
        EXPECT_EQ(rig.history.back().verticalSpeed, c.verticalSpeed);
        EXPECT_EQ(rig.history.back().facing, -1);
    }

    // With down held too, the room found below replaces the speed and the image of the step with a
    // climbing step up (the head is above the ladder: 35); the state that the step set remains.
    HeroRig both(LADDER_ON_FLOOR, {AT_FOOT.x, 70.25, 0.0}, BEHAVIOR_LADDER);
    testsupport::expectSpans({both.frame(UP | DOWN)}, {{1, 1, BEHAVIOR_STANDING, 35, 0.0, -0.75}});
    EXPECT_EQ(both.history.back().facing, -1);
}

TEST(LadderBehavior, ClimbingDownFromTheTopStepsOffAtTheBottomFacingTheOtherWay) {
    HeroRig rig(LADDER_ON_FLOOR, ON_TOP);
    rig.frames(DOWN, 132);

    // The grab from above sinks the hero 15 px into the ladder at once.
    testsupport::expectSpans(rig.history, {{1, 1, BEHAVIOR_LADDER, 33, 0.0, 15.0}});
    for (int frame = 2; frame <= 130; ++frame) {
        testsupport::expectSpans(rig.history,
                                 {{frame, frame, BEHAVIOR_LADDER, climbingImage(frame), 0.0, 0.75}});
    }
    // The floor cuts frame 131 to 0.25 px; in frame 132 the 1 px test finds no room below.
    testsupport::expectSpans(rig.history, {{131, 131, BEHAVIOR_LADDER, climbingImage(131), 0.0, 0.25},
                                           {132, 132, BEHAVIOR_STANDING, 100, 0.0, 0.0}});
    EXPECT_EQ(rig.history[131].position.y, AT_FOOT.y);
    EXPECT_EQ(rig.history[131].facing, -1);
    EXPECT_EQ(rig.history[131].verticalSpeed, 0.75) << "kept from the previous frame";
    EXPECT_EQ(rig.history[131].frameCount, 1) << "the standing animation starts afresh";
}

TEST(LadderBehavior, HangingStillKeepsTheImageWhileTheCountGoesOn) {
    HeroRig rig(LADDER_ON_FLOOR, AT_FOOT);
    rig.frames(UP, 4);
    rig.frames(NONE, 16);
    testsupport::expectSpans(rig.history, {{5, 20, BEHAVIOR_LADDER, 33, 0.0, 0.0}});
    EXPECT_EQ(rig.history.back().frameCount, 20);

    // The first step after the rest switches the image at once.
    const FrameRecord step = rig.frame(UP);
    EXPECT_EQ(step.spriteFrame, 34u);
    EXPECT_EQ(step.moved.y, -0.75);

    // Up and down together climb up.
    EXPECT_EQ(rig.frame(UP | DOWN).moved.y, -0.75);
}

TEST(LadderBehavior, JumpLetsGoOnlyWithoutUpOrDown) {
    HeroRig rig(LADDER_ON_FLOOR, AT_FOOT);
    rig.frames(UP, 4);
    rig.frames(UP | JUMP, 2);  // nothing special while up or down is held
    rig.frame(DOWN | JUMP);
    const FrameRecord letGo = rig.frame(JUMP);

    testsupport::expectSpans(rig.history, {{5, 6, BEHAVIOR_LADDER, 33, 0.0, -0.75},
                                           {7, 7, BEHAVIOR_LADDER, 33, 0.0, 0.75},
                                           {8, 8, BEHAVIOR_HOVERING, 140, 0.0, 0.25}});
    EXPECT_EQ(letGo.facing, -1);
    EXPECT_EQ(letGo.verticalSpeed, 0.25);
    EXPECT_EQ(rig.frame(JUMP).moved.y, 0.25) << "falling from rest";
}

TEST(LadderBehavior, ClimbingDownPastTheLowerEndLetsGo) {
    constexpr ScreenRows HANGING = {
        "................", "................", "................", ".......H........", ".......H........",
        ".......H........", ".......H........", "................", "................", "................",
        "................", "................", "################", "################", "################",
    };
    HeroRig rig(HANGING, {104.0, 60.0, 0.0}, BEHAVIOR_LADDER);
    rig.frames(DOWN, 68);

    // Frame 68 starts at y 110.25: head, chest and foot tiles all lie below the ladder's last row.
    for (int frame = 1; frame <= 67; ++frame) {
        testsupport::expectSpans(rig.history,
                                 {{frame, frame, BEHAVIOR_LADDER, climbingImage(frame), 0.0, 0.75}});
    }
    testsupport::expectSpans(rig.history, {{68, 68, BEHAVIOR_HOVERING, 140, 0.0, 0.25}});
}

// Whether the hero lets go depends on its centre column only: head, chest and foot tile.
TEST(LadderBehavior, LettingGoNeedsAnAllEmptyCentreColumn) {
    const struct {
        char headTile;
        std::int32_t behaviorId;
        double dy;
    } cases[] = {{'H', BEHAVIOR_LADDER, 0.0},
                 {'#', BEHAVIOR_LADDER, 0.0},
                 {'?', BEHAVIOR_LADDER, 0.0},  // no attribute is not empty
                 {'.', BEHAVIOR_HOVERING, 0.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headTile);
        // A hero at (112, 139) has its head tile in row 8, its chest tile in row 9 and its foot tile in
        // row 10 of column 8; only the head tile is drawn.
        std::array<std::string, 15> drawn;
        drawn.fill("................");
        drawn[8][8] = c.headTile;
        ScreenRows rows;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            rows[row] = drawn[row];
        }
        HeroRig rig(rows, {112.0, 139.0, 0.0}, BEHAVIOR_LADDER);
        const FrameRecord frame = rig.frame(NONE);
        EXPECT_EQ(frame.behaviorId, c.behaviorId);
        EXPECT_EQ(frame.moved.y, c.dy);
    }
}

TEST(LadderBehavior, ClimbingUpUnderASolidTile) {
    constexpr ScreenRows CAPPED = {
        "................", "................", "................", "................", ".......#........",
        ".......H........", ".......H........", ".......H........", ".......H........", ".......H........",
        ".......H........", ".......H........", "################", "################", "################",
    };
    // Climbing up to it: the top probe row comes to rest on the tile's lower edge (y 80). There the
    // one-pixel test still measures -1, so the climb goes on in place, animated, with every move cut to 0.
    HeroRig climbing(CAPPED, AT_FOOT);
    climbing.frames(UP, 130);
    EXPECT_EQ(climbing.history[118].moved.y, -0.25);
    for (int frame = 120; frame <= 130; ++frame) {
        testsupport::expectSpans(climbing.history,
                                 {{frame, frame, BEHAVIOR_LADDER, climbingImage(frame), 0.0, 0.0}});
    }
    EXPECT_EQ(climbing.history.back().position.y, 79.0);

    // With the top probe row inside the tile the test measures 0: no climb, and both counters are zeroed
    // in every frame, so the image never changes.
    HeroRig wedged(CAPPED, {104.0, 78.0, 0.0}, BEHAVIOR_LADDER);
    wedged.hero.scalar().spriteFrame = 34;
    wedged.frames(UP, 20);
    testsupport::expectSpans(wedged.history, {{1, 20, BEHAVIOR_LADDER, 34, 0.0, 0.0}});
    EXPECT_EQ(wedged.history.back().frameCount, 1);
    EXPECT_EQ(wedged.history.back().verticalSpeed, 0.0);
}

// The grab does not reset the counters that the previous behaviour left.
TEST(LadderBehavior, TheFirstClimbingImageContinuesTheCountersOfTheGrab) {
    // Standing for 95 frames shows image 1 (phase 10, frameCount 5): the grab shows 34 first.
    HeroRig standing(LADDER_ON_FLOOR, AT_FOOT);
    standing.frames(NONE, 95);
    EXPECT_EQ(standing.history.back().spriteFrame, 1u);
    standing.frame(UP);
    testsupport::expectSpans(standing.history, {{96, 96, BEHAVIOR_LADDER, 34, 0.0, 0.0}});

    // In the air the counters are 0: 33. The grab moves the hero onto the column (xs 100 gives 4).
    HeroRig airborne(LADDER_ON_FLOOR, {100.0, 100.0, 0.0}, BEHAVIOR_HOVERING);
    testsupport::expectSpans({airborne.frame(UP)}, {{1, 1, BEHAVIOR_LADDER, 33, 4.0, 0.0}});
    EXPECT_EQ(airborne.history.back().position.x, AT_FOOT.x);
}

}  // namespace
}  // namespace app::algorithm::character::owner
