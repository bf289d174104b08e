/*
 * Runs the whole program headlessly with the demo stage started and checks what a player would
 * see, both in the stage's state and in the presented pictures. The fixture schedules input by
 * frame number on the headless kit and records a StageState at the start of every frame through
 * recordStage. It then runs the program until a scheduled window close, and the tests look up
 * states by frame with at(). Pictures are compared pixel by pixel, either with a picture drawn
 * from a recorded state or with another presented frame. The tests cover the start, scrolling, a
 * closed link between screens, ladders, jump heights, pause and single-frame advance, reset, menu
 * overlays and a missing map file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/Kit.h"
#include "kit/headless/Headless.h"
#include "support/ProgramRun.h"
#include "support/StageProbe.h"
#include "support/TestDirectory.h"
#include "terminal/ErrorTrap.h"
#include "terminal/MenuResource.h"

namespace {

namespace headless = kit::headless;
using testsupport::StageState;

// The stage's keys without a pad: W S A D steer, M is the A button (jump).
constexpr int START_FRAME = 2;         // Shift+F1: the stage loads in this frame
constexpr int FIRST_STAGE_FRAME = 3;   // and runs from the next
constexpr double STANDING_Y = 167;     // on the grass of the top screens: bottom probe row on row 12
constexpr double CENTRE_LINE_X = 112;  // the hero's left edge while its centre stays on x 128

// Runs the whole program with the stage started by Shift+F1 in frame 2, recording the stage's state at
// the start of every frame until `frames` have run.
class DemoStageScenarioTest : public ::testing::Test {
protected:
    // Clears the scheduled input and kept pictures from any earlier run in the same process.
    void SetUp() override { headless::reset(); }

    // All other input must be scheduled before this call, because the program runs to its end
    // inside runProgram. The close comes one frame after `frames`, so a state for frame `frames`
    // is still recorded, and runProgram is given five frames beyond `frames`.
    int run(int frames, const std::wstring& commandLine = L"", bool shift = true) {
        // The last flag is Shift, so the default start is Shift+F1. The debug case passes false
        // and starts with plain F1.
        headless::pressKey(START_FRAME, kit::KEY_F1, false, false, shift);
        testsupport::recordStage(states);
        headless::closeWindow(frames + 1);
        return testsupport::runProgram(commandLine, frames + 5);
    }

    // Looks up the state recorded at the start of `frame` among all the recorded states.
    const StageState& at(int frame) const { return testsupport::stateAt(states, frame); }

    // The presented picture of the frame against the one drawn from the state that frame began with.
    void expectPictureOfState(int frame) const {
        const auto presented = testsupport::presentedStagePicture(frame);
        const auto expected = testsupport::stagePicture(at(frame));
        // The pictures are 256 pixels wide in row order, so i % 256 is x and i / 256 is y. ASSERT
        // stops at the first differing pixel instead of reporting thousands of them.
        for (int i = 0; i < 256 * 240; ++i) {
            ASSERT_EQ(expected[i], presented[i])
                << "frame " << frame << " at (" << i % 256 << ", " << i / 256 << ")";
        }
    }

    // Each test gets its own directory, in which the program runs and which the failure test reads
    // files from.
    testsupport::TestDirectory dir;
    std::vector<StageState> states;
};

TEST_F(DemoStageScenarioTest, TheFirstStageFrameShowsScreenOneWithTheHeroAtItsStart) {
    // Only these frames' pictures are kept for pictureOfFrame to return.
    headless::keepPictures({START_FRAME, FIRST_STAGE_FRAME});
    EXPECT_EQ(0, run(5));

    // The loader's frame presents only the kit's initial background, read at a device pixel away
    // from any drawing.
    EXPECT_EQ(kit::INITIAL_BACKGROUND_COLOUR, headless::pictureOfFrame(START_FRAME)->at(300, 300))
        << "the loader's frame draws nothing";
    const StageState& first = at(FIRST_STAGE_FRAME);
    EXPECT_EQ(1, first.screenAddress);
    EXPECT_EQ(112.0, first.x);
    EXPECT_EQ(0.0, first.y);
    EXPECT_EQ(0.0, first.originX);
    EXPECT_EQ(0u, first.spriteFrame);
    expectPictureOfState(FIRST_STAGE_FRAME);
    testsupport::savePictureIfAsked(FIRST_STAGE_FRAME, "stage-start");
}

TEST_F(DemoStageScenarioTest, ShiftF1AndF1AfterDebugBothStartTheStage) {
    struct Start {
        std::wstring commandLine;
        bool shift;
    };
    // With the command line "debug", plain F1 starts the stage too. In both cases the first
    // recorded state must be frame 3.
    for (const Start& start : {Start{L"", true}, Start{L"debug", false}}) {
        // The program runs twice in this test, so the input schedule and the recorded states are
        // cleared before each run.
        headless::reset();
        states.clear();
        EXPECT_EQ(0, run(5, start.commandLine, start.shift));
        ASSERT_FALSE(states.empty()) << "expected a stage with shift " << start.shift;
        EXPECT_EQ(FIRST_STAGE_FRAME, states.front().frame);
    }
}

// The hero lands on the grass, runs right, jumps onto the crates and off them, and crosses into screen
// 2, whose passage from screen 1 is open.
TEST_F(DemoStageScenarioTest, RunningRightScrollsTheScreensAndStepsIntoTheNextScreen) {
    // D is held from frame 50 to 200, and M jumps from 86 to 111 onto the crates.
    headless::holdKey(50, 200, kit::KEY_D);
    headless::holdKey(86, 111, kit::KEY_M);
    headless::keepPictures({150});
    EXPECT_EQ(0, run(200));

    for (int frame = 50; frame <= 200; ++frame) {
        // Once running, the hero's x in the view never changes; the screens move under it instead.
        EXPECT_EQ(CENTRE_LINE_X, at(frame).x) << "the hero stays on the centre line in frame " << frame;
    }
    EXPECT_LT(at(150).originX, at(100).originX) << "the screens scroll left under the hero";
    EXPECT_LT(at(100).originX, 0.0);

    const auto step =
        std::find_if(states.begin(), states.end(), [](const StageState& s) { return s.screenAddress == 2; });
    ASSERT_NE(states.end(), step) << "expected the camera to step into screen 2";
    // `step` is never the first state, because the stage starts on screen 1, so step - 1 is valid.
    const StageState& before = *(step - 1);
    EXPECT_EQ(1, before.screenAddress);
    // The hero's centre stays at view x 128, so on screen 1 it lies at 128 - originX; an origin of
    // -120 puts it at 248.
    const double centreBefore = 128 - before.originX;  // the hero's centre on screen 1
    // 1.375 is one frame's scroll while running, so the centre lies within one step of screen 1's
    // right edge at 256.
    EXPECT_GT(centreBefore, 256 - 1.375) << "one running step short of screen 1's right edge";
    EXPECT_LE(centreBefore, 256.0);
    // The new origin is the old one, less this frame's 1.375 scroll, plus the 256 that screen 2
    // lies to the right. For example, an origin of -127 becomes -128.375 + 256 = 127.625.
    EXPECT_EQ(before.originX - 1.375 + 256, step->originX)
        << "the frame's scroll, and the origin now measured from screen 2";
    EXPECT_LT(step->screenX, 0.0) << "the hero's left edge still stands on screen 1";
    EXPECT_EQ(2, at(200).screenAddress);

    expectPictureOfState(150);
    testsupport::savePictureIfAsked(150, "stage-scrolled");
}

// Screen 1's passage to the left is closed: running back left, the screens scroll back until screen 1
// meets the view's left edge, then stay, and the hero runs on to the wall.
TEST_F(DemoStageScenarioTest, AClosedLinkStopsTheScroll) {
    // The hero runs right from frame 50 to 70, then left from 80 to 200.
    headless::holdKey(50, 70, kit::KEY_D);
    headless::holdKey(80, 200, kit::KEY_A);
    EXPECT_EQ(0, run(200));

    EXPECT_LT(at(80).originX, 0.0) << "the run right scrolled";
    for (const StageState& s : states) {
        // A positive origin would show a screen to the left of screen 1.
        EXPECT_LE(s.originX, 0.0) << "no screen to the left may show, frame " << s.frame;
        EXPECT_EQ(1, s.screenAddress);
    }
    EXPECT_EQ(0.0, at(110).originX) << "the screens snapped back onto the view's left edge";
    EXPECT_LT(at(110).x, CENTRE_LINE_X) << "and the hero moves on across the view";
    // The hero runs on until the wall of screen 1 stops it at x 8.
    EXPECT_EQ(8.0, at(200).x) << "up to the wall of screen 1";
}

// The hero crosses to screen 2, grabs the ladder from above while running with down held, climbs down
// into screen 5 and back up, and steps onto the ladder's top, where it stands.
TEST_F(DemoStageScenarioTest, ClimbingALadderDownAndUpEndsStandingOnItsTop) {
    // The hero runs right with two jumps, holds S (down) from 280 while still running to grab the
    // ladder, then holds W (up) from 370 to 470 to climb back.
    headless::holdKey(50, 330, kit::KEY_D);
    headless::holdKey(86, 111, kit::KEY_M);
    headless::holdKey(172, 197, kit::KEY_M);
    headless::holdKey(280, 360, kit::KEY_S);
    headless::holdKey(370, 470, kit::KEY_W);
    EXPECT_EQ(0, run(480));

    // Sprite frames 33 to 35 are taken to be the climbing images.
    auto climbing = [](const StageState& s) { return s.spriteFrame >= 33 && s.spriteFrame <= 35; };
    const auto grab = std::find_if(states.begin(), states.end(), climbing);
    ASSERT_NE(states.end(), grab) << "expected the hero to grab the ladder";
    EXPECT_EQ(2, grab->screenAddress);
    const double column = grab->screenX;
    // (screenX + 16) / 16 gives the column on 16-pixel tiles. For example, a screenX of 176 gives
    // 192 / 16 = 12.
    EXPECT_EQ(12, static_cast<int>(column + 16) / 16) << "aligned on the ladder's column 12";

    bool reachedScreen5 = false;
    // This walks the unbroken run of climbing frames that starts at the grab.
    for (auto s = grab; s != states.end() && climbing(*s); ++s) {
        EXPECT_EQ(column, s->screenX) << "the hero keeps its column while it climbs, frame " << s->frame;
        reachedScreen5 = reachedScreen5 || s->screenAddress == 5;
    }
    EXPECT_TRUE(reachedScreen5) << "expected the climb down to step into screen 5";

    // By frame 440 the climb up has ended, and the hero stands on the ladder's top until the run
    // ends.
    for (int frame = 440; frame <= 480; ++frame) {
        const StageState& s = at(frame);
        EXPECT_EQ(2, s.screenAddress) << "frame " << frame;
        EXPECT_EQ(STANDING_Y, s.screenY) << "standing on the ladder's top, frame " << frame;
        EXPECT_EQ(100u, s.spriteFrame) << "standing, turned round by the step onto the top, frame " << frame;
    }
}

// One jump case: its name, the frame in which M is released, and the height the hero must rise
// from standing.
struct Jump {
    std::string name;
    int upFrame;  // the button goes down in frame 50 and up again in this one
    double height;
};

TEST_F(DemoStageScenarioTest, JumpingRisesByTheHeightTheButtonAllowsAndLandsBack) {
    // Releasing in frame 51 and tapping within frame 50 both give the short height 7.37109375. A
    // press released before the next frame still starts the smallest jump, while holding to 76
    // reaches 49.921875.
    const std::vector<Jump> jumps = {
        {"button held", 76, 49.921875},
        {"button released at once", 51, 7.37109375},
        {"button tapped between two frames", 50, 7.37109375},
    };
    for (const Jump& j : jumps) {
        headless::reset();
        states.clear();
        // In the tap case, the down and up of M fall in the same frame 50.
        headless::keyDown(50, kit::KEY_M);
        headless::keyUp(j.upFrame, kit::KEY_M);
        EXPECT_EQ(0, run(120)) << j.name;
        // y grows downward, so the lowest y after the press is the jump's top.
        double top = STANDING_Y;
        for (const StageState& s : states) {
            if (s.frame > 50) {
                top = std::min(top, s.y);
            }
        }
        EXPECT_EQ(STANDING_Y - j.height, top) << j.name;
        EXPECT_EQ(40u, at(55).spriteFrame) << j.name << ": the airborne image";
        // By frame 120, each case has landed back on the grass.
        EXPECT_EQ(STANDING_Y, at(120).y) << j.name << ": landed again";
    }
}

// The hero falls from the start, so every stage frame that runs moves it.
TEST_F(DemoStageScenarioTest, PauseHoldsThePictureAndBackslashAdvancesExactlyOneFrame) {
    // Pause is held for a single frame at 10 and again at 20, so each press toggles the pause
    // once.
    headless::holdKey(10, 10, kit::KEY_PAUSE);
    headless::holdKey(15, 16, kit::KEY_BACKSLASH);  // held two frames: one advance
    headless::holdKey(20, 20, kit::KEY_PAUSE);
    EXPECT_EQ(0, run(25));

    // Only the frames that ran the stage present a picture. While paused, the held backslash
    // advances once, in frame 15, and frame 16 presents nothing.
    for (int frame : {10, 15, 20, 21}) {
        EXPECT_TRUE(headless::pictureOfFrame(frame).has_value()) << "frame " << frame << " is presented";
    }
    for (int frame : {11, 12, 13, 14, 16, 17, 18, 19}) {
        EXPECT_FALSE(headless::pictureOfFrame(frame).has_value()) << "paused frame " << frame;
    }
    // y grows downward while the hero falls, so an equal y means that no stage frame ran.
    EXPECT_EQ(at(11).y, at(15).y) << "nothing moves while paused";
    EXPECT_LT(at(15).y, at(16).y) << "the advance runs one frame";
    EXPECT_EQ(at(16).y, at(20).y) << "and only one";
    EXPECT_LT(at(20).y, at(21).y) << "Pause again: the stage runs on";
}

TEST_F(DemoStageScenarioTest, ResetRebuildsTheStage) {
    headless::holdKey(50, 80, kit::KEY_D);
    // The true flag is the Ctrl of Ctrl+R, the same call the joypad test names Ctrl+R.
    headless::pressKey(60, kit::KEY_R, true);
    headless::keepPictures({FIRST_STAGE_FRAME, 61});
    EXPECT_EQ(0, run(70));

    EXPECT_LT(at(60).originX, 0.0) << "the hero had run and the screens had scrolled";
    const StageState& rebuilt = at(61);
    EXPECT_EQ(112.0, rebuilt.x);
    EXPECT_EQ(0.0, rebuilt.y);
    EXPECT_EQ(0.0, rebuilt.originX);
    EXPECT_EQ(1, rebuilt.screenAddress);
    // The rebuilt stage's first picture must match the first one pixel for pixel.
    EXPECT_EQ(testsupport::presentedStagePicture(FIRST_STAGE_FRAME), testsupport::presentedStagePicture(61))
        << "the new stage's first frame shows what the first stage's did";
}

// Scans the half-open rectangle [x1, x2) x [y1, y2) of a 256-wide picture for one exact colour.
bool hasColour(const std::vector<std::uint32_t>& picture, int x1, int y1, int x2, int y2,
               std::uint32_t colour) {
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            if (picture[y * 256 + x] == colour) {
                return true;
            }
        }
    }
    return false;
}

// The hero stands at (112, 167) from frame 41 on. The switches stay through Reset.
TEST_F(DemoStageScenarioTest, OverlaysSwitchedFromTheMenuDrawTheirBoxesAndMarks) {
    // All four overlays are switched on in frame 45. The Reset in frame 50 then shows that the
    // switches outlive the stage's rebuild.
    headless::menuCommand(45, terminal::MENU_POINTS_CENTER);
    headless::menuCommand(45, terminal::MENU_POINTS_BOTTOM);
    headless::menuCommand(45, terminal::MENU_COORDS_CENTER);
    headless::menuCommand(45, terminal::MENU_SPEED);
    headless::pressKey(50, kit::KEY_R, true);
    headless::keepPictures({44, 46, 100});
    EXPECT_EQ(0, run(100));

    // This is the green of the probe marks.
    const std::uint32_t mark = kit::colourOf(0, 255, 32);
    const std::vector<std::pair<int, int>> marks = {
        {128, 169}, {128, 176}, {128, 191},  // centre column
        {135, 192}, {128, 192}, {121, 192},  // bottom row
    };
    const auto off = testsupport::presentedStagePicture(44);
    for (int frame : {46, 100}) {
        const auto on = testsupport::presentedStagePicture(frame);
        for (const auto& [x, y] : marks) {
            // Each mark is a 2x2 block whose bottom-right pixel is the listed point.
            for (const auto& [px, py] : {std::pair{x - 1, y - 1}, {x, y - 1}, {x - 1, y}, {x, y}}) {
                EXPECT_EQ(mark, on[py * 256 + px])
                    << "frame " << frame << ", mark at (" << px << ", " << py << ")";
                EXPECT_NE(mark, off[py * 256 + px])
                    << "no mark before the menu, at (" << px << ", " << py << ")";
            }
        }
        const std::uint32_t red = kit::colourOf(255, 0, 0);
        const std::uint32_t blue = kit::colourOf(0, 0, 255);
        // The coordinate box sits in the top-left corner, with the X line in its first 10 rows and
        // the Y line in the rows below.
        EXPECT_TRUE(hasColour(on, 0, 0, 50, 22, kit::colourOf(245, 211, 179)))
            << "the coordinate box, frame " << frame;
        EXPECT_TRUE(hasColour(on, 0, 0, 50, 10, red)) << "the line X:, frame " << frame;
        EXPECT_TRUE(hasColour(on, 0, 10, 50, 22, blue)) << "the line Y:, frame " << frame;
        EXPECT_TRUE(hasColour(on, 184, 0, 256, 22, kit::colourOf(216, 191, 216)))
            << "the speed box, frame " << frame;
        EXPECT_TRUE(hasColour(on, 184, 0, 256, 10, red)) << "the line SpeedX:, frame " << frame;
        EXPECT_TRUE(hasColour(on, 184, 10, 256, 22, blue)) << "the line SpeedY:, frame " << frame;
    }
    testsupport::savePictureIfAsked(100, "stage-overlays");
}

TEST(DemoStageFailureScenarioTest, AMissingMapFileEndsTheRunWithTheErrorBoxAndALogLine) {
    testsupport::TestDirectory dir(false);
    // Only the tile sheet and the sprite sheet are copied, so the stage's map data is missing when
    // it is read.
    for (const char* file : {"assets/BG/demostage1tiles.png", "assets/Sprite/VaklintAllSprite01.png"}) {
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        std::filesystem::copy_file(testsupport::sourceDir() / file, file);
    }
    headless::reset();
    headless::pressKey(START_FRAME, kit::KEY_F1, false, false, true);
    headless::closeWindow(6);

    // The run still ends with 0, because the error is caught where the map is read.
    EXPECT_EQ(0, testsupport::runProgram()) << "the error was trapped where the map is read";

    ASSERT_EQ(1u, headless::messageBoxes().size());
    EXPECT_EQ(L"The corresponding binary MapData could not be opened.", headless::messageBoxes()[0].text);
    EXPECT_EQ(L"error information", headless::messageBoxes()[0].caption);
    // The box appears in the frame of the start key, while the stage loads.
    EXPECT_EQ(START_FRAME, headless::messageBoxes()[0].frame);
    const std::wstring logName = terminal::systemLogFileName();
    // The log line ends in CR LF. The log name is narrowed character by character, which holds
    // only for ASCII names.
    EXPECT_EQ("The corresponding binary MapData could not be opened.\r\n",
              dir.read(std::string(logName.begin(), logName.end())));
    // Frame 3 of the failed run is cleared with grey 117, not with the stage's picture.
    EXPECT_EQ(kit::colourOf(117, 117, 117), headless::pictureOfFrame(3)->at(300, 300))
        << "the failed run's frame is cleared with the develop grey";
    EXPECT_EQ(0x000000u, headless::pictureOfFrame(5)->at(300, 300)) << "the run is over: black";
}

}  // namespace
