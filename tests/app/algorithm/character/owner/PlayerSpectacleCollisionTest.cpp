/*
 * Tests how the player model clips a wanted move against map tiles. Each case builds a two-screen
 * map fixture, a TestModel at a position with a behaviour id, and a connector holding the screen
 * address, the screen origin and the displacement wanted under the name "hero". resolveCollision
 * replaces that displacement with the allowed one. Afterwards the ladder flag must be gone and the
 * body's probe store must be empty.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/algorithm/atomic/binary/AddressScraper.h"
#include "app/algorithm/character/owner/MapFixture.h"
#include "app/algorithm/character/owner/PlayerSpectacle.h"
#include "app/algorithm/character/owner/TestModel.h"
#include "app/algorithm/character/owner/raiseFlag.h"
#include "app/components/FrameworkConnector.h"

namespace app::algorithm::character::owner {
namespace {

using components::FrameworkConnector;
using raw::PointF;
using testsupport::MapFixture;
using testsupport::TestModel;

// Record i of the fixture carries address i + 1, so these addresses name records 0 and 1; stage()
// subtracts 1 to reach the record.
enum StageScreen : std::uint16_t {
    // Floor row y 96..111 under x 0..159; a wall x 160..175 above it; no floor under the wall.
    FLOOR_AND_WALL = 1,
    // Ladder row y 96..111 under empty tiles.
    LADDER_TOP,
};

// With 16 px tiles, the floor is row 6 of columns 0 to 9 and the wall is column 10 of rows 0 to 5.
// Row 6 of column 10 stays empty, which is the gap under the wall.
MapFixture stage() {
    MapFixture map(2);
    for (int column = 0; column < 10; ++column) {
        map.tile(FLOOR_AND_WALL - 1, column, 6, testsupport::SOLID_TILE);
    }
    for (int row = 0; row < 6; ++row) {
        map.tile(FLOOR_AND_WALL - 1, 10, row, testsupport::SOLID_TILE);
    }
    map.row(LADDER_TOP - 1, 6, testsupport::LADDER_TILE);
    return map;
}

// The position is relative to the origin: (50, 50.875) seen from origin (10, -20) is the same body
// as (40, 70.875) seen from origin 0.
struct ResolveCase {
    const char* what;
    StageScreen screen;
    PointF origin;
    PointF position;  // the body's top-left corner; its bottom row is 25 below
    int behaviorId;
    PointF wanted;
    PointF allowed;
};

// The floor's top is y 96. A bottom row at 70.875 + 25 = 95.875 may fall only 0.125. One at 71 +
// 25 = 96 may fall 0. A ladder top stops a landing but lets a climb down through.
TEST(PlayerSpectacleCollisionTest, ResolveCollisionClipsXFirstThenYWhereTheBodyEndsUp) {
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    const ResolveCase cases[] = {
        {"falling onto the floor",
         FLOOR_AND_WALL,
         {},
         {40, 70.875, 0},
         BEHAVIOR_HOVERING,
         {0, 0.25, 3},
         {0, 0.125, 3}},
        {"the same seen from another origin",
         FLOOR_AND_WALL,
         {10, -20, 0},
         {50, 50.875, 0},
         BEHAVIOR_HOVERING,
         {0, 0.25, 0},
         {0, 0.125, 0}},
        {"walking left on the floor",
         FLOOR_AND_WALL,
         {},
         {40, 71, 0},
         BEHAVIOR_RUNNING,
         {-1.5, 0.25, 0},
         {-1.5, 0, 0}},
        // Unclipped, the whole bottom row would stand over the gap under the wall and fall freely.
        {"running into the wall, the row follows the clipped x",
         FLOOR_AND_WALL,
         {},
         {135, 70.875, 0},
         BEHAVIOR_RUNNING,
         {16, 0.25, 0},
         {1, 0.125, 0}},
        {"jumping up in the air",
         FLOOR_AND_WALL,
         {},
         {40, 20, 0},
         BEHAVIOR_HOVERING,
         {0.5, -4.87109375, 0},
         {0.5, -4.87109375, 0}},
        {"standing on the ladder's top edge",
         LADDER_TOP,
         {},
         {40, 71, 0},
         BEHAVIOR_STANDING,
         {0, 0.25, 0},
         {0, 0, 0}},
        {"climbing down from the ladder's top edge",
         LADDER_TOP,
         {},
         {40, 71, 0},
         BEHAVIOR_LADDER,
         {0, 0.25, 0},
         {0, 0.25, 0}},
        {"landing on the ladder's top edge",
         LADDER_TOP,
         {},
         {40, 70, 0},
         BEHAVIOR_HOVERING,
         {0, 2, 0},
         {0, 1, 0}},
        {"a screen address without a record lets every move through",
         StageScreen(9),
         {},
         {40, 70.875, 0},
         BEHAVIOR_HOVERING,
         {0, 0.25, 0},
         {0, 0.25, 0}},
        {"a NaN move becomes no move",
         FLOOR_AND_WALL,
         {},
         {40, 20, 0},
         BEHAVIOR_HOVERING,
         {nan, nan, 0},
         {0, 0, 0}},
        {"an infinite move becomes no move",
         FLOOR_AND_WALL,
         {},
         {40, 20, 0},
         BEHAVIOR_HOVERING,
         {inf, -inf, 0},
         {0, 0, 0}},
    };
    // A fresh model, map and connector per case keeps the flags, probe points and displacements of
    // one case out of the next.
    for (const ResolveCase& c : cases) {
        TestModel model(c.position, c.behaviorId);
        model.setMapData(stage().bytes, testsupport::stageTileTable());
        FrameworkConnector connector;
        connector.screenAddress = c.screen;
        connector.screenOrigin = c.origin;
        // Only the entry under the name passed to resolveCollision is clipped and written back.
        connector.displacements[L"hero"] = c.wanted;

        model.resolveCollision(L"hero", connector);

        const PointF allowed = connector.getDisplacement(L"hero");
        EXPECT_EQ(c.allowed.x, allowed.x) << c.what;
        EXPECT_EQ(c.allowed.y, allowed.y) << c.what;
        EXPECT_EQ(c.allowed.z, allowed.z) << c.what;
        // The ladder flag is raised and taken within a single resolution, so none may be left on
        // the connector.
        EXPECT_TRUE(connector.oneShotFlags.empty()) << c.what << ": the ladder flag outlived the resolution";
        EXPECT_TRUE(model.getCollisionBody()._probePoints.empty()) << c.what << ": points left in the store";
    }
}

TEST(PlayerSpectacleCollisionTest, AModelWithoutADisplacementGetsAZeroOneAndReadsNoTile) {
    // Emptied first, because any tile read hands the map over again and would leave these bytes
    // non-empty.
    atomic::binary::AddressScraper::_mapBytes.clear();
    TestModel model({40, 71, 0}, BEHAVIOR_LADDER);
    model.setMapData(stage().bytes, testsupport::stageTileTable());
    FrameworkConnector connector;
    connector.screenAddress = FLOOR_AND_WALL;

    model.resolveCollision(L"hero", connector);

    ASSERT_EQ(1u, connector.displacements.count(L"hero"));
    const PointF allowed = connector.displacements.at(L"hero");
    EXPECT_EQ(0.0, allowed.x);
    EXPECT_EQ(0.0, allowed.y);
    EXPECT_EQ(0.0, allowed.z);
    // Every tile read first hands the map to the address index.
    EXPECT_TRUE(atomic::binary::AddressScraper::_mapBytes.empty()) << "a tile was read";
    EXPECT_TRUE(connector.oneShotFlags.empty());
    EXPECT_TRUE(model.getCollisionBody()._probePoints.empty());
}

// This drives the vertical pass directly, with its bottom probe row set up by hand. The flag is
// raised before the call, not during a full resolution.
TEST(PlayerSpectacleCollisionTest, TheLadderFlagIsTakenByTheVerticalPassWhoeverRaisedIt) {
    TestModel model({40, 71, 0}, BEHAVIOR_STANDING);
    model.setMapData(stage().bytes, testsupport::stageTileTable());
    FrameworkConnector connector;
    connector.screenAddress = LADDER_TOP;
    connector.displacements[L"hero"] = {0, 0.25, 0};
    model.setVerticalPoints(PROBE_BOTTOM, {0, 0.25, 0}, 1);

    // With the flag up, the ladder tile itself is tested rather than the row above it, so the 0.25
    // px step down goes through.
    raiseFlag(connector, PlayerSpectacle::LADDER_TOP_FLAG);
    model.resolveVertical(L"hero", connector);
    EXPECT_EQ(0.25, connector.getDisplacement(L"hero").y) << "epsilon 0 tests the ladder tile itself";
    EXPECT_FALSE(connector.takeFlag(PlayerSpectacle::LADDER_TOP_FLAG));

    // The probe row is set again for a second pass, now run without the flag, where the ladder's
    // top stops the same step.
    model.setVerticalPoints(PROBE_BOTTOM, {0, 0.25, 0}, 1);
    model.resolveVertical(L"hero", connector);
    EXPECT_EQ(0.0, connector.getDisplacement(L"hero").y) << "without the flag the ladder's top holds";
}

}  // namespace
}  // namespace app::algorithm::character::owner
