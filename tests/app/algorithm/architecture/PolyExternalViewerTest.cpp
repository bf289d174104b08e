/*
 * Checks PolyExternalViewer on small maps built by testsupport. It covers which screens
 * placeVisibleScreens places and where, and how followModel splits a frame's move between the
 * model's displacement and scrolling. It also covers the step into a neighbour when the followed
 * point crosses a screen edge, the clamp at closed edges, and failure without a map. Each case
 * gets its own dealer, so no placement carries over from an earlier case. The numbers show screens
 * 256 wide and 240 high, with a neighbour placed at the origin plus or minus those sizes.
 */
#include "app/algorithm/architecture/PolyExternalViewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/components/FrameworkConnector.h"
#include "support/TestDirectory.h"
#include "support/TinyMap.h"

namespace app::algorithm::architecture {
namespace {

using components::FrameworkConnector;
using raw::PointF;
using testsupport::CLOSED;
using testsupport::links;
using testsupport::NO_SCREEN;
using testsupport::OPEN;

// Screen 1 (record 0) in the middle of a cross: 2 to its right, 3 to its left, 4 above, 5 below, and
// 6 above 2. Screen 7 (record 6) names a right neighbour that no record carries.
std::vector<char> crossMap() {
    // Each row reads: address, above, below, left, right, then two link bytes; only screen 2 has a
    // link built with CLOSED.
    const std::uint8_t open = links(OPEN, OPEN);
    return testsupport::mapBytes({
        {1, 4, 5, 3, 2, open, open},
        {2, 6, NO_SCREEN, 1, NO_SCREEN, open, links(OPEN, CLOSED)},
        {3, NO_SCREEN, NO_SCREEN, NO_SCREEN, 1, open, open},
        {4, NO_SCREEN, 1, NO_SCREEN, NO_SCREEN, open, open},
        {5, 1, NO_SCREEN, NO_SCREEN, NO_SCREEN, open, open},
        {6, NO_SCREEN, 2, NO_SCREEN, NO_SCREEN, open, open},
        {7, NO_SCREEN, NO_SCREEN, 1, 9, open, open},
    });
}

// One expected placement: the record shown (its row in crossMap, or -1 where the screen has no
// record) and its position.
struct Placed {
    int record;
    double x;
    double y;
};

void expectPlacements(const std::vector<Placed>& expected, const raw::ObjectDealer& dealer,
                      const std::string& name) {
    // Placements are compared in the order the dealer holds them, so the order is part of what is
    // tested.
    const auto placed = testsupport::activePlacements(dealer);
    ASSERT_EQ(expected.size(), placed.size()) << name << ": number of placements";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(testsupport::placementOffset(expected[i].record), placed[i].offset)
            << name << ": placement " << i << " should show record " << expected[i].record;
        EXPECT_DOUBLE_EQ(expected[i].x, placed[i].position.x) << name << ": placement " << i << " x";
        EXPECT_DOUBLE_EQ(expected[i].y, placed[i].position.y) << name << ": placement " << i << " y";
    }
}

struct Placement {
    std::string name;
    int screenAddress;
    PointF origin;
    std::vector<Placed> placed;  // current, horizontal, vertical, diagonal
};

TEST(PolyExternalViewerTest, PlacesTheCurrentScreenAndEveryNeighbourThatShows) {
    testsupport::TestDirectory dir(false);
    // A negative origin x shows the right neighbour and a positive one the left; y does the same
    // with below and above. Example, scrolled right: origin -0.375 puts screen 1 at -0.375 and
    // screen 2 at -0.375 + 256 = 255.625. In right and up, the diagonal is screen 6, found as
    // screen 2's upper neighbour.
    const std::vector<Placement> cases = {
        {"at rest", 1, {0, 0}, {{0, 0, 0}}},
        {"scrolled right", 1, {-0.375, 0}, {{0, -0.375, 0}, {1, 255.625, 0}}},
        {"scrolled left", 1, {1.375, 0}, {{0, 1.375, 0}, {2, -254.625, 0}}},
        {"scrolled down", 1, {0, -5}, {{0, 0, -5}, {4, 0, 235}}},
        {"scrolled up", 1, {0, 5}, {{0, 0, 5}, {3, 0, -235}}},
        {"right and up", 1, {-10, 20}, {{0, -10, 20}, {1, 246, 20}, {3, -10, -220}, {5, 246, -220}}},
        // The diagonal is the left screen's lower neighbour, which screen 3 does not name.
        {"left and down", 1, {10, -20}, {{0, 10, -20}, {2, -246, -20}, {4, 10, 220}, {-1, -246, 220}}},
        {"a neighbour missing from the index", 7, {-1, 0}, {{6, -1, 0}, {-1, 255, 0}}},
        {"a screen missing from the index",
         9,
         {-1, -1},
         {{-1, -1, -1}, {-1, 255, -1}, {-1, -1, 239}, {-1, 255, 239}}},
    };
    for (const Placement& c : cases) {
        auto dealer = testsupport::dealerWithMap(crossMap());
        PolyExternalViewer viewer(dealer, c.screenAddress, c.origin, {128, 120, 0});
        EXPECT_TRUE(viewer.placeVisibleScreens()) << c.name;
        expectPlacements(c.placed, *dealer, c.name);
    }
}

TEST(PolyExternalViewerTest, FollowsAMoveAcrossAnOpenLinkAndStepsIntoTheNeighbour) {
    testsupport::TestDirectory dir(false);
    auto dealer = testsupport::dealerWithMap(crossMap());
    PolyExternalViewer viewer(dealer, 1, {0, 0, 0}, {127, 120, 0});
    FrameworkConnector fc;

    // The point runs to the centre line; the rest scrolls and the right screen comes into view.
    fc.displacements[L"hero"] = {1.375, 0, 0};
    ASSERT_TRUE(viewer.followModel(L"hero", fc));
    EXPECT_DOUBLE_EQ(1.0, fc.displacements[L"hero"].x) << "the move left for the display";
    EXPECT_DOUBLE_EQ(-0.375, fc.screenOrigin.x);
    EXPECT_EQ(1, fc.screenAddress);
    EXPECT_DOUBLE_EQ(128.375, viewer._inScreenX);
    expectPlacements({{0, -0.375, 0}, {1, 255.625, 0}}, *dealer, "first scroll");

    // Half a screen later the point crosses the right edge of screen 1.
    viewer._origin.x = -127.5;
    viewer._inScreenX = 255.5;
    fc.displacements[L"hero"] = {1.375, 0, 0};
    // 255.5 + 1.375 = 256.875 passes 256, so the point steps into screen 2 at 0.875, and the
    // origin -127.5 - 1.375 = -128.875 becomes -128.875 + 256 = 127.125.
    ASSERT_TRUE(viewer.followModel(L"hero", fc));
    EXPECT_DOUBLE_EQ(0.0, fc.displacements[L"hero"].x) << "the whole move scrolled";
    EXPECT_EQ(2, viewer._screenAddress);
    EXPECT_EQ(2, fc.screenAddress);
    EXPECT_DOUBLE_EQ(0.875, viewer._inScreenX);
    EXPECT_DOUBLE_EQ(127.125, viewer._origin.x);
    EXPECT_DOUBLE_EQ(127.125, fc.screenOrigin.x);
    EXPECT_DOUBLE_EQ(viewer._displayX - viewer._origin.x, viewer._inScreenX);
    // The placements of this frame are still seen from screen 1: screen 1 at -128.875 and screen 2
    // at 127.125.
    expectPlacements({{0, -128.875, 0}, {1, 127.125, 0}}, *dealer, "the frame of the step");

    // The next frame shows the same picture from the new screen's side.
    fc.displacements.clear();
    ASSERT_TRUE(viewer.followModel(L"hero", fc));
    // From screen 2 the same two screens come in the other order, with the current one first.
    expectPlacements({{1, 127.125, 0}, {0, -128.875, 0}}, *dealer, "the frame after the step");
}

TEST(PolyExternalViewerTest, StepsDownIntoTheScreenBelowAcrossTheCentreLine119) {
    testsupport::TestDirectory dir(false);
    auto dealer = testsupport::dealerWithMap(crossMap());
    // At point y 119 the whole move of 2 scrolls: 238.5 + 2 = 240.5 passes 240, so the point lands
    // in screen 5 at 0.5, and the origin becomes -119.5 - 2 + 240 = 118.5.
    PolyExternalViewer viewer(dealer, 1, {0, -119.5, 0}, {128, 119, 0});
    viewer._inScreenY = 238.5;
    FrameworkConnector fc;
    fc.displacements[L"hero"] = {0, 2, 0};
    ASSERT_TRUE(viewer.followModel(L"hero", fc));
    EXPECT_DOUBLE_EQ(0.0, fc.displacements[L"hero"].y);
    EXPECT_EQ(5, fc.screenAddress);
    EXPECT_DOUBLE_EQ(0.5, viewer._inScreenY);
    EXPECT_DOUBLE_EQ(118.5, fc.screenOrigin.y);
}

struct Clamp {
    std::string name;
    PointF point;
    PointF move;
    PointF step;      // what the model is handed back
    PointF inScreen;  // where the followed point ends in its screen
};

// Screen 3 has no open passage to the right or below; with the origin at 0 nothing scrolls.
TEST(PolyExternalViewerTest, ClampsTheMoveToTheDisplayAndKeepsTheEdgesInTheCurrentScreen) {
    testsupport::TestDirectory dir(false);
    // The step handed back is the move cut at the edge: from 255, a move of 2.375 becomes 1 and
    // the point ends on 256. The edge values 0, 256 and 240 still count as screen 3.
    const std::vector<Clamp> cases = {
        {"past the right edge", {255, 120}, {2.375, 0}, {1, 0}, {256, 120}},
        {"past the left edge", {0.5, 120}, {-1.375, 0}, {-0.5, 0}, {0, 120}},
        {"past the bottom edge", {128, 239}, {0, 4}, {0, 1}, {128, 240}},
        {"past the top edge", {128, 1}, {0, -4.87109375}, {0, -1}, {128, 0}},
    };
    const std::vector<char> bytes = testsupport::mapBytes({{3, 0, 0, 0, 0, 0x22, 0x22}});
    for (const Clamp& c : cases) {
        auto dealer = testsupport::dealerWithMap(bytes);
        PolyExternalViewer viewer(dealer, 3, {0, 0, 0}, c.point);
        FrameworkConnector fc;
        fc.displacements[L"hero"] = c.move;
        ASSERT_TRUE(viewer.followModel(L"hero", fc)) << c.name;
        EXPECT_DOUBLE_EQ(c.step.x, fc.displacements[L"hero"].x) << c.name;
        EXPECT_DOUBLE_EQ(c.step.y, fc.displacements[L"hero"].y) << c.name;
        EXPECT_DOUBLE_EQ(c.inScreen.x, viewer._inScreenX) << c.name;
        EXPECT_DOUBLE_EQ(c.inScreen.y, viewer._inScreenY) << c.name;
        EXPECT_EQ(3, viewer._screenAddress) << c.name << ": an edge belongs to the current screen";
    }
}

TEST(PolyExternalViewerTest, WithoutAMoveQueuesTheScreensAndCreatesTheDisplacementEntry) {
    testsupport::TestDirectory dir(false);
    auto dealer = testsupport::dealerWithMap(crossMap());
    PolyExternalViewer viewer(dealer, 1, {0, 0, 0}, {128, 16, 0});
    FrameworkConnector fc;
    // The hero has no displacement entry before this call; followModel adds one with zero moves.
    ASSERT_TRUE(viewer.followModel(L"hero", fc));
    ASSERT_EQ(1u, fc.displacements.count(L"hero"));
    EXPECT_EQ(0.0, fc.displacements[L"hero"].x);
    EXPECT_EQ(0.0, fc.displacements[L"hero"].y);
    EXPECT_EQ(1, fc.screenAddress);
    expectPlacements({{0, 0, 0}}, *dealer, "at rest");
}

TEST(PolyExternalViewerTest, AStepIntoAMissingScreenAndOutOfItEndsOnAddressMinusOne) {
    testsupport::TestDirectory dir(false);
    auto dealer = testsupport::dealerWithMap(crossMap());
    // Screen 7's right neighbour is 9, which no record carries, and the step still takes that
    // address.
    PolyExternalViewer viewer(dealer, 7, {-127.5, 0, 0}, {128, 120, 0});
    viewer._inScreenX = 255.5;
    FrameworkConnector fc;
    fc.displacements[L"hero"] = {1.375, 0, 0};
    ASSERT_TRUE(viewer.followModel(L"hero", fc));
    EXPECT_EQ(9, viewer._screenAddress) << "the address byte, whether or not the index knows it";
    EXPECT_EQ(9, fc.screenAddress);

    // Screen 9 names no neighbours: stepping back left out of it leads to -1.
    fc.displacements[L"hero"] = {-1.375, 0, 0};
    // 0.875 - 1.375 = -0.5 crosses the left edge of screen 9, which has no record and so no
    // neighbour. The viewer then holds -1 and the connector 65535.
    ASSERT_TRUE(viewer.followModel(L"hero", fc));
    EXPECT_EQ(-1, viewer._screenAddress);
    EXPECT_EQ(65535, fc.screenAddress);
}

TEST(PolyExternalViewerTest, WithoutAMapFailsBeforeTheScreenOrTheConnectorChange) {
    testsupport::TestDirectory dir(false);
    // A dealer with no map loaded.
    auto dealer = std::make_shared<raw::ObjectDealer>();
    PolyExternalViewer viewer(dealer, 1, {0, 0, 0}, {128, 120, 0});
    FrameworkConnector fc;
    fc.screenAddress = 77;
    fc.displacements[L"hero"] = {0, 0.25, 0};
    // The failure comes after the move has reached _displayY (120 + 0.25) but before the screen
    // state or the connector change.
    EXPECT_FALSE(viewer.followModel(L"hero", fc));
    EXPECT_EQ(77, fc.screenAddress);
    EXPECT_EQ(0.25, fc.displacements[L"hero"].y) << "the displacement is left as it was";
    EXPECT_DOUBLE_EQ(120, viewer._inScreenY) << "the screen was not advanced";
    EXPECT_DOUBLE_EQ(120.25, viewer._displayY) << "the frame's move already reached the display point";
}

}  // namespace
}  // namespace app::algorithm::architecture
