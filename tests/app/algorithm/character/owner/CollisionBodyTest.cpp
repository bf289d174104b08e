/*
 * Checks CollisionBody, which reads tiles from map bytes laid out as 256-byte screen records, each
 * a 256 by 240 pixel screen of 16-pixel tiles, and maps tiles to attributes through an ascending
 * table. readTile steps into a neighbouring record only through a link whose code opens it.
 * readTiles, measureAllowedMove, collectPushOuts and detectObstacle each remove the probe points
 * of one kind from _probePoints, so each needs its points stored first and leaves the others in
 * place. pushOut walks a single point out of tiles of a given attribute.
 */
#include "app/algorithm/character/owner/CollisionBody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "app/algorithm/character/owner/MapFixture.h"
#include "app/algorithm/character/owner/ProbeKind.h"

namespace app::algorithm::character::owner {
namespace {

using raw::PointF;
using testsupport::MapFixture;

// Fields are set directly, so each test controls exactly which bytes and attributes the reads see.
CollisionBody bodyOver(const MapFixture& map) {
    CollisionBody body({0.0, 0.0, 0.0});
    body._mapTiles = map.bytes;
    body._tileAttributes = testsupport::stageTileTable();
    return body;
}

// A centre screen (record 0) with a neighbour on every side and one diagonally up-left, each marking
// the tiles the reads below should land on.
MapFixture linkedScreens(unsigned code) {
    // RECORDS counts the enumerators before it, so the fixture has one record per screen.
    enum { CENTER, LEFT_SCREEN, RIGHT_SCREEN, UP_SCREEN, DOWN_SCREEN, UP_LEFT_SCREEN, RECORDS };
    MapFixture map(RECORDS);
    map.link(CENTER, MapFixture::LEFT, MapFixture::addressOf(LEFT_SCREEN), code);
    map.link(CENTER, MapFixture::RIGHT, MapFixture::addressOf(RIGHT_SCREEN), code);
    map.link(CENTER, MapFixture::UP, MapFixture::addressOf(UP_SCREEN), code);
    map.link(CENTER, MapFixture::DOWN, MapFixture::addressOf(DOWN_SCREEN), code);
    map.link(LEFT_SCREEN, MapFixture::UP, MapFixture::addressOf(UP_LEFT_SCREEN), code);
    // Each neighbour marks the tile that a read one step off the centre's row 1 or column 1 should
    // land on.
    map.tile(LEFT_SCREEN, 15, 1, 11);
    map.tile(RIGHT_SCREEN, 0, 1, 12);
    map.tile(DOWN_SCREEN, 1, 0, 13);
    map.tile(UP_SCREEN, 1, 14, 14);
    map.tile(UP_LEFT_SCREEN, 15, 14, 15);
    map.tile(CENTER, 1, 1, 16);
    // What a read past a closed side would wrongly hit by running on into the next row or record.
    map.tile(CENTER, 15, 0, 17);
    map.tile(CENTER, 0, 2, 18);
    map.tile(LEFT_SCREEN, 1, 0, 19);
    return map;
}

struct ReadCase {
    const char* what;
    double x;
    double y;
    int openTile;  // -1: unreadable
    // Expected tile when the code closes every link; only reads inside the centre can succeed.
    int closedTile;
};

TEST(CollisionBodyTest, ReadTileStepsThroughOpenLinksOnlyAndNeverWrapsIntoAnotherRow) {
    // y 20 is row 1 and x 20 is column 1, so x -0.5 lands in column 15 of the left screen. The
    // point (-0.5, -0.5) crosses left first and then through the left screen's upward link, since
    // the centre has no diagonal link. Reads more than one screen away, and reads at NaN, infinity
    // or 1e300, are unreadable.
    const ReadCase cases[] = {
        {"inside the screen", 20.0, 20.0, 16, 16},
        {"left: column 15 of the left screen", -0.5, 20.0, 11, -1},
        {"right: column 0 of the right screen", 256.0, 20.0, 12, -1},
        {"down: row 0 of the screen below", 20.0, 240.0, 13, -1},
        {"up: row 14 of the screen above", 20.0, -16.0, 14, -1},
        {"down: row 1 of the screen below", 20.0, 256.0, 0, -1},
        {"diagonal through the left screen's upward link", -0.5, -0.5, 15, -1},
        {"more than a screen to the left", -256.5, 20.0, -1, -1},
        {"more than a screen below", 20.0, 480.0, -1, -1},
        {"NaN", std::nan(""), 20.0, -1, -1},
        {"infinity", 20.0, std::numeric_limits<double>::infinity(), -1, -1},
        {"huge", 1e300, 20.0, -1, -1},
    };
    // Each open code must behave like every other open code, and likewise for closed codes, so
    // every pair runs the same cases over two bodies.
    for (const unsigned openCode : {1u, 7u, 8u, 10u}) {
        for (const unsigned closedCode : {0u, 2u, 9u, 11u, 15u}) {
            CollisionBody open = bodyOver(linkedScreens(openCode));
            CollisionBody closed = bodyOver(linkedScreens(closedCode));
            for (const ReadCase& c : cases) {
                const auto openRead = open.readTile(0, c.x, c.y);
                const auto closedRead = closed.readTile(0, c.x, c.y);
                EXPECT_EQ(c.openTile, openRead ? int(*openRead) : -1) << c.what << ", open code " << openCode;
                EXPECT_EQ(c.closedTile, closedRead ? int(*closedRead) : -1)
                    << c.what << ", closed code " << closedCode;
            }
        }
    }
}

TEST(CollisionBodyTest, ReadTileOfMissingRecordsAndNeighboursIsUnreadable) {
    MapFixture map(1);
    map.link(0, MapFixture::RIGHT, 99, 1);  // no record carries address 99
    map.tile(0, 0, 1, 7);
    CollisionBody body = bodyOver(map);

    EXPECT_FALSE(body.readTile(0, 256.0, 20.0)) << "open link to a missing address";
    // readTile's first argument is a record index, and index 1 lies past the single record.
    EXPECT_FALSE(body.readTile(1, 0.0, 0.0)) << "record past the end of the map";
    EXPECT_FALSE(body.readTile(0xFFFF, 0.0, 0.0)) << "the largest record index";
    // x 0 and y 16 are column 0 of row 1, where 7 was placed.
    EXPECT_EQ(7, *body.readTile(0, 0.0, 16.0));

    body._mapTiles.clear();
    EXPECT_FALSE(body.readTile(0, 0.0, 0.0)) << "empty map";
}

TEST(CollisionBodyTest, ReadTileOfAShortTrailingRecordReadsOnlyTheBytesThatExist) {
    MapFixture map(2);
    map.link(0, MapFixture::RIGHT, MapFixture::addressOf(1), 1);
    map.tile(1, 0, 0, 21);
    map.tile(1, 3, 1, 22);
    // Keeps the 256 bytes of record 0, then record 1's first 16 bytes, its row 0 and four tiles of
    // its row 1.
    map.bytes.resize(256 + 16 + 16 + 4);  // record 1 ends after column 3 of row 1
    CollisionBody body = bodyOver(map);

    EXPECT_EQ(21, *body.readTile(0, 256.0, 0.0));
    EXPECT_EQ(22, *body.readTile(1, 48.0, 16.0));
    // Column 4 of row 1 and all of row 14 lie past the bytes kept, so they read as unreadable
    // rather than wrapping into other bytes.
    EXPECT_FALSE(body.readTile(1, 64.0, 16.0));
    EXPECT_FALSE(body.readTile(1, 0.0, 224.0));
}

TEST(CollisionBodyTest, ReadTilesReadsThePointsOfAKindAndTakesThem) {
    MapFixture map(1);
    map.tile(0, 1, 1, 5);
    map.tile(0, 2, 1, 6);
    CollisionBody body = bodyOver(map);
    const PointF origin{-100.0, -4.0, 0.0};

    // The origin is subtracted: -80 - (-100) and 16 - (-4) put the point at column 1, row 1, which
    // holds 5.
    body._probePoints[{PROBE_LEFT, 1}] = {-80.0, 16.0, 0.0};  // screen (20, 20)
    body._probePoints[{PROBE_RIGHT, 1}] = {-60.0, 16.0, 0.0};
    // The first argument is an address, the one that names the single record here. The result has
    // one slot per probe index, and indices without a point read 0.
    const auto tiles = body.readTiles(1, origin, PROBE_LEFT);
    EXPECT_EQ(0, tiles[0]);
    EXPECT_EQ(5, tiles[1]);
    EXPECT_EQ(0, tiles[2]);
    EXPECT_EQ(1u, body._probePoints.size()) << "only the points of the kind read are taken";
    EXPECT_FALSE(body.takeProbePoint({PROBE_LEFT, 1}));
    EXPECT_TRUE(body.takeProbePoint({PROBE_RIGHT, 1}));
}

TEST(CollisionBodyTest, ReadTilesErrorsCarryTheirMessages) {
    CollisionBody body = bodyOver(MapFixture(1));
    try {
        // With no point of the kind stored, readTiles throws runtime_error.
        body.readTiles(1, {}, PROBE_CENTER);
        FAIL() << "no points: expected runtime_error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ("Unable to retrieve background tile information.", error.what());
    }

    body._probePoints[{PROBE_CENTER, 0}] = {20.0, 20.0, 0.0};
    body._probePoints[{PROBE_CENTER, 1}] = {-20.0, 20.0, 0.0};  // left link closed
    body._probePoints[{PROBE_CENTER, 2}] = {20.0, 40.0, 0.0};
    try {
        // Points are taken in index order. Point 0 is read and removed, point 1 crosses the closed
        // left link and throws out_of_range naming its index, and point 2 is left stored.
        body.readTiles(1, {}, PROBE_CENTER);
        FAIL() << "unreadable point: expected out_of_range";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ("An attempt was made to access outside the range of _mapTiles. index:[1]", error.what());
    }
    EXPECT_FALSE(body.takeProbePoint({PROBE_CENTER, 0}));
    EXPECT_TRUE(body.takeProbePoint({PROBE_CENTER, 2})) << "points after the failing one stay";

    body._probePoints[{PROBE_CENTER, 0}] = {20.0, 20.0, 0.0};
    try {
        // An address that no record carries fails on the first point, index 0.
        body.readTiles(7, {}, PROBE_CENTER);
        FAIL() << "address without a record: expected out_of_range";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ("An attempt was made to access outside the range of _mapTiles. index:[0]", error.what());
    }
}

TEST(CollisionBodyTest, AttributeOfTakesTheFirstEntryNotBelowTheTile) {
    CollisionBody body({0.0, 0.0, 0.0});
    body._tileAttributes = testsupport::stageTileTable();
    // The table's upper bounds run 31, 95, 96, 111 and 127. Tile 97 is above 96 and not above 111,
    // so it gets 3, and any tile above 127 gets -1.
    const std::pair<int, int> cases[] = {{0, 0},  {31, 0},  {32, 1},  {95, 1},   {96, 4},
                                         {97, 3}, {111, 3}, {127, 2}, {128, -1}, {255, -1}};
    for (const auto& [tile, attribute] : cases) {
        EXPECT_EQ(attribute, body.attributeOf(static_cast<std::uint8_t>(tile))) << "tile " << tile;
    }
    // An empty table gives -1 for every tile.
    body._tileAttributes.clear();
    EXPECT_EQ(-1, body.attributeOf(0));
}

TEST(CollisionBodyTest, TakeProbePointHandsAPointOverOnce) {
    CollisionBody body({0.0, 0.0, 0.0});
    body._probePoints[{PROBE_TOP, 2}] = {1.0, 2.0, 3.0};
    const auto point = body.takeProbePoint({PROBE_TOP, 2});
    ASSERT_TRUE(point);
    EXPECT_EQ(1.0, point->x);
    EXPECT_EQ(2.0, point->y);
    EXPECT_EQ(3.0, point->z);
    // Taking a point removes it, so a second take finds nothing.
    EXPECT_FALSE(body.takeProbePoint({PROBE_TOP, 2}));
}

// Screens of the move examples: each holds one obstacle, the rest is empty.
enum MoveScreen : std::uint16_t {
    WALL_FROM_96 = 1,  // solid column x 96..111
    WALL_TO_95,        // solid column x 80..95
    FLOOR_AT_96,       // solid row y 96..111
    LADDER_AT_96,      // ladder row y 96..111 under empty tiles
};

// Each enum value is an address; its screen is built in record value minus one.
MapFixture moveScreens() {
    MapFixture map(4);
    map.column(WALL_FROM_96 - 1, 6, testsupport::SOLID_TILE);
    map.column(WALL_TO_95 - 1, 5, testsupport::SOLID_TILE);
    map.row(FLOOR_AT_96 - 1, 6, testsupport::SOLID_TILE);
    map.row(LADDER_AT_96 - 1, 6, testsupport::LADDER_TILE);
    return map;
}

struct MoveCase {
    const char* what;
    MoveScreen screen;
    ProbeKind kind;
    double start;  // x for a column, y for a row; the point is placed at start + distance
    double distance;
    double epsilon;
    // The signed move measureAllowedMove should return; start plus allowed is where the probe
    // ends.
    double allowed;
};

constexpr double EPSILON = CollisionBody::STANDARD_EPSILON;

TEST(CollisionBodyTest, MeasureAllowedMoveStopsAtObstaclesOnThePixelGrid) {
    // Stops fall on whole pixels: moving right from 94 by 3 reaches 97 inside the wall at 96, so 2
    // is allowed, and a point already inside at 97 is pushed back by -1 to 96. A ladder stops a
    // bottom point only when it arrives from above with STANDARD_EPSILON. It lets the point pass
    // with epsilon 0, from inside the ladder, and for a top point.
    const MoveCase cases[] = {
        {"right from 94 by 3 ends at 96", WALL_FROM_96, PROBE_RIGHT, 94.0, 3.0, EPSILON, 2.0},
        {"right from 94.5 by 3 ends at 96", WALL_FROM_96, PROBE_RIGHT, 94.5, 3.0, EPSILON, 1.5},
        {"right into a free tile", WALL_FROM_96, PROBE_RIGHT, 20.0, 3.0, EPSILON, 3.0},
        {"right by 0 inside the wall", WALL_FROM_96, PROBE_RIGHT, 100.0, 0.0, EPSILON, 0.0},
        {"right from inside by 1.5 is pushed back out to 96", WALL_FROM_96, PROBE_RIGHT, 97.0, 1.5, EPSILON,
         -1.0},
        {"left from 97.5 by -3 ends at 96", WALL_TO_95, PROBE_LEFT, 97.5, -3.0, EPSILON, -1.5},
        {"left from 97 by -3 ends at 95", WALL_TO_95, PROBE_LEFT, 97.0, -3.0, EPSILON, -2.0},
        {"bottom from 95.875 by 0.25 rests at 96", FLOOR_AT_96, PROBE_BOTTOM, 95.875, 0.25, EPSILON, 0.125},
        {"bottom from 96 by 0.25", FLOOR_AT_96, PROBE_BOTTOM, 96.0, 0.25, EPSILON, 0.0},
        {"top from 113 by -3 ends at 111", FLOOR_AT_96, PROBE_TOP, 113.0, -3.0, EPSILON, -2.0},
        {"top from 113.5 by -3 ends at 112", FLOOR_AT_96, PROBE_TOP, 113.5, -3.0, EPSILON, -1.5},
        {"bottom from 95 by 2 lands on the ladder's top edge", LADDER_AT_96, PROBE_BOTTOM, 95.0, 2.0, EPSILON,
         1.0},
        {"bottom standing on the ladder's top edge", LADDER_AT_96, PROBE_BOTTOM, 96.0, 0.25, EPSILON, 0.0},
        {"bottom on the ladder's top edge while climbing", LADDER_AT_96, PROBE_BOTTOM, 96.0, 0.25, 0.0, 0.25},
        {"bottom already inside the ladder passes on", LADDER_AT_96, PROBE_BOTTOM, 100.0, 2.0, EPSILON, 2.0},
        {"top through a ladder", LADDER_AT_96, PROBE_TOP, 113.0, -3.0, EPSILON, -3.0},
    };
    for (const MoveCase& c : cases) {
        CollisionBody body = bodyOver(moveScreens());
        const bool column = c.kind == PROBE_LEFT || c.kind == PROBE_RIGHT;
        const double target = c.start + c.distance;
        // The stored point is the destination, start + distance. A column kind moves x with y
        // fixed at 40, and a row kind moves y with x fixed at 40.
        body._probePoints[{c.kind, 0}] = column ? PointF{target, 40.0, 0.0} : PointF{40.0, target, 0.0};
        EXPECT_EQ(c.allowed, body.measureAllowedMove(c.screen, {}, c.kind, c.distance, c.epsilon)) << c.what;
        EXPECT_TRUE(body._probePoints.empty()) << c.what << ": the measurement takes its points";
    }
}

TEST(CollisionBodyTest, MeasurementsWorkInScreenCoordinates) {
    CollisionBody body = bodyOver(moveScreens());
    const PointF origin{-256.0, 30.0, 0.0};
    // Subtracting the origin brings x back to 97.5 and y to 40, the same as the second move case,
    // so the result is 1.5 again.
    body._probePoints[{PROBE_RIGHT, 0}] = {94.5 + 3.0 + origin.x, 40.0 + origin.y, 0.0};
    EXPECT_EQ(1.5, body.measureAllowedMove(WALL_FROM_96, origin, PROBE_RIGHT, 3.0, EPSILON));
}

TEST(CollisionBodyTest, MeasureAllowedMoveTakesTheSmallestMagnitudeEarliestFirst) {
    // Moving left by -2.5: a point reaching into the wall's right edge allows -2, a point that started
    // inside the wall is pushed out to the right by +2.
    const double fromEdge = 95.5;
    const double fromInside = 91.5;
    const struct {
        double first;
        double second;
        double allowed;
    } cases[] = {{fromEdge, fromInside, -2.0}, {fromInside, fromEdge, 2.0}};
    for (const auto& c : cases) {
        CollisionBody body = bodyOver(moveScreens());
        body._probePoints[{PROBE_LEFT, 0}] = {c.first, 40.0, 0.0};
        body._probePoints[{PROBE_LEFT, 1}] = {c.second, 40.0, 0.0};
        // Both points give a magnitude of 2, and the tie goes to the lower index, so the order
        // decides the sign.
        EXPECT_EQ(c.allowed, body.measureAllowedMove(WALL_TO_95, {}, PROBE_LEFT, -2.5, EPSILON));
    }
    CollisionBody body = bodyOver(moveScreens());
    // With no points of the kind, the measurement is 0.
    EXPECT_EQ(0.0, body.measureAllowedMove(WALL_TO_95, {}, PROBE_NONE, -2.5, EPSILON));
}

TEST(CollisionBodyTest, CollectPushOutsAddsTheLadderWalkOnlyForBottomPointsFromAnEmptyTile) {
    CollisionBody body = bodyOver(moveScreens());
    body._probePoints[{PROBE_BOTTOM, 0}] = {40.0, 97.0, 0.0};   // from 95: above the ladder
    body._probePoints[{PROBE_BOTTOM, 1}] = {40.0, 102.0, 0.0};  // from 100: inside the ladder
    body._probePoints[{PROBE_BOTTOM, 2}] = {40.0, 50.0, 0.0};   // far above
    // Point 0 yields its solid walk 2.0 and then the ladder walk 1.0, stopping on the ladder's top
    // at 96. Point 1 starts inside the ladder tile, so it yields only its solid walk. Point 2
    // starts in an empty tile and meets nothing, giving 2.0 twice.
    const std::vector<double> values = body.collectPushOuts(LADDER_AT_96, {}, PROBE_BOTTOM, 2.0, EPSILON);
    EXPECT_EQ((std::vector<double>{2.0, 1.0, 2.0, 2.0, 2.0}), values);
}

TEST(CollisionBodyTest, MeasurementsTakeAtMostAHundredPointsUpToTheFirstGap) {
    CollisionBody body = bodyOver(moveScreens());
    for (int index = 0; index <= 100; ++index) {
        // Indices 0 to 100 make 101 points, one more than a measurement takes.
        body._probePoints[{PROBE_RIGHT, static_cast<std::uint8_t>(index)}] = {20.0, 40.0, 0.0};
    }
    EXPECT_EQ(100u, body.collectPushOuts(WALL_FROM_96, {}, PROBE_RIGHT, 1.0, EPSILON).size());
    // Index 100 was beyond the limit and is still stored.
    EXPECT_TRUE(body.takeProbePoint({PROBE_RIGHT, 100}));

    body._probePoints[{PROBE_RIGHT, 0}] = {20.0, 40.0, 0.0};
    body._probePoints[{PROBE_RIGHT, 2}] = {20.0, 40.0, 0.0};
    // Collection stops at the first missing index, so with points 0 and 2 only point 0 is taken
    // and point 2 stays.
    EXPECT_EQ(1u, body.collectPushOuts(WALL_FROM_96, {}, PROBE_RIGHT, 1.0, EPSILON).size());
    EXPECT_TRUE(body.takeProbePoint({PROBE_RIGHT, 2}));
}

TEST(CollisionBodyTest, DetectObstacleReportsAMoveCutShort) {
    const struct {
        const char* what;
        double y;
        double distance;
        bool obstacle;
    } cases[] = {
        {"falling onto the floor", 95.875, 0.25, true},
        {"falling in the air", 50.0, 0.25, false},
        {"standing on the floor", 96.0, 0.0625, true},
    };
    for (const auto& c : cases) {
        CollisionBody body = bodyOver(moveScreens());
        body._probePoints[{PROBE_BOTTOM, 0}] = {40.0, c.y + c.distance, 0.0};
        // An obstacle is reported when the allowed move differs from the distance. Falling 0.25
        // from 95.875 allows only 0.125, and standing at 96 allows 0.
        EXPECT_EQ(c.obstacle, body.detectObstacle(FLOOR_AT_96, {}, PROBE_BOTTOM, c.distance)) << c.what;
    }
    CollisionBody body = bodyOver(moveScreens());
    EXPECT_FALSE(body.detectObstacle(FLOOR_AT_96, {}, PROBE_BOTTOM, 0.25)) << "no points";
}

TEST(CollisionBodyTest, PushOutEndsForAnyDistanceAndKind) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        int kind;
        double distance;
        double allowed;
    } cases[] = {
        {"NaN", PROBE_RIGHT, std::nan(""), 0.0},
        {"infinity", PROBE_RIGHT, inf, 0.0},
        {"minus infinity", PROBE_LEFT, -inf, 0.0},
        {"huge: walks out of the wall and keeps the distance", PROBE_RIGHT, 1e300, 1e300},
        {"tiny: one step back to the start, still inside", PROBE_RIGHT, 1e-300, 0.0},
        {"a tiny move against the kind's direction steps back to its start", PROBE_LEFT, 1e-300, 0.0},
        {"a move below a pixel against the kind's direction", PROBE_TOP, 0.5, 0.0},
        {"a kind without a direction inside", PROBE_CENTER, 3.0, 0.0},
        {"a kind without a direction, kind 3", 3, -3.0, 0.0},
    };
    for (const auto& c : cases) {
        CollisionBody body = bodyOver(moveScreens());
        PointF point{100.0, 40.0, 0.0};  // inside the wall
        // Each point sits inside the wall at x 100, and the walk must end even for NaN and
        // infinities, which give 0. 1e300 walks out and keeps the whole distance. Tiny moves,
        // moves against the kind's direction and kinds without a direction give 0.
        EXPECT_EQ(c.allowed, body.pushOut(WALL_FROM_96, c.kind, point, TILE_ATTR_SOLID, c.distance))
            << c.what;
    }
    CollisionBody body = bodyOver(moveScreens());
    PointF free{20.0, 40.0, 0.0};
    // A point outside every tile of the attribute needs no push, so the distance comes back
    // unchanged.
    EXPECT_EQ(3.0, body.pushOut(WALL_FROM_96, PROBE_CENTER, free, TILE_ATTR_SOLID, 3.0));
}

TEST(CollisionBodyTest, PushOutStopsAtTheEdgeOfTheReadableScreens) {
    MapFixture map(1);
    for (int row = 0; row < 15; ++row) {
        map.row(0, row, 200);  // outside the table: attribute -1
    }
    CollisionBody body = bodyOver(map);
    PointF point{100.0, 40.0, 0.0};
    // Walking right from 100 over tiles of attribute -1 until x 256, where nothing can be read.
    EXPECT_EQ(-345.0, body.pushOut(1, PROBE_LEFT, point, -1, -500.0));
}

}  // namespace
}  // namespace app::algorithm::character::owner
