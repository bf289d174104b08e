/*
 * Tests the PlayerSpectacle base through TestModel. It covers the starting state and checked
 * indexing of the three-tile arrays. It also covers facing and turning, replacing map data,
 * placing probe points in columns and rows, reading a placed point only once, and the all-or-any
 * tile attribute test. Each test builds its own model, and the placing test builds one per case,
 * so points from one case never reach another.
 */
#include "app/algorithm/character/owner/PlayerSpectacle.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/algorithm/character/owner/MapFixture.h"
#include "app/algorithm/character/owner/TestModel.h"

namespace app::algorithm::character::owner {
namespace {

using raw::PointF;
using testsupport::TestModel;

// Besides the values passed in, every field starts at rest: speeds 0, facing 1, tiles 0, and no
// map, points or table.
TEST(PlayerSpectacleTest, StartsFromItsArgumentsWithEverythingElseAtRest) {
    TestModel model({112.0, 0.0, 5.0}, BEHAVIOR_LADDER);
    const SpectacleScalar& scalar = model.scalar();
    EXPECT_EQ(L"hero", model.getName());
    EXPECT_EQ(BEHAVIOR_LADDER, scalar.behaviorId);
    EXPECT_EQ(0u, model.getSpriteFrame());
    EXPECT_EQ(0.0, model.getHorizontalSpeed());
    EXPECT_EQ(0.0, model.getVerticalSpeed());
    EXPECT_EQ(1, model.getFacing());
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(0, model.getBehindBG(i));
        EXPECT_EQ(0, model.getBottomBG(i));
    }
    EXPECT_EQ(0, scalar.frameCount);
    EXPECT_EQ(0, scalar.animationPhase);
    CollisionBody& body = model.getCollisionBody();
    EXPECT_TRUE(body._mapTiles.empty());
    EXPECT_TRUE(body._probePoints.empty());
    EXPECT_TRUE(body._tileAttributes.empty());
    EXPECT_EQ(16, body._tileSize);

    const auto position = model.getPosition();
    EXPECT_EQ(112.0, position->x);
    EXPECT_EQ(0.0, position->y);
    EXPECT_EQ(5.0, position->z);
    // The centre lies 16 right of and 16 below the position, (112, 0) to (128, 16), and its z is
    // 0, not the position's 5.
    const auto center = model.getCenter();
    EXPECT_EQ(128.0, center->x);
    EXPECT_EQ(16.0, center->y);
    EXPECT_EQ(0.0, center->z);
}

// Index 2 is the last valid slot. Index 3 and the largest size_t both throw out_of_range, and the
// message names the array and prints the index in full.
TEST(PlayerSpectacleTest, TileIndicesFromThreeOnAreRangeErrors) {
    TestModel model({0.0, 0.0, 0.0});
    model.scalar().behindBG = {1, 2, 3};
    model.scalar().bottomBG = {4, 5, 6};
    EXPECT_EQ(3, model.getBehindBG(2));
    EXPECT_EQ(6, model.getBottomBG(2));
    const struct {
        std::size_t index;
        bool behind;
        const char* message;
    } cases[] = {
        {3, true, "An attempt was made to access outside the range of _spectacleScalar.behindBG. index:[3]"},
        {3, false, "An attempt was made to access outside the range of _spectacleScalar.bottomBG. index:[3]"},
        {18446744073709551615u, true,
         "An attempt was made to access outside the range of _spectacleScalar.behindBG. "
         "index:[18446744073709551615]"},
    };
    for (const auto& c : cases) {
        try {
            // Either getter is called for its throw only; if it returns normally, the case fails.
            c.behind ? model.getBehindBG(c.index) : model.getBottomBG(c.index);
            ADD_FAILURE() << "expected out_of_range for " << c.message;
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(c.message, error.what());
        }
    }
}

// Only the sign of x changes the facing. A move straight up or down keeps the last facing, which
// stays -1 after the y-only call.
TEST(PlayerSpectacleTest, FacingTurnsOnlyTowardAHorizontalDirection) {
    TestModel model({0.0, 0.0, 0.0});
    model.faceToward({0.0, 5.0, 0.0});
    EXPECT_EQ(1, model.getFacing());
    model.faceToward({-0.5, 0.0, 0.0});
    EXPECT_EQ(-1, model.getFacing());
    model.faceToward({0.0, -5.0, 0.0});
    EXPECT_EQ(-1, model.getFacing());
    model.faceToward({3.0, 0.0, 0.0});
    EXPECT_EQ(1, model.scalar().facing);

    // turnAround returns the new facing: 1 becomes -1 and -1 becomes 1. A facing of 0 also becomes
    // 1.
    EXPECT_EQ(-1, model.turnAround());
    EXPECT_EQ(1, model.turnAround());
    model.scalar().facing = 0;
    EXPECT_EQ(1, model.turnAround());
}

// The second call replaces both the bytes and the table rather than appending, so 512 bytes and
// two entries become 256 bytes and one entry.
TEST(PlayerSpectacleTest, SetMapDataReplacesTheBytesAndTheTable) {
    TestModel model({0.0, 0.0, 0.0});
    model.setMapData(std::vector<char>(512, 1), {{5, 1}, {9, 2}});
    model.setMapData(std::vector<char>(256, 2), {{7, 3}});
    const CollisionBody& body = model.getCollisionBody();
    EXPECT_EQ(std::vector<char>(256, 2), body._mapTiles);
    ASSERT_EQ(1u, body._tileAttributes.size());
    EXPECT_EQ(7, body._tileAttributes[0].upperTile);
    EXPECT_EQ(3, body._tileAttributes[0].attribute);
}

// One placement: column picks setHorizontalPoints over setVerticalPoints, and points holds the
// expected position of probe indices 0, 1 and 2.
struct PlacingCase {
    const char* what;
    bool column;
    unsigned kind;
    PointF offset;
    std::int8_t direction;
    int behaviorId;
    PointF points[3];
};

// With the body at (100, 50, 7) and centre x 116, column points sit at y 52, 59 and 74 (position y
// plus 2, 9 and 24, then plus the offset). On a side column the lowest point is one lower, 75,
// when hovering. A right column is at 116 + 8 + offset = 126 and a left one at 116 − 8 + offset =
// 106. Rows run x 123, 116, 109 plus the offset, at y 51 + offset for the top, 75 + offset for the
// bottom and 63 for the centre. z is always copied from the position.
TEST(PlayerSpectacleTest, ProbePointsStandAroundTheBodyMovedByTheOffset) {
    const PlacingCase cases[] = {
        {"right column",
         true,
         PROBE_RIGHT,
         {2, 0, 0},
         1,
         BEHAVIOR_STANDING,
         {{126, 52, 7}, {126, 59, 7}, {126, 74, 7}}},
        {"right column in the air",
         true,
         PROBE_RIGHT,
         {2, 0, 0},
         1,
         BEHAVIOR_HOVERING,
         {{126, 52, 7}, {126, 59, 7}, {126, 75, 7}}},
        {"left column in the air",
         true,
         PROBE_LEFT,
         {-2, 1, 0},
         -1,
         BEHAVIOR_HOVERING,
         {{106, 53, 7}, {106, 60, 7}, {106, 76, 7}}},
        {"centre column",
         true,
         PROBE_CENTER,
         {0, 0, 0},
         0,
         BEHAVIOR_STANDING,
         {{116, 52, 7}, {116, 59, 7}, {116, 74, 7}}},
        {"centre column in the air",
         true,
         PROBE_CENTER,
         {0, 0, 0},
         0,
         BEHAVIOR_HOVERING,
         {{116, 52, 7}, {116, 59, 7}, {116, 74, 7}}},
        {"top row",
         false,
         PROBE_TOP,
         {0, -3, 0},
         -1,
         BEHAVIOR_STANDING,
         {{123, 48, 7}, {116, 48, 7}, {109, 48, 7}}},
        {"bottom row",
         false,
         PROBE_BOTTOM,
         {0, 1, 0},
         1,
         BEHAVIOR_STANDING,
         {{123, 76, 7}, {116, 76, 7}, {109, 76, 7}}},
        {"centre row",
         false,
         PROBE_CENTER,
         {1.5, 0, 0},
         0,
         BEHAVIOR_STANDING,
         {{124.5, 63, 7}, {117.5, 63, 7}, {110.5, 63, 7}}},
    };
    for (const PlacingCase& c : cases) {
        // A new model per case, placed in the case's behaviour, since hovering moves the lowest
        // side-column point.
        TestModel model({100.0, 50.0, 7.0}, c.behaviorId);
        const bool placed = c.column ? model.setHorizontalPoints(c.kind, c.offset, c.direction)
                                     : model.setVerticalPoints(c.kind, c.offset, c.direction);
        EXPECT_TRUE(placed) << c.what;
        CollisionBody& body = model.getCollisionBody();
        EXPECT_EQ(3u, body._probePoints.size()) << c.what;
        for (std::uint8_t index = 0; index < 3; ++index) {
            // takeProbePoint looks a point up by kind and index and removes it, so each index is
            // checked exactly once.
            const auto point = body.takeProbePoint({static_cast<ProbeKind>(c.kind), index});
            ASSERT_TRUE(point) << c.what << " point " << int(index);
            EXPECT_EQ(c.points[index].x, point->x) << c.what << " point " << int(index);
            EXPECT_EQ(c.points[index].y, point->y) << c.what << " point " << int(index);
            EXPECT_EQ(c.points[index].z, point->z) << c.what << " point " << int(index);
        }
    }
}

// Each listed kind makes the placer return false, including 0xFFFFFFFF. None of them leaves a
// point behind.
TEST(PlayerSpectacleTest, PlacingRefusesKindsItDoesNotPlace) {
    TestModel model({100.0, 50.0, 0.0});
    for (const unsigned kind : {3u, 4u, 5u, 6u, 7u, 0xFFFFFFFFu}) {
        EXPECT_FALSE(model.setHorizontalPoints(kind, {}, 0)) << "column of kind " << kind;
    }
    for (const unsigned kind : {0u, 1u, 3u, 4u, 7u, 0xFFFFFFFFu}) {
        EXPECT_FALSE(model.setVerticalPoints(kind, {}, 0)) << "row of kind " << kind;
    }
    EXPECT_TRUE(model.getCollisionBody()._probePoints.empty());
}

TEST(PlayerSpectacleTest, PlacingAKindAgainKeepsOnlyTheNewPointsAndEachIsReadOnce) {
    testsupport::MapFixture map(1);
    map.tile(0, 7, 3, 50);  // under (116, 52)
    map.tile(0, 7, 4, 51);  // under (116, 62)
    TestModel model({100.0, 50.0, 0.0});
    model.setMapData(map.bytes, testsupport::stageTileTable());

    // This first placement would read y 72, 79 and 94. The second call replaces it, so the store
    // keeps three points, not six.
    model.setHorizontalPoints(PROBE_CENTER, {0, 20, 0}, 0);
    model.setHorizontalPoints(PROBE_CENTER, {0, 0, 0}, 0);
    CollisionBody& body = model.getCollisionBody();
    EXPECT_EQ(3u, body._probePoints.size());
    // The point is at y 52, row 3, which holds 50. The discarded placement 20 lower would have
    // read row 4, which holds 51.
    EXPECT_EQ(50, body.readTiles(1, {}, PROBE_CENTER)[0]);
    // The centre points were used up by the first read, so a second read throws.
    EXPECT_THROW(body.readTiles(1, {}, PROBE_CENTER), std::runtime_error);
}

// Mode 0 needs all three tiles to have the attribute, and mode 1 needs any one of them. Modes 2
// and -1 answer false. Tiles with no entry in the table count as attribute -1.
TEST(PlayerSpectacleTest, TilesHaveAttributeTestsAllOrAny) {
    TestModel model({0.0, 0.0, 0.0});
    // No map bytes are needed, because only the tile table is consulted.
    model.setMapData({}, testsupport::stageTileTable());
    const struct {
        int mode;
        int attribute;
        std::uint8_t tiles[3];
        bool expected;
    } cases[] = {
        {0, TILE_ATTR_SOLID, {32, 40, 95}, true}, {0, TILE_ATTR_SOLID, {32, 96, 95}, false},
        {1, TILE_ATTR_LADDER, {0, 0, 96}, true},  {1, TILE_ATTR_LADDER, {0, 40, 97}, false},
        {2, TILE_ATTR_EMPTY, {0, 0, 0}, false},   {-1, TILE_ATTR_EMPTY, {0, 0, 0}, false},
        {0, -1, {128, 200, 255}, true},           {1, -1, {0, 0, 255}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected,
                  model.tilesHaveAttribute(c.mode, c.attribute, c.tiles[0], c.tiles[1], c.tiles[2]))
            << "mode " << c.mode << " attribute " << c.attribute << " tiles " << int(c.tiles[0]) << ", "
            << int(c.tiles[1]) << ", " << int(c.tiles[2]);
    }
    model.setMapData({}, {});
    // With no table at all, every tile counts as -1, so mode 0 holds for any three tiles.
    EXPECT_TRUE(model.tilesHaveAttribute(0, -1, 0, 31, 96)) << "an empty table gives every tile -1";
}

}  // namespace
}  // namespace app::algorithm::character::owner
