/*
 * Drives AppEngine's event loop frame by frame through the headless kit, with a scripted sequence
 * in place of a run mode's own. The tests pin down when steps run, when a frame's picture is
 * presented and when the sequence is deleted. The kit numbers frames from 1, records each
 * presented picture, and can inject menu commands or a window close at a chosen frame, while
 * closeAfter bounds the run. Each test sets up a fresh engine the way run() does and shuts it down
 * afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "app/components/StepResult.h"
#include "kit/core/Events.h"
#include "kit/headless/Headless.h"
#include "platform/Menu.h"
#include "support/TestDirectory.h"
#include "terminal/AppEngine.h"
#include "terminal/ErrorTrap.h"
#include "terminal/MenuResource.h"

namespace terminal {
namespace {

using app::components::STEP_CONTINUE;
using app::components::STEP_FAILED;
using app::components::STEP_FINISHED;
using app::components::STEP_PAUSED;
namespace headless = kit::headless;

// MARK is the red that each step draws at the corner; BLACK and TEST_BLUE are clear colours
// expected at a spot the sequence never draws on.
constexpr std::uint32_t MARK = 0xFF0000;
constexpr std::uint32_t BLACK = 0x000000;
constexpr std::uint32_t TEST_BLUE = 0x271B8F;

// Filled in by ScriptedSequence: the frame of each step, and the frame in which the sequence was
// destroyed, which stays 0 while it lives.
struct SequenceLog {
    std::vector<int> stepFrames;
    int deletedInFrame = 0;
};

// A sequence that answers each step as scripted and marks the picture's top-left corner.
class ScriptedSequence : public app::sequence::ISequencer {
public:
    ScriptedSequence(SequenceLog& log, std::function<std::int32_t(int frame)> answer)
        : _log(log), _answer(std::move(answer)) {}
    // The tests learn when the engine's switch or its shutdown dropped the sequence from the frame
    // recorded here.
    ~ScriptedSequence() override { _log.deletedInFrame = headless::framesRun(); }

    std::int32_t step() override {
        const int frame = headless::framesRun();
        _log.stepFrames.push_back(frame);
        // An 8 by 8 box at the top-left, so corner() shows whether this step's drawing reached the
        // presented picture.
        kit::drawBox(0, 0, 8, 8, kit::colourOf(255, 0, 0), 1);
        return _answer(frame);
    }

private:
    SequenceLog& _log;
    std::function<std::int32_t(int)> _answer;
};

// The engine as run() sets it up, with a scripted sequence in place of a run mode's own.
class FrameLoopTest : public ::testing::Test {
protected:
    // The menu resource is registered and a new engine installed as the instance before
    // initialize, which must succeed for any test to go on.
    void SetUp() override {
        headless::reset();
        platform::registerMenuResource(MENU_RESOURCE_ID, mainMenuResource());
        AppEngine::_instance = new AppEngine();
        ASSERT_TRUE(AppEngine::initialize());
    }
    // Shutdown runs while the engine still exists, because it may delete a running sequence, as
    // the close test checks.
    void TearDown() override {
        AppEngine::shutdown();
        delete AppEngine::_instance;
        AppEngine::_instance = nullptr;
    }

    void install(std::function<std::int32_t(int)> answer) {
        engine()._mode = MODE_TEST;  // the switch keeps a sequence in any mode but stop
        engine()._sequencer = std::make_unique<ScriptedSequence>(log, std::move(answer));
    }
    // closeAfter ends the loop after the given number of frames; in these tests eventLoop returns
    // false only when a step's error was trapped.
    bool runFrames(int frames) {
        headless::closeAfter(frames);
        return engine().eventLoop();
    }
    static AppEngine& engine() { return *AppEngine::_instance; }
    // (0,0) lies inside the step's box and (100,100) outside it, so one reads the drawing and the
    // other the clear colour; both need the frame to have been presented.
    static std::uint32_t corner(int frame) { return headless::pictureOfFrame(frame)->at(0, 0); }
    static std::uint32_t clearColour(int frame) { return headless::pictureOfFrame(frame)->at(100, 100); }

    testsupport::TestDirectory dir{false};
    SequenceLog log;
};

// Runs the same ending check once for each result that ends a run.
class EndingResult : public FrameLoopTest, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(EndingResult, StopsTheRunInTheNextFrame) {
    const std::int32_t ending = GetParam();
    // For example, with STEP_FAILED the steps run in frames 1 and 2. The switch in frame 3 deletes
    // the sequence and sets MODE_STOP, frame 3 is cleared without drawing, and frame 4 is cleared
    // black.
    install([ending](int frame) { return frame == 2 ? ending : STEP_CONTINUE; });

    EXPECT_TRUE(runFrames(4));

    EXPECT_EQ((std::vector<int>{1, 2}), log.stepFrames);
    EXPECT_EQ(3, log.deletedInFrame) << "deleted by the switch of the next frame, without a step";
    EXPECT_EQ(MARK, corner(2)) << "the frame that ends the run is presented";
    EXPECT_EQ(clearColour(1), corner(3)) << "cleared with the colour then current, nothing drawn";
    EXPECT_EQ(BLACK, clearColour(4)) << "black after the deletion";
    EXPECT_EQ(MODE_STOP, engine()._mode);
}

// Names the instances Failed and Finished so each shows by name in the output.
INSTANTIATE_TEST_SUITE_P(Results, EndingResult, ::testing::Values(STEP_FAILED, STEP_FINISHED),
                         [](const ::testing::TestParamInfo<std::int32_t>& info) {
                             return info.param == STEP_FAILED ? "Failed" : "Finished";
                         });

// Paused frames still step but are not presented; the stop injected at frame 3 deletes the
// sequence there, and frame 3 is presented without the mark.
TEST_F(FrameLoopTest, PausedFramesAreNotPresentedAndAStopStillWorks) {
    install([](int) { return STEP_PAUSED; });
    headless::menuCommand(3, MENU_STOP);

    EXPECT_TRUE(runFrames(4));

    EXPECT_EQ((std::vector<int>{1, 2}), log.stepFrames);
    EXPECT_FALSE(headless::pictureOfFrame(1).has_value());
    EXPECT_FALSE(headless::pictureOfFrame(2).has_value());
    EXPECT_EQ(3, log.deletedInFrame) << "stop deletes the sequence in the frame it arrives";
    ASSERT_TRUE(headless::pictureOfFrame(3).has_value()) << "frames are presented again";
    EXPECT_NE(MARK, corner(3));
}

// Starts change only the mode: the switch keeps a running sequence in every mode but stop.
TEST_F(FrameLoopTest, AStartWhileASequenceExistsNeverReplacesIt) {
    struct Command {
        int frame;
        unsigned id;
    };
    struct Case {
        const char* name;
        std::vector<Command> commands;
        // expectedDeletion 0 means the sequence outlives the run.
        int finishesFrom;  // the frame from which every step answers STEP_FINISHED; 0: never
        std::vector<int> expectedSteps;
        int expectedDeletion;
        std::int32_t expectedMode;
    };
    // In the second case step 2 finishes, but the start arriving in frame 3 changes the mode, so
    // the switch keeps the sequence. It then steps once more and finishes again, and frame 4
    // deletes it with the mode back at stop.
    const std::vector<Case> cases = {
        {"stop and start in one message processing",
         {{3, MENU_STOP}, {3, MENU_START}},
         0,
         {1, 2, 3, 4, 5},
         0,
         MODE_MAIN},
        {"a start after the run finished is dropped", {{3, MENU_START}}, 2, {1, 2, 3}, 4, MODE_STOP},
        {"a start, then the run finishes: dropped", {{2, MENU_START}}, 3, {1, 2, 3}, 4, MODE_STOP},
    };
    // TearDown then SetUp give each case a fresh engine and kit; the fixture's own TearDown still
    // runs once after the last case.
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        log = SequenceLog{};
        const int finishesFrom = c.finishesFrom;
        install([finishesFrom](int frame) {
            return finishesFrom != 0 && frame >= finishesFrom ? STEP_FINISHED : STEP_CONTINUE;
        });
        for (const Command& command : c.commands) {
            headless::menuCommand(command.frame, static_cast<int>(command.id));
        }

        EXPECT_TRUE(runFrames(5)) << c.name;

        EXPECT_EQ(c.expectedSteps, log.stepFrames) << c.name;
        EXPECT_EQ(c.expectedDeletion, log.deletedInFrame) << c.name;
        EXPECT_EQ(c.expectedMode, engine()._mode) << c.name;
    }
}

// The close at frame 3 ends the loop before that frame's step, and the sequence lives on until
// shutdown, which deletes it while framesRun still reads 3.
TEST_F(FrameLoopTest, ClosingTheWindowEndsTheLoopWithoutAnotherStep) {
    install([](int) { return STEP_CONTINUE; });
    headless::closeWindow(3);

    EXPECT_TRUE(engine().eventLoop());

    EXPECT_EQ((std::vector<int>{1, 2}), log.stepFrames);
    EXPECT_EQ(0, log.deletedInFrame) << "the running sequence is left to the shutdown";
    AppEngine::shutdown();
    EXPECT_EQ(3, log.deletedInFrame);
}

// The error escapes step and is trapped by the loop itself: the box and the log line come from
// that, and the run stops in frame 2 even though closeAfter allowed 5.
TEST_F(FrameLoopTest, AnErrorInAStepIsTrappedAndEndsTheLoop) {
    install([](int frame) -> std::int32_t {
        if (frame == 2) {
            throw std::runtime_error("step broke");
        }
        return STEP_CONTINUE;
    });

    EXPECT_FALSE(runFrames(5));

    EXPECT_EQ(2, headless::framesRun());
    ASSERT_EQ(1u, headless::messageBoxes().size());
    EXPECT_EQ(L"step broke", headless::messageBoxes()[0].text);
    EXPECT_EQ(L"error information", headless::messageBoxes()[0].caption);
    EXPECT_EQ("step broke\r\n",
              dir.read(std::string(systemLogFileName().begin(), systemLogFileName().end())));
}

// A Reset chosen while a step's trapped error is on screen must not delete the sequence under the step:
// it is carried out at the next frame's message processing.
TEST_F(FrameLoopTest, AResetDuringATrappedErrorsBoxWaitsForTheNextFrame) {
    // Starts true, so the check fails if frame 2's step never gets that far.
    bool deletedDuringStep = true;
    install([&](int frame) {
        if (frame == 2) {
            // The step traps its own error, so the box's handler delivers Reset while the step is
            // still running; the flag records whether the sequence was deleted at that moment.
            runGuarded([] { throw std::runtime_error("map missing"); });
            deletedDuringStep = log.deletedInFrame != 0;
        }
        return STEP_CONTINUE;
    });
    headless::onMessageBox(
        [](const headless::MessageBoxRecord&) { kit::core::deliverMenuCommand(MENU_RESET); });

    EXPECT_TRUE(runFrames(4));

    EXPECT_FALSE(deletedDuringStep);
    EXPECT_EQ((std::vector<int>{1, 2}), log.stepFrames);
    EXPECT_EQ(3, log.deletedInFrame);
    EXPECT_EQ(MODE_TEST, engine()._mode) << "reset keeps the mode";
    // Frame 3 replaces the deleted sequence with the mode's own, which adds no scripted steps and
    // clears with TEST_BLUE by frame 4.
    EXPECT_EQ(TEST_BLUE, clearColour(4)) << "a fresh sequence of the mode runs from frame 3";
}

}  // namespace
}  // namespace terminal
