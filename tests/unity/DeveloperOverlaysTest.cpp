/*
 * Tests the developer overlays by drawing them into a blank 256 by 240 headless image and
 * comparing pixels. Each case sets every DebuggerParams switch through setSwitches, places a
 * FakeModel, and fills the FrameworkConnector's displacement snapshot and screen origin. It then
 * calls the four draw functions in the order the stage frame uses. The mark cases compare the
 * pixels of the mark colour with sets of 2 by 2 squares. The readout cases draw the expected boxes
 * and text with kit calls into a second image and report the first pixel that differs.
 */
#include "unity/DeveloperOverlays.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/components/FrameworkConnector.h"
#include "kit/Kit.h"
#include "kit/core/ImageFixtures.h"
#include "kit/headless/Headless.h"
#include "support/FakeModel.h"
#include "unity/DebuggerParams.h"

namespace unity {
namespace {

using app::components::FrameworkConnector;
using app::raw::PointF;
using testsupport::FakeModel;

// Mirrors the DebuggerParams fields one for one, with every switch off and every mode 0 by
// default.
struct Switches {
    bool center = false;
    bool front = false;
    bool bottom = false;
    bool top = false;
    int valueMode = 0;
    int coordinateMode = 0;
    int speedMode = 0;
};

// points and modes each set one group of switches and leave the other group at its defaults.
Switches points(bool center, bool front, bool bottom, bool top) {
    Switches s;
    s.center = center;
    s.front = front;
    s.bottom = bottom;
    s.top = top;
    return s;
}

Switches modes(int valueMode, int coordinateMode, int speedMode) {
    Switches s;
    s.valueMode = valueMode;
    s.coordinateMode = coordinateMode;
    s.speedMode = speedMode;
    return s;
}

// Writes every field, so a switch left on by an earlier case cannot carry over into the next one
// through the shared instance.
void setSwitches(const Switches& s) {
    DebuggerParams& params = DebuggerParams::getInstance();
    params.collisionPointsCenter = s.center;
    params.collisionPointsFront = s.front;
    params.collisionPointsBottom = s.bottom;
    params.collisionPointsTop = s.top;
    params.collisionValueMode = s.valueMode;
    params.coordinateMode = s.coordinateMode;
    params.moveSpeedMode = s.speedMode;
}

class OverlaysTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Resets the headless kit before the images are made, so state from earlier tests does not
        // carry over.
        kit::headless::reset();
        actual = blankImage();
        expected = blankImage();
    }

    static int blankImage() {
        const int image = kit::makeDrawableImage(256, 240, 0);
        kit::setDrawTarget(image);
        // The image is cleared to the background (0, 0, 0, 0); the colour comparisons below look
        // only at the low 24 bits.
        kit::setBackgroundColour(0, 0, 0, 0);
        kit::clearDrawTarget();
        return image;
    }

    // What the stage frame draws for one model, in its order.
    void drawOverlaysInto(int image, FakeModel& model) {
        // Later draws land over earlier ones, which is why the case with both values and
        // coordinates expects the coordinate box on top of the value box.
        kit::setDrawTarget(image);
        drawCollisionPoints(model, fc);
        drawCollisionValues(model, fc);
        drawCoordinates(model, fc);
        drawSpeed(model);
    }

    std::set<std::pair<int, int>> pixelsOfColour(int image, kit::Colour colour) const {
        std::set<std::pair<int, int>> found;
        for (int y = 0; y < 240; ++y) {
            for (int x = 0; x < 256; ++x) {
                // Only the low 24 bits are compared, so the top byte of each pixel does not
                // matter.
                if ((kittest::pixelOf(image, x, y) & 0xFFFFFFu) == colour) {
                    found.insert({x, y});
                }
            }
        }
        return found;
    }

    // The first pixel where the two images differ, described; empty when they are
    // equal.
    std::string firstDifference() const {
        for (int y = 0; y < 240; ++y) {
            for (int x = 0; x < 256; ++x) {
                const auto want = kittest::pixelOf(expected, x, y) & 0xFFFFFFu;
                const auto got = kittest::pixelOf(actual, x, y) & 0xFFFFFFu;
                if (want != got) {
                    // Colours are printed as the decimal value of their low 24 bits.
                    return "at (" + std::to_string(x) + ", " + std::to_string(y) + ") expected " +
                           std::to_string(want) + ", got " + std::to_string(got);
                }
            }
        }
        return "";
    }

    // One connector for each test; the mark cases clear its snapshot for each case, and the
    // readout cases overwrite the hero entry and the screen origin each time.
    FrameworkConnector fc;
    int actual = -1;
    int expected = -1;
};

struct Marks {
    std::string name;
    Switches switches;
    std::int8_t facing;
    PointF snapshot;
    std::vector<std::pair<int, int>> marks;  // the points the 2 by 2 marks stand on
};

// A model at (100, 50); the marks stand where the probe points of this frame's
// move lie.
TEST_F(OverlaysTest, MarksTheProbePointsOfTheSwitchedGroups) {
    // From the expected points, with the model at (100, 50): the centre column is x + 16 at y + 2,
    // y + 9 and y + 24. The front column is x + 24 facing right and x + 8 facing left. The bottom
    // row is at y + 25 and the top row at y + 1, each at x + 23, x + 16 and x + 9. A snapshot of
    // (2.5, 3.25) moves the centre to (118.5, 55.25), which is marked at (118, 55).
    const std::vector<Marks> cases = {
        {"nothing switched on", Switches{}, 1, {}, {}},
        {"centre column", points(true, false, false, false), 1, {}, {{116, 52}, {116, 59}, {116, 74}}},
        {"centre column moved by the snapshot",
         points(true, false, false, false),
         1,
         {2.5, 3.25},
         {{118, 55}, {118, 62}, {118, 77}}},
        {"front column standing, facing right",
         points(false, true, false, false),
         1,
         {},
         {{124, 52}, {124, 59}, {124, 74}}},
        {"front column standing, facing left",
         points(false, true, false, false),
         -1,
         {},
         {{108, 52}, {108, 59}, {108, 74}}},
        {"front column moving left while facing right",
         points(false, true, false, false),
         1,
         {-1.375, 0},
         {{106, 52}, {106, 59}, {106, 74}}},
        {"bottom row", points(false, false, true, false), 1, {}, {{123, 75}, {116, 75}, {109, 75}}},
        {"top row", points(false, false, false, true), 1, {}, {{123, 51}, {116, 51}, {109, 51}}},
        {"top and bottom: the top row only",
         points(false, false, true, true),
         1,
         {},
         {{123, 51}, {116, 51}, {109, 51}}},
    };
    const kit::Colour markColour = kit::colourOf(0, 255, 32);
    for (const Marks& c : cases) {
        actual = blankImage();
        setSwitches(c.switches);
        FakeModel model(L"hero", {100, 50, 0});
        model.facing = c.facing;
        fc.displacementSnapshot.clear();
        // The move in the snapshot decides the front: moving left by 1.375 while facing right puts
        // the front column at 100 - 1.375 + 8 = 106.625, marked at x 106.
        fc.displacementSnapshot[L"hero"] = c.snapshot;
        drawOverlaysInto(actual, model);
        std::set<std::pair<int, int>> want;
        for (const auto& [x, y] : c.marks) {
            // Each mark is a 2 by 2 square whose lower-right pixel is the listed point.
            want.insert({{x - 1, y - 1}, {x, y - 1}, {x - 1, y}, {x, y}});
        }
        // Comparing whole sets also catches stray pixels in the mark colour, so groups that are
        // switched off must draw nothing.
        EXPECT_EQ(want, pixelsOfColour(actual, markColour)) << c.name;
    }
}

struct Line {
    int x;
    int y;
    std::wstring text;
    bool red;
};

struct Box {
    int x1, y1, x2, y2;
    int r, g, b;
    std::vector<Line> lines;
};

// Draws each box in its colour and then its lines: red where the line is flagged red, blue
// otherwise.
void drawReference(int image, const std::vector<Box>& boxes) {
    kit::setDrawTarget(image);
    for (const Box& box : boxes) {
        kit::drawBox(box.x1, box.y1, box.x2, box.y2, kit::colourOf(box.r, box.g, box.b), 1);
        for (const Line& line : box.lines) {
            kit::drawString(line.x, line.y, line.text.c_str(),
                            line.red ? kit::colourOf(255, 0, 0) : kit::colourOf(0, 0, 255), 0);
        }
    }
}

Box valueBox(std::wstring x0, std::wstring y1, std::wstring y2, std::wstring y3) {
    return {0,
            0,
            56,
            42,
            146,
            232,
            216,
            {{0, 0, L"X0:" + x0, true},
             {0, 10, L"Y1:" + y1, false},
             {0, 20, L"Y2:" + y2, false},
             {0, 30, L"Y3:" + y3, false}}};
}

Box coordinateBox(std::wstring x, std::wstring y) {
    return {0, 0, 50, 22, 245, 211, 179, {{0, 0, L"X:" + x, true}, {0, 10, L"Y:" + y, false}}};
}

// The speed box spans x 184 to 256, the rightmost 72 columns, and both of its lines start at x
// 184.
Box speedBox(std::wstring x, std::wstring y) {
    return {184, 0,   256, 22,
            216, 191, 216, {{184, 0, L"SpeedX:" + x, true}, {184, 10, L"SpeedY:" + y, false}}};
}

struct Readouts {
    std::string name;
    Switches switches;
    std::int8_t facing;
    std::vector<Box> reference;
};

// A model at (100.5, 50.25) that moved (1.375, -4.87109375) this frame, on a
// screen whose top-left lies at (-3, 16) in the view, with speeds -1.375 and
// -4.87109375.
TEST_F(OverlaysTest, DrawsTheSwitchedReadoutsWithTheirValuesInTheirBoxes) {
    // The Y lines are the same for all four value groups in this setup; only the X0 line changes
    // between them.
    const Box columnRows = valueBox(L"", L"24.40", L"2B.40", L"3A.40");
    auto withX0 = [&](std::wstring x0) {
        Box box = columnRows;
        box.lines[0].text = L"X0:" + x0;
        return box;
    };
    // The coordinates trace as position plus move plus 16. View X is 100.5 + 1.375 + 16 = 117.875,
    // read as 75.E0; the screen at -3 adds 3, giving 120.875, or 78.E0. View Y is 50.25 -
    // 4.87109375 + 16 = 61.37890625, or 3D.61, and 16 less on the screen gives 2D.61.
    const std::vector<Readouts> cases = {
        {"values of the centre column", modes(1, 0, 0), 1, {withX0(L"77.80")}},
        // The snapshot moves right, so the front is on the right whatever the
        // facing.
        {"values of the front column", modes(2, 0, 0), -1, {withX0(L"7F.80")}},
        {"values of the bottom row", modes(3, 0, 0), 1, {withX0(L"80.80")}},
        {"values of the top row", modes(4, 0, 0), 1, {withX0(L"68.80")}},
        {"centre point on the screen", modes(0, 1, 0), 1, {coordinateBox(L"78.E0", L"2D.61")}},
        {"centre point in the view", modes(0, 2, 0), 1, {coordinateBox(L"75.E0", L"3D.61")}},
        {"speeds", modes(0, 0, 1), 1, {speedBox(L"FE.A0", L"FB.21")}},
        {"values and coordinates: the coordinate box covers the upper part",
         modes(1, 1, 0),
         1,
         {withX0(L"77.80"), coordinateBox(L"78.E0", L"2D.61")}},
        {"modes outside those listed draw nothing", modes(5, 3, 2), 1, {}},
        {"negative modes draw nothing", modes(-1, -1, -1), 1, {}},
    };
    for (const Readouts& c : cases) {
        actual = blankImage();
        expected = blankImage();
        setSwitches(c.switches);
        FakeModel model(L"hero", {100.5, 50.25, 0});
        model.facing = c.facing;
        model.horizontalSpeed = -1.375;
        model.verticalSpeed = -4.87109375;
        fc.screenOrigin = {-3, 16, 0};
        fc.displacementSnapshot[L"hero"] = {1.375, -4.87109375, 0};
        drawOverlaysInto(actual, model);
        drawReference(expected, c.reference);
        // An empty string means the two images match pixel for pixel in their low 24 bits.
        EXPECT_EQ("", firstDifference()) << c.name;
    }
}

TEST_F(OverlaysTest, TheReadoutsWriteText) {
    setSwitches(modes(0, 0, 1));
    FakeModel model(L"hero");
    drawOverlaysInto(actual, model);
    const kit::Colour fill = kit::colourOf(216, 191, 216);
    const auto filled = pixelsOfColour(actual, fill);
    // 72 by 22 is the speed box's area; having fewer pixels of its fill colour than that shows the
    // text covered part of it.
    EXPECT_LT(filled.size(), std::size_t{72 * 22}) << "expected the lines to cover part of the box";
    EXPECT_GT(filled.size(), std::size_t{0});
}

TEST_F(OverlaysTest, AModelWithoutASnapshotEntryIsMarkedWhereItStands) {
    setSwitches(points(true, false, false, false));
    // A model named "nobody" has no snapshot entry, so no move is added: the centre mark stays at
    // (116, 52), and its three 2 by 2 marks make 12 pixels.
    FakeModel model(L"nobody", {100, 50, 0});
    fc.displacementSnapshot[L"hero"] = {5, 5, 0};
    drawOverlaysInto(actual, model);
    const auto marks = pixelsOfColour(actual, kit::colourOf(0, 255, 32));
    EXPECT_EQ(1u, marks.count({116, 52}));
    EXPECT_EQ(12u, marks.size());
}

}  // namespace
}  // namespace unity
