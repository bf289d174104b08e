/*
 * Runs the whole program headlessly with the joypad tester started by F1 and reads the presented
 * pictures. The tester draws 16 text lines, 11 image rows each, on its blue background, and a line
 * changes when the count of its input changes. The tests compare single lines between frames
 * instead of reading digits. They schedule pad states, key presses, menu commands and failed reads
 * by frame on the headless kit, then check which frames step, stop or restart the tester. Before
 * each run, the fixture writes a .env that sets $TEST_DRIVER.
 */
#include <gtest/gtest.h>

#include <optional>

#include "kit/headless/Headless.h"
#include "support/PictureColours.h"
#include "support/ProgramRun.h"
#include "support/TestDirectory.h"
#include "terminal/MenuResource.h"

namespace {

namespace headless = kit::headless;

// This is the tester's background. It also stays as the clear colour after the tester stops.
constexpr std::uint32_t TEST_BLUE = 0x271B8F;
constexpr int LINE_HEIGHT = 11;
// 16 lines of 11 rows take image rows 0 to 175.
constexpr int LINES = 16;

// A button of -1 sets no button, giving a pad with nothing pressed.
kit::XInputState padWith(int button, std::uint8_t leftTrigger = 0, std::uint8_t rightTrigger = 0) {
    kit::XInputState state{};
    if (button >= 0) {
        state.buttons[button] = 1;
    }
    state.leftTrigger = leftTrigger;
    state.rightTrigger = rightTrigger;
    return state;
}

// A missing frame is a non-fatal failure and returns an empty Picture, so the test reports it and
// goes on.
headless::Picture frame(int n) {
    const std::optional<headless::Picture> picture = headless::pictureOfFrame(n);
    if (!picture) {
        ADD_FAILURE() << "frame " << n << " was not presented";
        return {};
    }
    return *picture;
}

// The picture is the 256x240 image stretched by `scale`; these look at the image's pixels.
std::uint32_t imagePixel(const headless::Picture& picture, int x, int y, int scale = 2) {
    // Reads the top-left device pixel of each image pixel. Scale 2 is the window scale these tests
    // run at unless a menu changes it.
    return picture.at(x * scale, y * scale);
}

bool lineHasText(const headless::Picture& picture, int line) {
    for (int y = line * LINE_HEIGHT; y < (line + 1) * LINE_HEIGHT; ++y) {
        for (int x = 0; x < 256; ++x) {
            if (imagePixel(picture, x, y) == testsupport::PICTURE_BLACK) {
                return true;
            }
        }
    }
    return false;
}

// Returns the rightmost x of black text in the line, or -1 if the line is empty.
int textRightEdge(const headless::Picture& picture, int line) {
    int right = -1;
    for (int y = line * LINE_HEIGHT; y < (line + 1) * LINE_HEIGHT; ++y) {
        for (int x = 0; x < 256; ++x) {
            if (imagePixel(picture, x, y) == testsupport::PICTURE_BLACK && x > right) {
                right = x;
            }
        }
    }
    return right;
}

// Lines are compared pixel by pixel, so any change of a count's digits makes them differ.
bool sameLine(const headless::Picture& a, const headless::Picture& b, int line) {
    for (int y = line * LINE_HEIGHT; y < (line + 1) * LINE_HEIGHT; ++y) {
        for (int x = 0; x < 256; ++x) {
            if (imagePixel(a, x, y) != imagePixel(b, x, y)) {
                return false;
            }
        }
    }
    return true;
}

class JoypadTesterScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::reset();
        // The program reads this file from the test directory at start.
        dir.write(".env", "$TEST_DRIVER 1\n");
    }
    testsupport::TestDirectory dir;
};

TEST_F(JoypadTesterScenarioTest, F1ShowsSixteenLinesOnTheTestColour) {
    headless::pressKey(2, kit::KEY_F1);
    headless::closeWindow(4);

    EXPECT_EQ(0, testsupport::runProgram());

    const headless::Picture first = frame(2);
    // In the frame where F1 is pressed the tester draws nothing, so a device pixel keeps frame 1's
    // colour.
    EXPECT_EQ(frame(1).at(500, 400), first.at(500, 400)) << "the first frame keeps the colour from before";
    const headless::Picture shown = frame(3);
    EXPECT_EQ(TEST_BLUE, imagePixel(shown, 255, 239));
    for (int line = 0; line < LINES; ++line) {
        EXPECT_TRUE(lineHasText(shown, line)) << "line " << line;
    }
    // The check starts at row 16 * 11 + 2 = 178.
    for (int y = LINES * LINE_HEIGHT + 2; y < 240; ++y) {
        for (int x = 0; x < 256; ++x) {
            ASSERT_EQ(TEST_BLUE, imagePixel(shown, x, y))
                << "nothing is drawn below the lines, at " << x << "," << y;
        }
    }
    EXPECT_GT(textRightEdge(shown, 10), textRightEdge(shown, 9)) << "two-digit button numbers are longer";
    EXPECT_EQ(textRightEdge(shown, 0), textRightEdge(shown, 9));
}

TEST_F(JoypadTesterScenarioTest, APadButtonCountsUpWhileHeldAndDropsToZero) {
    headless::connectPad(1, true);
    // A pad with nothing pressed from frame 1, so only the scheduled states change a count.
    headless::setPadState(1, padWith(-1));
    headless::pressKey(2, kit::KEY_F1);
    headless::setPadState(4, padWith(12));  // A: line 12, held 1 in frame 4, 2 in frame 5
    headless::pressKey(5, kit::KEY_F1);     // a start while the tester runs changes nothing
    headless::setPadState(6, padWith(-1));
    headless::closeWindow(7);

    EXPECT_EQ(0, testsupport::runProgram());

    // Frame 3 shows 0, frame 4 shows 1, frame 5 shows 2, and frame 6, after release, shows 0
    // again.
    const headless::Picture zero = frame(3), one = frame(4), two = frame(5), released = frame(6);
    EXPECT_FALSE(sameLine(zero, one, 12)) << "0 then 1";
    EXPECT_FALSE(sameLine(one, two, 12)) << "1 then 2";
    EXPECT_TRUE(sameLine(zero, released, 12)) << "back to 0";
    for (int line = 0; line < LINES; ++line) {
        if (line != 12) {
            EXPECT_TRUE(sameLine(zero, two, line)) << "line " << line << " must not change";
        }
    }
}

TEST_F(JoypadTesterScenarioTest, TriggersCountOnLinesTenAndEleven) {
    headless::connectPad(1, true);
    headless::pressKey(2, kit::KEY_F1);
    headless::setPadState(4, padWith(-1, 1, 0));
    headless::setPadState(5, padWith(-1, 0, 1));
    headless::closeWindow(6);

    EXPECT_EQ(0, testsupport::runProgram());

    EXPECT_FALSE(sameLine(frame(3), frame(4), 10)) << "the left trigger at 1 counts";
    EXPECT_TRUE(sameLine(frame(3), frame(4), 11));
    EXPECT_TRUE(sameLine(frame(3), frame(5), 10)) << "released";
    EXPECT_FALSE(sameLine(frame(3), frame(5), 11)) << "the right trigger at 1 counts";
}

TEST_F(JoypadTesterScenarioTest, WithoutAPadTheKeyboardTableCounts) {
    headless::pressKey(2, kit::KEY_F1);
    headless::holdKey(4, 5, kit::KEY_W);  // BUTTON_UP
    headless::closeWindow(7);

    EXPECT_EQ(0, testsupport::runProgram());

    EXPECT_FALSE(sameLine(frame(3), frame(4), 0));
    EXPECT_FALSE(sameLine(frame(4), frame(5), 0));
    EXPECT_TRUE(sameLine(frame(3), frame(6), 0));
    EXPECT_TRUE(sameLine(frame(3), frame(5), 1));
}

TEST_F(JoypadTesterScenarioTest, ResetRestartsTheCountsAndStopEndsTheRun) {
    headless::connectPad(1, true);
    headless::setPadState(1, padWith(12));                   // A held from the first frame of the run on
    headless::pressKey(2, kit::KEY_F1, false, false, true);  // Shift+F1 starts the tester as well
    headless::pressKey(5, kit::KEY_R, true);                 // Ctrl+R: a fresh joystick in frame 5
    headless::menuCommand(7, terminal::MENU_STOP);
    headless::closeWindow(9);

    EXPECT_EQ(0, testsupport::runProgram());

    // Held 1 in frame 2, 2 in frame 3, 3 in frame 4; after the reset 1 in frame 5 and 2 in frame 6.
    EXPECT_FALSE(sameLine(frame(4), frame(5), 12));
    // Frame 3 shows 2 and frame 5 shows 1 after the reset, so they differ.
    EXPECT_FALSE(sameLine(frame(3), frame(5), 12));
    // Frame 6 counts 2 again, the same as frame 3 before the reset.
    EXPECT_TRUE(sameLine(frame(3), frame(6), 12)) << "the count starts again";
    const headless::Picture stopped = frame(7);
    EXPECT_FALSE(lineHasText(stopped, 0)) << "stopped: the sequence is deleted before it is stepped";
    // The stopped frame is cleared with the tester's blue, and frame 8 is black.
    EXPECT_EQ(TEST_BLUE, imagePixel(stopped, 100, 100)) << "cleared with the colour from before";
    EXPECT_EQ(testsupport::PICTURE_BLACK, imagePixel(frame(8), 100, 100));
}

TEST_F(JoypadTesterScenarioTest, APadThatCannotBeReadStopsTheRun) {
    headless::connectPad(1, true);
    headless::pressKey(2, kit::KEY_F1);
    // Frame 4's pad read fails. The tester is not stepped in that frame and is deleted in frame 5,
    // and the F1 in frame 7 starts it again.
    headless::failPadRead(4);
    headless::pressKey(7, kit::KEY_F1);
    headless::closeWindow(9);

    EXPECT_EQ(0, testsupport::runProgram());

    EXPECT_TRUE(lineHasText(frame(3), 0));
    const headless::Picture failed = frame(4);
    EXPECT_FALSE(lineHasText(failed, 0)) << "the tester is not stepped in the failing frame";
    EXPECT_EQ(TEST_BLUE, imagePixel(failed, 100, 100)) << "but the frame is presented";
    EXPECT_FALSE(lineHasText(frame(5), 0)) << "deleted in the next frame";
    EXPECT_EQ(testsupport::PICTURE_BLACK, imagePixel(frame(6), 100, 100));
    EXPECT_TRUE(lineHasText(frame(8), 0)) << "a new start runs again";
}

TEST_F(JoypadTesterScenarioTest, AKeyReadThatFailsWithAPadStopsNothing) {
    headless::connectPad(1, true);
    headless::pressKey(2, kit::KEY_F1);
    headless::setPadState(4, padWith(12));
    // With a pad connected, failed key reads in frames 4 and 5 do not stop the tester, and the
    // pad's count still rises.
    headless::failKeyRead(4);
    headless::failKeyRead(5);
    headless::closeWindow(7);

    EXPECT_EQ(0, testsupport::runProgram());

    for (int n : {4, 5, 6}) {
        EXPECT_TRUE(lineHasText(frame(n), 0)) << "the tester is stepped in frame " << n;
    }
    EXPECT_FALSE(sameLine(frame(3), frame(4), 12)) << "the pad is read: 0 then 1";
    EXPECT_FALSE(sameLine(frame(4), frame(5), 12)) << "1 then 2";
}

// Without a pad a failed key read is a sample not taken: the counts stay, and the run goes on.
TEST_F(JoypadTesterScenarioTest, AKeyReadThatFailsWithoutAPadCountsNoFrame) {
    headless::pressKey(2, kit::KEY_F1);
    headless::holdKey(4, 6, kit::KEY_W);
    headless::failKeyRead(5);
    headless::closeWindow(7);

    EXPECT_EQ(0, testsupport::runProgram());

    EXPECT_FALSE(sameLine(frame(3), frame(4), 0)) << "W held 1";
    EXPECT_TRUE(lineHasText(frame(5), 0)) << "the failed frame still shows the lines";
    EXPECT_TRUE(sameLine(frame(4), frame(5), 0)) << "still 1";
    // Frame 6 reads the keys again, and W, still held, counts 2.
    EXPECT_FALSE(sameLine(frame(5), frame(6), 0)) << "2 once the keys are read again";
}

TEST_F(JoypadTesterScenarioTest, TheImageIsStretchedByTheScale) {
    headless::pressKey(2, kit::KEY_F1);
    headless::menuCommand(4, terminal::MENU_SCALE_4X);
    headless::menuCommand(5, terminal::MENU_SCALE_1X);
    headless::closeWindow(6);

    EXPECT_EQ(0, testsupport::runProgram());

    const headless::Picture twice = frame(3), four = frame(4), once = frame(5);
    // At 4x the 256-wide image presents 1024 device pixels across, and at 1x 256.
    ASSERT_EQ(1024, four.width);
    ASSERT_EQ(256, once.width);
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 256; ++x) {
            const std::uint32_t expected = imagePixel(twice, x, y);
            ASSERT_EQ(expected, imagePixel(once, x, y, 1)) << x << "," << y;
            // d runs over the 4x4 block: d % 4 is the column and d / 4 is the row.
            for (int d = 0; d < 16; ++d) {
                ASSERT_EQ(expected, four.at(4 * x + d % 4, 4 * y + d / 4)) << x << "," << y;
            }
        }
    }
}

}  // namespace
