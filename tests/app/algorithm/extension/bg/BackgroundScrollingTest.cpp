/*
 * Tests how doNavigate splits a move between scrolling the screen origin and moving the point. The
 * split depends on the link nibbles of the current screen's map record. Each case builds a fresh
 * BackgroundScrolling over a map made with TinyMap. It then checks the point, the origin and the
 * stored step, which is how far the point itself moved, and checks that the screen address is
 * kept.
 */
#include "app/algorithm/extension/bg/BackgroundScrolling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestDirectory.h"
#include "support/TinyMap.h"

namespace app::algorithm::extension::bg {
namespace {

using raw::PointF;
using testsupport::CLOSED;
using testsupport::links;
using testsupport::OPEN;

struct Navigation {
    std::string name;
    std::uint8_t verticalLinks;  // of screen 1, the map's only record
    std::uint8_t horizontalLinks;
    // Passed to doNavigate; 9 matches no record.
    int screenAddress;
    PointF origin;
    PointF point;
    PointF move;
    // The results expected after doNavigate for the point, the origin and the step.
    PointF pointAfter;
    PointF originAfter;
    PointF step;
};

// The centre lines are x 128 and y 119.
const std::vector<Navigation> NAVIGATIONS = {
    {"a fall from the start point stays on the display",
     links(CLOSED, CLOSED),
     links(CLOSED, CLOSED),
     1,
     {0, 0},
     {128, 16},
     {0, 0.25},
     {128, 16.25},
     {0, 0},
     {0, 0.25}},
    {"a closed downward link lets the point fall past the centre line",
     links(OPEN, CLOSED),
     links(OPEN, OPEN),
     1,
     {0, 0},
     {128, 118.9},
     {0, 0.25},
     {128, 119.15},
     {0, 0},
     {0, 0.25}},
    {"an open downward link scrolls from the centre line 119",
     links(CLOSED, OPEN),
     links(CLOSED, CLOSED),
     1,
     {0, 0},
     {128, 118.5},
     {0, 1},
     {128, 119},
     {0, -0.5},
     {0, 0.5}},
    {"an open rightward link: the point runs to the centre line, the rest scrolls",
     links(CLOSED, CLOSED),
     links(CLOSED, OPEN),
     1,
     {0, 0},
     {127, 120},
     {1.375, 0},
     {128, 120},
     {-0.375, 0},
     {1, 0}},
    {"a point on the centre line leaves the whole move to the scroll",
     links(CLOSED, CLOSED),
     links(CLOSED, OPEN),
     1,
     {-0.375, 0},
     {128, 120},
     {1.375, 0},
     {128, 120},
     {-1.75, 0},
     {0, 0}},
    {"a closed rightward link snaps the left screen out of view",
     links(CLOSED, CLOSED),
     links(OPEN, CLOSED),
     1,
     {1, 0},
     {128, 120},
     {1.375, 0},
     {128.375, 120},
     {0, 0},
     {0.375, 0}},
    {"a closed rightward link with the screen in place moves the point",
     links(CLOSED, CLOSED),
     links(OPEN, CLOSED),
     1,
     {0, 0},
     {128.375, 120},
     {1.375, 0},
     {129.75, 120},
     {0, 0},
     {1.375, 0}},
    {"an open leftward link scrolls from the centre line",
     links(CLOSED, CLOSED),
     links(OPEN, CLOSED),
     1,
     {0, 0},
     {128, 120},
     {-1.375, 0},
     {128, 120},
     {1.375, 0},
     {0, 0}},
    {"a leftward move that stays right of the centre line moves the point",
     links(OPEN, OPEN),
     links(OPEN, OPEN),
     1,
     {0, 0},
     {130, 120},
     {-1.375, 0},
     {128.625, 120},
     {0, 0},
     {-1.375, 0}},
    {"scrolling back toward the current screen asks no link",
     links(CLOSED, CLOSED),
     links(CLOSED, CLOSED),
     1,
     {-10, 0},
     {128, 120},
     {-1.375, 0},
     {128, 120},
     {-8.625, 0},
     {0, 0}},
    {"both axes at once",
     links(CLOSED, OPEN),
     links(CLOSED, OPEN),
     1,
     {0, 0},
     {127, 118},
     {1.375, 2},
     {128, 119},
     {-0.375, -1},
     {1, 1}},
    {"a screen missing from the index has every passage closed",
     links(OPEN, OPEN),
     links(OPEN, OPEN),
     9,
     {0, 0},
     {127, 118},
     {1.375, 2},
     {128.375, 120},
     {0, 0},
     {1.375, 2}},
};

TEST(BackgroundScrollingTest, SplitsAMoveBetweenScrollAndPointAsTheLinksAllow) {
    testsupport::TestDirectory dir(false);
    for (const Navigation& c : NAVIGATIONS) {
        // One record, address 1, with zero neighbours and this case's link bytes.
        BackgroundScrolling scrolling(testsupport::dealerWithMap(
            testsupport::mapBytes({{1, 0, 0, 0, 0, c.verticalLinks, c.horizontalLinks}})));
        PointF origin = c.origin;
        double x = c.point.x;
        double y = c.point.y;
        // origin, x and y are updated in place.
        scrolling.doNavigate(c.move, c.screenAddress, origin, x, y);
        EXPECT_EQ(c.screenAddress, scrolling._screenAddress) << c.name;
        EXPECT_DOUBLE_EQ(c.pointAfter.x, x) << c.name << ": point x";
        EXPECT_DOUBLE_EQ(c.pointAfter.y, y) << c.name << ": point y";
        EXPECT_DOUBLE_EQ(c.originAfter.x, origin.x) << c.name << ": origin x";
        EXPECT_DOUBLE_EQ(c.originAfter.y, origin.y) << c.name << ": origin y";
        EXPECT_DOUBLE_EQ(c.step.x, scrolling._step.x) << c.name << ": step x";
        EXPECT_DOUBLE_EQ(c.step.y, scrolling._step.y) << c.name << ": step y";
        // Only x and y ever take part, so the step's z stays 0.
        EXPECT_EQ(0.0, scrolling._step.z) << c.name << ": step z";
    }
}

// Moving right asks the low nibble of the horizontal byte, left its high nibble, down the low nibble of
// the vertical byte, up its high nibble; only the codes 1, 7, 8 and 10 open.
TEST(BackgroundScrollingTest, OnlyTheOpenCodesLetTheScreensScrollInEachDirection) {
    // The point starts on both centre lines, so a move through an open link scrolls at once and a
    // closed one moves the point instead.
    testsupport::TestDirectory dir(false);
    struct Direction {
        const char* name;
        PointF move;
        bool horizontal;
        bool highNibble;
    };
    const std::vector<Direction> directions = {
        {"right", {1, 0}, true, false},
        {"left", {-1, 0}, true, true},
        {"down", {0, 1}, false, false},
        {"up", {0, -1}, false, true},
    };
    // Every four-bit code is tried in each direction; per the comment above, only 1, 7, 8 and 10
    // open.
    for (std::uint8_t code = 0; code < 16; ++code) {
        const bool open = code == 1 || code == 7 || code == 8 || code == 10;
        for (const Direction& d : directions) {
            // The code under test goes in the nibble this direction asks, and the other nibble
            // stays closed.
            const std::uint8_t byte = d.highNibble ? links(code, CLOSED) : links(CLOSED, code);
            const std::uint8_t others = links(CLOSED, CLOSED);
            BackgroundScrolling scrolling(testsupport::dealerWithMap(testsupport::mapBytes(
                {{1, 0, 0, 0, 0, d.horizontal ? others : byte, d.horizontal ? byte : others}})));
            PointF origin{0, 0, 0};
            double x = 128;
            double y = 119;
            scrolling.doNavigate(d.move, 1, origin, x, y);
            // Any change of origin means the move scrolled rather than moved the point.
            const bool scrolled = origin.x != 0 || origin.y != 0;
            EXPECT_EQ(open, scrolled) << "code " << int(code) << " moving " << d.name;
        }
    }
}

// A map whose last record ends before its link bytes: the reads stay inside and the passages count as
// closed.
TEST(BackgroundScrollingTest, ARecordCutShortBeforeItsLinkBytesHasItsPassagesClosed) {
    testsupport::TestDirectory dir(false);
    std::vector<char> bytes =
        testsupport::mapBytes({{1, 0, 0, 0, 0, 0x11, 0x11}, {2, 0, 0, 0, 0, 0x11, 0x11}});
    // The bytes are cut inside the second record, whose address is 2.
    bytes.resize(256 + 9);  // record 1 keeps its address and neighbours, not its links
    BackgroundScrolling scrolling(testsupport::dealerWithMap(bytes));
    PointF origin{0, 0, 0};
    double x = 128;
    double y = 119;
    // Asks for screen 2, the cut record, moving one right and one down.
    scrolling.doNavigate({1, 1, 0}, 2, origin, x, y);
    EXPECT_DOUBLE_EQ(0, origin.x) << "expected no horizontal scroll";
    EXPECT_DOUBLE_EQ(0, origin.y) << "expected no vertical scroll";
    // With both passages closed, the whole move goes to the point: 128 to 129 and 119 to 120.
    EXPECT_DOUBLE_EQ(129, x);
    EXPECT_DOUBLE_EQ(120, y);
}

}  // namespace
}  // namespace app::algorithm::extension::bg
