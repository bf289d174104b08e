// The hero's own frame: tile refreshes, the behaviour of its state, the animation counters, the move,
// and the errors that its error traps turn into a failed frame.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

#include "app/algorithm/character/owner/BehaviorId.h"
#include "app/algorithm/character/owner/HeroRig.h"
#include "app/algorithm/character/owner/MapFixture.h"
#include "kit/headless/Headless.h"
#include "support/TestDirectory.h"
#include "terminal/ErrorTrap.h"

namespace app::algorithm::character::owner {
namespace {

using testsupport::FLOOR;
using testsupport::HeroRig;
using testsupport::LADDER_ON_FLOOR;
using testsupport::LADDER_TILE;
using testsupport::NONE;
using testsupport::ON_FLOOR;
using testsupport::ScreenRows;
using testsupport::SOLID_TILE;
using testsupport::UP;

TEST(MainPlayer, StartsAsConstructed) {
    MainPlayer hero(L"hero", BEHAVIOR_LANDING, {112.0, 0.0, 5.0});
    EXPECT_EQ(hero.getName(), L"hero");
    const raw::PointF position = *hero.getPosition();
    EXPECT_EQ(position.x, 112.0);
    EXPECT_EQ(position.y, 0.0);
    EXPECT_EQ(position.z, 5.0);
    EXPECT_EQ(hero.getAnimationCounters(), (std::pair<std::int16_t, std::int16_t>{0, 0}));
    EXPECT_EQ(hero.getFacing(), 1);
}

// Every id from 3 to 9 has a behaviour, which commits a move; other ids run none. The counters grow in
// the states 3 to 10 but 6, and are held at 0 in every other.
TEST(MainPlayer, UpdateRunsTheBehaviourOfItsStateThenCountsTheAnimation) {
    const struct {
        std::int32_t behaviorId;
        double y;
        bool runsABehaviour;
        std::int32_t behaviorIdAfter;
        std::pair<std::int16_t, std::int16_t> countersAfter;
    } cases[] = {
        {BEHAVIOR_STANDING, ON_FLOOR.y, true, BEHAVIOR_STANDING, {6, 2}},
        {BEHAVIOR_LAUNCH_RUN, ON_FLOOR.y, true, BEHAVIOR_STANDING, {0, 0}},  // no direction: stands again
        {BEHAVIOR_RUNNING, ON_FLOOR.y, true, BEHAVIOR_BRAKE_RUN, {0, 0}},    // no direction: brakes
        {BEHAVIOR_HOVERING, 40.0, true, BEHAVIOR_HOVERING, {0, 0}},          // in the air: held at 0
        {BEHAVIOR_HOVERING, ON_FLOOR.y, true, BEHAVIOR_LANDING, {6, 2}},     // landed: counting on
        {BEHAVIOR_BRAKE_RUN, ON_FLOOR.y, true, BEHAVIOR_STANDING, {0, 0}},   // braking over
        {BEHAVIOR_LANDING, ON_FLOOR.y, true, BEHAVIOR_STANDING, {0, 0}},     // landing over
        {BEHAVIOR_LADDER, ON_FLOOR.y, true, BEHAVIOR_HOVERING, {0, 0}},      // no ladder here: lets go
        {10, ON_FLOOR.y, false, 10, {6, 2}},
        {-1, ON_FLOOR.y, false, -1, {0, 0}},
        {2, ON_FLOOR.y, false, 2, {0, 0}},
        {11, ON_FLOOR.y, false, 11, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviorId);
        HeroRig rig(FLOOR, {ON_FLOOR.x, c.y, 0.0}, c.behaviorId);
        rig.hero.scalar().frameCount = 5;
        rig.hero.scalar().animationPhase = 2;
        EXPECT_TRUE(rig.hero.update(rig.connector));
        EXPECT_EQ(rig.connector.displacements.count(L"hero"), c.runsABehaviour ? 1u : 0u);
        EXPECT_EQ(rig.hero.scalar().behaviorId, c.behaviorIdAfter);
        EXPECT_EQ(rig.hero.getAnimationCounters(), c.countersAfter);
        // Both tile triples were refreshed where the body stands.
        EXPECT_EQ(rig.hero.scalar().behindBG, (std::array<std::uint8_t, 3>{0, 0, 0}));
        const std::uint8_t under = c.y == ON_FLOOR.y ? SOLID_TILE : testsupport::EMPTY_TILE;
        EXPECT_EQ(rig.hero.scalar().bottomBG, (std::array<std::uint8_t, 3>{under, under, under}));
    }
}

TEST(MainPlayer, TheFrameCountWrapsAtSixteenBits) {
    HeroRig rig(FLOOR, ON_FLOOR, 10);
    rig.hero.scalar().frameCount = 32767;
    rig.hero.scalar().animationPhase = -3;
    EXPECT_TRUE(rig.hero.update(rig.connector));
    EXPECT_EQ(rig.hero.getAnimationCounters(), (std::pair<std::int16_t, std::int16_t>{-32768, -3}));
    EXPECT_TRUE(rig.hero.update(rig.connector));
    EXPECT_EQ(rig.hero.getAnimationCounters().first, -32767);
}

TEST(MainPlayer, MoveAddsTheDisplacementLeftForIt) {
    MainPlayer hero(L"hero", BEHAVIOR_STANDING, {112.0, 40.0, 3.0});
    components::FrameworkConnector connector;
    EXPECT_TRUE(hero.move(connector)) << "no displacement: no move";
    EXPECT_EQ(hero.getPosition()->x, 112.0);
    EXPECT_EQ(hero.getPosition()->y, 40.0);
    EXPECT_TRUE(connector.displacements.empty());

    connector.displacements[L"hero"] = {1.5, -2.25, 7.0};
    connector.displacements[L"other"] = {100.0, 100.0, 0.0};
    EXPECT_TRUE(hero.move(connector));
    const raw::PointF position = *hero.getPosition();
    EXPECT_EQ(position.x, 113.5);
    EXPECT_EQ(position.y, 37.75);
    EXPECT_EQ(position.z, 3.0) << "z is carried along";
}

// An error in a tile refresh, the ground step or the ladder step is shown and logged; the frame fails
// with the counters as they were. Whatever was written before the error stays.
TEST(MainPlayer, TrappedErrorsFailTheFrameAndLeaveTheCountersAlone) {
    const struct {
        const char* name;
        ScreenRows rows;
        raw::PointF position;
        std::int32_t behaviorId;
        unsigned held;
        bool noMap;
        bool failCollision;
        bool failTopRow;
        std::wstring text;
        double horizontalSpeed;  // as left by the failed frame
        double verticalSpeed;
        std::uint64_t spriteFrame;
        bool displaced;  // whether a displacement was written before the error
    } cases[] = {
        {"tile refresh", FLOOR, ON_FLOOR, BEHAVIOR_STANDING, NONE, true, false, false,
         L"An attempt was made to access outside the range of _mapTiles. index:[0]", 9.0, 9.0, 105, false},
        {"ground step", FLOOR, ON_FLOOR, BEHAVIOR_RUNNING, testsupport::RIGHT, false, true, false,
         L"collision failed", 1.375, 0.25, 5, true},
        {"ladder step",
         LADDER_ON_FLOOR,
         {104.0, 150.0, 0.0},
         BEHAVIOR_LADDER,
         UP,
         false,
         false,
         true,
         L"top row failed",
         0.0,
         9.0,
         105,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TestDirectory directory;
        kit::headless::reset();
        HeroRig rig(c.rows, c.position, c.behaviorId);
        if (c.noMap) {
            rig.hero.setMapData({}, testsupport::stageTileTable());
        }
        rig.hero.failCollision = c.failCollision;
        rig.hero.failTopRow = c.failTopRow;
        SpectacleScalar& state = rig.hero.scalar();
        state.frameCount = 5;
        state.animationPhase = 2;
        state.horizontalSpeed = 9.0;
        state.verticalSpeed = 9.0;
        state.spriteFrame = 105;

        EXPECT_FALSE(rig.frame(c.held).updated);

        ASSERT_EQ(kit::headless::messageBoxes().size(), 1u);
        EXPECT_EQ(kit::headless::messageBoxes()[0].text, c.text);
        EXPECT_EQ(kit::headless::messageBoxes()[0].caption, L"error information");
        const std::wstring logName = terminal::systemLogFileName();
        EXPECT_EQ(directory.read(std::string(logName.begin(), logName.end())),
                  std::string(c.text.begin(), c.text.end()) + "\r\n");
        EXPECT_EQ(rig.hero.getAnimationCounters(), (std::pair<std::int16_t, std::int16_t>{5, 2}));
        EXPECT_EQ(state.behaviorId, c.behaviorId);
        EXPECT_EQ(state.horizontalSpeed, c.horizontalSpeed);
        EXPECT_EQ(state.verticalSpeed, c.verticalSpeed);
        EXPECT_EQ(state.spriteFrame, c.spriteFrame);
        EXPECT_EQ(rig.connector.displacements.count(L"hero"), c.displaced ? 1u : 0u);
    }
}

// The airborne behaviour, and a ground behaviour before its ground step (the ladder grab), run outside
// any trap: their errors reach the caller of update, and nothing is shown.
TEST(MainPlayer, ErrorsOutsideTheTrapsReachTheCaller) {
    const struct {
        const char* name;
        std::int32_t behaviorId;
        unsigned held;
    } cases[] = {{"airborne", BEHAVIOR_HOVERING, NONE},
                 {"ladder grab from the ground", BEHAVIOR_STANDING, UP}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TestDirectory directory;
        kit::headless::reset();
        HeroRig rig(LADDER_ON_FLOOR, {104.0, 167.0, 0.0}, c.behaviorId);
        rig.hero.failCollision = true;
        EXPECT_THROW(rig.frame(c.held), std::runtime_error);
        EXPECT_TRUE(kit::headless::messageBoxes().empty());
    }
}

}  // namespace
}  // namespace app::algorithm::character::owner
