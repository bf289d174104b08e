/*
 * Tests how ActionDemoStage1 turns each frame into a step result. The Pause key toggles on its
 * press, and backslash runs one frame while paused. Keys are still counted during a pause, and a
 * failed key read fails the frame. The phase's answer becomes the result, and the stage asks to be
 * removed once it has no phase. The fixture resets the headless kit and initialises the kit before
 * each test. Most tests swap the loader for a CountingPhase, and each frame processes the
 * scheduled key messages before stepping the stage.
 */
#include "app/components/C01/ActionDemoStage1.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/components/C01/phase/DemoStage1Suite.h"
#include "app/components/IComponentContext.h"
#include "app/components/SharedResource.h"
#include "app/components/StepResult.h"
#include "app/input/Joystick.h"
#include "kit/Kit.h"
#include "kit/headless/Headless.h"
#include "support/TestDirectory.h"

namespace app::components::C01 {
namespace {

// Counts its steps; removes itself when asked to, and fails when asked to.
class CountingPhase : public IPhase {
public:
    // Keeps a pointer to the fixture's counter, which outlives the stage in every test.
    explicit CountingPhase(int* steps) : _steps(steps) {}
    bool step(IPhaseContext* context) override {
        *_steps += 1;
        if (removeItself) {
            // The phase clears itself through the context and then reports success whatever
            // changePhase answers, so that frame still continues.
            return context->changePhase(nullptr) || true;
        }
        return !fail;
    }
    bool removeItself = false;
    bool fail = false;

private:
    int* _steps;
};

// A sequence that holds nothing: a removal asked of it answers false.
class EmptyContext : public IComponentContext {
public:
    // Counts each removal request and refuses it, so the tests can see how often the stage asked
    // to be removed.
    bool changeComponent(std::unique_ptr<IComponent>&&) override {
        ++removals;
        return false;
    }
    int removals = 0;
};

class ActionDemoStage1Test : public ::testing::Test {
protected:
    void SetUp() override {
        kit::headless::reset();
        // A nonzero code stops the test before any frame runs.
        ASSERT_EQ(0, kit::initialize());
    }
    void TearDown() override { kit::end(); }

    // Replaces the loader by a phase that counts its steps.
    CountingPhase* countSteps(ActionDemoStage1& stage) {
        auto phase = std::make_unique<CountingPhase>(&steps);
        CountingPhase* raw = phase.get();
        // The stage takes ownership; the raw pointer stays usable while the stage keeps this
        // phase.
        stage.changePhase(std::move(phase));
        return raw;
    }

    std::int32_t runFrame(ActionDemoStage1& stage) {
        // Messages are processed first so that key events scheduled for this frame are in place
        // before the stage reads them.
        kit::processMessages();
        return stage.step(&context);
    }

    EmptyContext context;
    int steps = 0;
};

struct Frame {
    std::int32_t result;
    int stepsSoFar;
    bool paused;
};

// Pause goes down in frame 2, backslash in frames 5 and 8, both together in frame 10.
TEST_F(ActionDemoStage1Test, PauseHoldsThePhaseAndBackslashRunsExactlyOneFrame) {
    kit::headless::holdKey(2, 3, kit::KEY_PAUSE);
    kit::headless::holdKey(5, 6, kit::KEY_BACKSLASH);
    kit::headless::holdKey(8, 8, kit::KEY_BACKSLASH);
    kit::headless::holdKey(10, 11, kit::KEY_PAUSE);
    kit::headless::holdKey(10, 11, kit::KEY_BACKSLASH);
    const std::vector<Frame> frames = {
        {STEP_CONTINUE, 1, false},  // 1
        {STEP_CONTINUE, 2, true},   // 2: Pause goes down; this frame still runs
        {STEP_PAUSED, 2, true},     // 3: Pause held
        {STEP_PAUSED, 2, true},     // 4
        {STEP_CONTINUE, 3, true},   // 5: backslash goes down
        {STEP_PAUSED, 3, true},     // 6: backslash held: no second frame
        {STEP_PAUSED, 3, true},     // 7
        {STEP_CONTINUE, 4, true},   // 8: backslash goes down again
        {STEP_PAUSED, 4, true},     // 9
        {STEP_CONTINUE, 5, false},  // 10: Pause and backslash together: the pause ends, one frame runs
        {STEP_CONTINUE, 6, false},  // 11
    };
    // The press in frame 2 turns the pause on, but that frame still steps the phase. Paused frames
    // return STEP_PAUSED without stepping. Each backslash press steps exactly once, and holding it
    // adds nothing. In frame 10 both keys end the pause and step once.
    ActionDemoStage1 stage;
    countSteps(stage);
    int n = 1;
    for (const Frame& f : frames) {
        EXPECT_EQ(f.result, runFrame(stage)) << "frame " << n;
        EXPECT_EQ(f.stepsSoFar, steps) << "phase steps after frame " << n;
        EXPECT_EQ(f.paused, stage.paused()) << "pause after frame " << n;
        ++n;
    }
}

// Each key goes down and up again before the stage reads the keys: a quick tap between two frames.
TEST_F(ActionDemoStage1Test, ATapBetweenTwoFramesTogglesThePauseAndCountsAsOneFrame) {
    // Down and up in the same frame, so the press is already over when the stage reads the keys.
    for (const auto& [frame, key] :
         {std::pair{2, kit::KEY_PAUSE}, {5, kit::KEY_BACKSLASH}, {7, kit::KEY_PAUSE}}) {
        kit::headless::keyDown(frame, key);
        kit::headless::keyUp(frame, key);
    }
    const std::vector<Frame> frames = {
        {STEP_CONTINUE, 1, false},  // 1
        {STEP_CONTINUE, 2, true},   // 2: Pause tapped
        {STEP_PAUSED, 2, true},     // 3
        {STEP_PAUSED, 2, true},     // 4
        {STEP_CONTINUE, 3, true},   // 5: backslash tapped: one frame
        {STEP_PAUSED, 3, true},     // 6
        {STEP_CONTINUE, 4, false},  // 7: Pause tapped again
        {STEP_CONTINUE, 5, false},  // 8
    };
    ActionDemoStage1 stage;
    countSteps(stage);
    // The joystick's counters, read after each frame to see how the tap was recorded.
    const auto& keys = *stage.sharedResource()->joystick->keyboardCounters;
    int n = 1;
    for (const Frame& f : frames) {
        EXPECT_EQ(f.result, runFrame(stage)) << "frame " << n;
        EXPECT_EQ(f.stepsSoFar, steps) << "phase steps after frame " << n;
        EXPECT_EQ(f.paused, stage.paused()) << "pause after frame " << n;
        if (n == 2 || n == 3) {
            // The tap counts as held for frame 2 and as released in frame 3.
            EXPECT_EQ(n == 2 ? 1 : 0, keys.heldFrames[kit::KEY_PAUSE]) << "held for one frame, frame " << n;
            EXPECT_EQ(n == 2 ? 0 : 1, keys.releasedFrames[kit::KEY_PAUSE])
                << "released after it, frame " << n;
        }
        ++n;
    }
}

// Pause is pressed in frame 1, which still runs, and W goes down in frame 2. The key read fails in
// frame 5. In frames 2 to 4 the phase is not stepped, but W's held count still rises to 3.
TEST_F(ActionDemoStage1Test, KeysGoOnCountingWhilePausedAndAFailedReadFailsTheFrame) {
    kit::headless::holdKey(1, 1, kit::KEY_PAUSE);
    kit::headless::keyDown(2, kit::KEY_W);
    kit::headless::failKeyRead(5);
    ActionDemoStage1 stage;
    countSteps(stage);
    const auto& keys = *stage.sharedResource()->joystick->keyboardCounters;
    EXPECT_EQ(STEP_CONTINUE, runFrame(stage));
    for (int frame = 2; frame <= 4; ++frame) {
        EXPECT_EQ(STEP_PAUSED, runFrame(stage)) << "frame " << frame;
    }
    EXPECT_EQ(3, keys.heldFrames[kit::KEY_W]) << "W went down in frame 2 and was counted in 2, 3 and 4";
    EXPECT_EQ(STEP_FAILED, runFrame(stage)) << "a failed key read while paused is a failure";
    // The failed frame changes no count, keeps the pause and steps nothing, so only frame 1's step
    // is counted.
    EXPECT_EQ(3, keys.heldFrames[kit::KEY_W]) << "the failed frame counts nothing";
    EXPECT_TRUE(stage.paused());
    EXPECT_EQ(1, steps);
}

// A failing phase makes the step STEP_FAILED. When the phase removes itself, that frame still
// returns STEP_CONTINUE. With no phase left, the next frame returns STEP_FINISHED after one
// refused removal request to the context.
TEST_F(ActionDemoStage1Test, APhaseResultBecomesTheStepResultAndWithoutAPhaseTheStageRemovesItself) {
    ActionDemoStage1 stage;
    CountingPhase* phase = countSteps(stage);
    phase->fail = true;
    EXPECT_EQ(STEP_FAILED, runFrame(stage));
    phase->fail = false;
    phase->removeItself = true;
    EXPECT_EQ(STEP_CONTINUE, runFrame(stage)) << "the frame in which the phase removes itself";
    EXPECT_EQ(nullptr, stage.phase());
    EXPECT_EQ(STEP_FINISHED, runFrame(stage)) << "the next frame asks the sequence to remove the stage";
    EXPECT_EQ(1, context.removals);
}

// The real loader runs here, with no CountingPhase swapped in. A Pause press in its frame still
// lets it install DemoStage1Suite, and the pause takes effect in the next frame.
TEST_F(ActionDemoStage1Test, PauseInTheLoadersFrameStillLoadsAndHandsOver) {
    testsupport::TestDirectory dir;
    kit::headless::holdKey(1, 1, kit::KEY_PAUSE);
    ActionDemoStage1 stage;
    EXPECT_EQ(STEP_CONTINUE, runFrame(stage));
    EXPECT_NE(nullptr, dynamic_cast<phase::DemoStage1Suite*>(stage.phase())) << "expected the stage phase";
    EXPECT_EQ(STEP_PAUSED, runFrame(stage));
}

}  // namespace
}  // namespace app::components::C01
