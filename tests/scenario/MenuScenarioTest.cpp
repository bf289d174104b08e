/*
 * Scripts menu clicks into whole-program runs on the headless backend and checks the result from
 * its record: frames run, pictures presented, the window's size and the debugger switches. Each
 * test has its own working directory from TestDirectory and a cleared record from SetUp. It queues
 * commands by frame, runs the program once, and only then reads the record.
 */
#include <gtest/gtest.h>

#include <vector>

#include "kit/headless/Headless.h"
#include "support/ProgramRun.h"
#include "support/TestDirectory.h"
#include "terminal/MenuResource.h"
#include "unity/DebuggerParams.h"

namespace terminal {
namespace {

namespace headless = kit::headless;

class MenuScenarioTest : public ::testing::Test {
protected:
    // Clears the scripts and the record that an earlier test left in the headless backend.
    void SetUp() override { headless::reset(); }
    testsupport::TestDirectory dir;
};

TEST_F(MenuScenarioTest, QuitClosesTheWindowAndEndsWithExitCodeZero) {
    headless::menuCommand(3, MENU_QUIT);

    EXPECT_EQ(0, testsupport::runProgram());

    // The quit in frame 3 comes before that frame's drawing, so only frames 1 and 2 present
    // although three frames ran.
    EXPECT_EQ(3, headless::framesRun());
    EXPECT_EQ(2, headless::presentCount());
    EXPECT_FALSE(headless::window().open);
}

TEST_F(MenuScenarioTest, ScaleItemsResizeTheWindowAndThePicture) {
    struct Step {
        int frame;
        unsigned command;
        int width;
        int height;
    };
    // Each expected size is the 256 by 240 picture times the scale, so 4x gives 1024 by 960. The
    // picture of a step's own frame already has the new size.
    const std::vector<Step> steps = {
        {2, MENU_SCALE_4X, 1024, 960},
        {3, MENU_SCALE_1X, 256, 240},
        {4, MENU_SCALE_2X, 512, 480},
    };
    for (const Step& s : steps) {
        headless::menuCommand(s.frame, static_cast<int>(s.command));
    }
    headless::closeWindow(5);

    EXPECT_EQ(0, testsupport::runProgram());

    // Frame 1 is drawn at the starting 2x scale. The window keeps the 2x size of the last step.
    EXPECT_EQ(512, headless::pictureOfFrame(1)->width);
    for (const Step& s : steps) {
        const headless::Picture picture = *headless::pictureOfFrame(s.frame);
        EXPECT_EQ(s.width, picture.width) << "frame " << s.frame;
        EXPECT_EQ(s.height, picture.height) << "frame " << s.frame;
    }
    EXPECT_EQ(512, headless::window().settings.clientWidth);
    EXPECT_EQ(480, headless::window().settings.clientHeight);
}

TEST_F(MenuScenarioTest, AFailingScaleChangeEndsTheLoopWithTheOldScale) {
    // Makes the headless backend refuse client resizes, so the 4x click in frame 3 cannot take
    // effect.
    headless::failClientResize(true);
    headless::menuCommand(3, MENU_SCALE_4X);

    EXPECT_EQ(0, testsupport::runProgram());

    EXPECT_LE(headless::framesRun(), 4) << "the quit message ends the loop at its next message processing";
    EXPECT_GE(headless::presentCount(), 2);
    for (const headless::Picture& picture : headless::pictures()) {
        EXPECT_EQ(512, picture.width) << "frame " << picture.frame << " at the old scale";
    }
    EXPECT_EQ(512, headless::window().settings.clientWidth);
    EXPECT_EQ(480, headless::window().settings.clientHeight);
}

TEST_F(MenuScenarioTest, EveryDebuggerItemSetsItsSwitch) {
    const unsigned clicks[] = {MENU_POINTS_CENTER, MENU_POINTS_FRONT,  MENU_POINTS_BOTTOM, MENU_POINTS_TOP,
                               MENU_VALUES_CENTER, MENU_VALUES_FRONT,  MENU_VALUES_BOTTOM, MENU_VALUES_TOP,
                               MENU_COORDS_CENTER, MENU_COORDS_STATIC, MENU_SPEED};
    // One click per frame from frame 2, so the eleven clicks take frames 2 to 12 and the close
    // comes in frame 13.
    int frame = 2;
    for (unsigned id : clicks) {
        headless::menuCommand(frame++, static_cast<int>(id));
    }
    headless::closeWindow(frame);

    EXPECT_EQ(0, testsupport::runProgram());

    const auto& params = unity::DebuggerParams::getInstance();
    EXPECT_TRUE(params.collisionPointsCenter);
    EXPECT_TRUE(params.collisionPointsFront);
    EXPECT_TRUE(params.collisionPointsBottom);
    EXPECT_TRUE(params.collisionPointsTop);
    EXPECT_EQ(4, params.collisionValueMode) << "the last of the group clicked";
    // Coordinate centre and then static were clicked, and the later click sets the mode.
    EXPECT_EQ(2, params.coordinateMode);
    EXPECT_EQ(1, params.moveSpeedMode);
}

}  // namespace
}  // namespace terminal
