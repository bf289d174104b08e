/*
 * Runs the development sequence frame by frame on a headless kit. Its first component is the demo
 * stage, whose loader phase takes one frame before the stage suite phase replaces it. step passes
 * the component's result on, so a held Pause key shows as STEP_PAUSED one frame after the frame in
 * which it went down. Once the component removes itself, the sequence holds none, and every later
 * step reports STEP_FINISHED.
 */
#include "app/sequence/DevelopSequence.h"

#include <gtest/gtest.h>

#include "app/components/C01/ActionDemoStage1.h"
#include "app/components/C01/phase/DemoStage1Suite.h"
#include "app/components/StepResult.h"
#include "kit/Kit.h"
#include "kit/headless/Headless.h"
#include "support/TestDirectory.h"

namespace app::sequence {
namespace {

using components::C01::ActionDemoStage1;

class DevelopSequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit::headless::reset();
        ASSERT_EQ(0, kit::initialize());
        kit::setDrawTarget(kit::makeDrawableImage(256, 240, 0));
    }
    void TearDown() override { kit::end(); }

    // Messages are processed before each step, so a key held through the headless kit is seen by
    // that step.
    std::int32_t runFrame(DevelopSequence& sequence) {
        kit::processMessages();
        return sequence.step();
    }

    testsupport::TestDirectory dir;
};

TEST_F(DevelopSequenceTest, StartsWithTheDemoStageAndPassesItsResultsOn) {
    DevelopSequence sequence;
    auto* stage = dynamic_cast<ActionDemoStage1*>(sequence.component());
    ASSERT_NE(nullptr, stage) << "expected the demo stage as the first component";
    EXPECT_NE(nullptr, stage->phase()) << "with its loader in place";
    EXPECT_EQ(components::STEP_CONTINUE, runFrame(sequence)) << "the loader's frame";
    EXPECT_NE(nullptr, dynamic_cast<components::C01::phase::DemoStage1Suite*>(stage->phase()));
    EXPECT_EQ(components::STEP_CONTINUE, runFrame(sequence)) << "the first stage frame";
    kit::headless::holdKey(3, 3, ActionDemoStage1::PAUSE_KEY);
    EXPECT_EQ(components::STEP_CONTINUE, runFrame(sequence)) << "the frame in which Pause goes down";
    EXPECT_EQ(components::STEP_PAUSED, runFrame(sequence));
}

TEST_F(DevelopSequenceTest, OnceTheStageHasRemovedItselfEveryStepFinishes) {
    DevelopSequence sequence;
    auto* stage = dynamic_cast<ActionDemoStage1*>(sequence.component());
    ASSERT_NE(nullptr, stage);
    stage->changePhase(nullptr);  // the stage left without a phase removes itself in its next step
    EXPECT_EQ(components::STEP_FINISHED, runFrame(sequence));
    EXPECT_EQ(nullptr, sequence.component());
    EXPECT_EQ(components::STEP_FINISHED, runFrame(sequence));
}

}  // namespace
}  // namespace app::sequence
