/*
 * Tests that refreshing the tiles behind and under the body reads the map bytes at the probe
 * points it places, and that a failed read shows a message box and leaves the stored tiles as they
 * were. Each test resets the headless kit and builds its own model at (100, 60), so no state
 * carries over. Each test also loads the marked map and a connector whose screen address selects
 * the map record to read.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "app/algorithm/character/owner/MapFixture.h"
#include "app/algorithm/character/owner/ProbeKind.h"
#include "app/algorithm/character/owner/TestModel.h"
#include "app/components/FrameworkConnector.h"
#include "kit/headless/Headless.h"
#include "support/TestDirectory.h"

namespace app::algorithm::character::owner {
namespace {

using components::FrameworkConnector;
using testsupport::MapFixture;
using testsupport::TestModel;

// A body at (100, 60): its centre column reads x 116 at y 62, 69, 84; one pixel under its bottom row
// is y 86 at x 123, 116, 109.
MapFixture markedScreen() {
    // With 16-pixel tiles, x 116 is column 7 and y 62, 69 and 84 are rows 3, 4 and 5, which hold
    // 33, 34 and 35. On y 86 (row 5), x 123 and 116 fall in column 7 (35) and x 109 in column 6
    // (36), which gives the bottomBG triple {35, 35, 36}.
    MapFixture map(1);
    map.tile(0, 7, 3, 33);
    map.tile(0, 7, 4, 34);
    map.tile(0, 7, 5, 35);
    map.tile(0, 6, 5, 36);
    return map;
}

TEST(PlayerSpectacleRefreshTest, RefreshesReadTheTilesBehindAndUnderTheBody) {
    testsupport::TestDirectory directory;
    kit::headless::reset();
    TestModel model({100.0, 60.0, 0.0});
    model.setMapData(markedScreen().bytes, testsupport::stageTileTable());
    FrameworkConnector connector;
    // The marked fixture's record carries this address; the second test uses 9 to make the lookup
    // fail.
    connector.screenAddress = 1;

    EXPECT_TRUE(model.updateBehindBG(connector));
    EXPECT_TRUE(model.updateBottomBG(connector));

    EXPECT_EQ((std::array<std::uint8_t, 3>{33, 34, 35}), model.scalar().behindBG);
    EXPECT_EQ((std::array<std::uint8_t, 3>{35, 35, 36}), model.scalar().bottomBG);
    // The refresh uses up every point it places, so none are left behind after a successful read.
    EXPECT_TRUE(model.getCollisionBody()._probePoints.empty());
    EXPECT_TRUE(kit::headless::messageBoxes().empty());
}

TEST(PlayerSpectacleRefreshTest, AFailedReadIsReportedAndLeavesTheTilesAsTheyWere) {
    testsupport::TestDirectory directory;
    kit::headless::reset();
    TestModel model({100.0, 60.0, 0.0});
    model.setMapData(markedScreen().bytes, testsupport::stageTileTable());
    // Seeded values that must survive the failed read unchanged.
    model.scalar().behindBG = {1, 2, 3};
    FrameworkConnector connector;
    connector.screenAddress = 9;  // no record carries it

    // The read fails at the first point, index 0, which the message text reports.
    EXPECT_FALSE(model.updateBehindBG(connector));

    EXPECT_EQ((std::array<std::uint8_t, 3>{1, 2, 3}), model.scalar().behindBG);
    ASSERT_EQ(1u, kit::headless::messageBoxes().size());
    EXPECT_EQ(L"An attempt was made to access outside the range of _mapTiles. index:[0]",
              kit::headless::messageBoxes()[0].text);
    EXPECT_EQ(L"error information", kit::headless::messageBoxes()[0].caption);
    CollisionBody& body = model.getCollisionBody();
    // Only point 0 was taken before the failure; points 1 and 2 can still be taken once each.
    EXPECT_TRUE(body.takeProbePoint({PROBE_CENTER, 1})) << "the points after the failing one stay";
    EXPECT_TRUE(body.takeProbePoint({PROBE_CENTER, 2}));
}

}  // namespace
}  // namespace app::algorithm::character::owner
