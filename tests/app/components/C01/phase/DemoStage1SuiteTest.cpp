/*
 * Loads ActionDemoStage1 on the shipped assets and checks the DemoStage1Suite that its loader
 * hands over to. The checks cover the connector's and camera's starting state, the hero's place,
 * collision map and tile attributes, the first frame against a picture drawn straight from the
 * ObjectDealer, button counts across a failed pad read, release of resources when the stage goes,
 * and failure without a map. Each test starts from a reset headless kit. loadStage runs the loader
 * step once; runFrame then clears the picture and steps the suite with the stage as its context.
 */
#include "app/components/C01/phase/DemoStage1Suite.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/algorithm/architecture/PolyExternalViewer.h"
#include "app/algorithm/architecture/SubstanceController.h"
#include "app/algorithm/character/owner/PlayerSpectacle.h"
#include "app/components/C01/ActionDemoStage1.h"
#include "app/components/FrameworkConnector.h"
#include "app/components/IComponentContext.h"
#include "app/components/SharedResource.h"
#include "app/input/LogicalButton.h"
#include "app/raw/ObjectDealer.h"
#include "kit/Kit.h"
#include "kit/core/ImageFixtures.h"
#include "kit/headless/Headless.h"
#include "support/TestDirectory.h"
#include "support/TinyMap.h"

namespace app::components::C01::phase {
namespace {

using algorithm::character::owner::PlayerSpectacle;

// A context whose changeComponent always returns false and leaves the component with the caller.
class NoContext : public IComponentContext {
public:
    bool changeComponent(std::unique_ptr<IComponent>&&) override { return false; }
};

// The stage as its loader leaves it, on the shipped assets, drawing into a 256 by 240 picture.
class DemoStage1SuiteTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit::headless::reset();
        ASSERT_EQ(0, kit::initialize());
        picture = kit::makeDrawableImage(256, 240, 0);
        kit::setDrawTarget(picture);
    }
    void TearDown() override { kit::end(); }

    // Throws rather than asserting, because gtest's ASSERT macros only work in functions that
    // return void, and this one returns a reference.
    DemoStage1Suite& loadStage() {
        kit::processMessages();
        stage.step(&context);
        auto* suite = dynamic_cast<DemoStage1Suite*>(stage.phase());
        if (suite == nullptr) {
            throw std::runtime_error("the loader did not hand over to the stage");
        }
        return *suite;
    }

    // Points drawing back at picture and clears it, so each frame is drawn alone; returns the
    // suite's step result, which the tests expect to be true while the stage runs.
    bool runFrame(DemoStage1Suite& suite) {
        kit::processMessages();
        kit::setDrawTarget(picture);
        kit::clearDrawTarget();
        return suite.step(&stage);
    }

    // Members are built in declaration order, so the directory exists before the stage is
    // constructed and is destroyed after it.
    testsupport::TestDirectory dir;
    ActionDemoStage1 stage;
    NoContext context;
    int picture = -1;
};

TEST_F(DemoStage1SuiteTest, StartsWithTheHeroAtItsPlaceAndTheCameraOnScreenOne) {
    DemoStage1Suite& suite = loadStage();
    const FrameworkConnector& fc = suite.connector();
    EXPECT_EQ(1, fc.screenAddress);
    EXPECT_EQ(0.0, fc.screenOrigin.x);
    EXPECT_EQ(0.0, fc.screenOrigin.y);
    EXPECT_EQ(96u, fc.namedTileIds->at(L"LADDER1"));
    ASSERT_EQ(1u, fc.displacements.count(L"hero")) << "the camera's first update made the entry";

    ASSERT_EQ(1u, suite.controller()._substances.size());
    EXPECT_EQ(1, suite.controller()._count);
    auto& hero = *suite.controller()._substances[0];
    EXPECT_EQ(L"hero", hero.getName());
    EXPECT_EQ(112.0, hero.getPosition()->x);
    EXPECT_EQ(0.0, hero.getPosition()->y);

    const auto& viewer = suite.viewer();
    EXPECT_EQ(1, viewer._screenAddress);
    EXPECT_EQ(128.0, viewer._displayX);
    EXPECT_EQ(128.0, viewer._inScreenX);
    EXPECT_EQ(16.0, viewer._displayY);
    EXPECT_EQ(16.0, viewer._inScreenY);

    const auto placed = testsupport::activePlacements(*stage.sharedResource()->dealer);
    ASSERT_EQ(1u, placed.size());
    EXPECT_EQ(testsupport::placementOffset(0), placed[0].offset) << "screen 1 is the map's first record";
}

TEST_F(DemoStage1SuiteTest, GivesTheHeroTheMapAndTheStagesTileAttributes) {
    DemoStage1Suite& suite = loadStage();
    auto* hero = dynamic_cast<PlayerSpectacle*>(suite.controller()._substances[0].get());
    ASSERT_NE(nullptr, hero);
    EXPECT_EQ(stage.sharedResource()->dealer->mapData(L"map"), hero->getCollisionBody()._mapTiles);
    // The pairs hit both ends of each run of tile ids, e.g. 31 gives 0 and 32 gives 1, 95 gives 1
    // and 96 gives 4, 127 gives 2 and 128 gives -1.
    const std::vector<std::pair<int, int>> attributes = {
        {0, 0},   {31, 0},  {32, 1},  {95, 1},   {96, 4},   {97, 3},
        {111, 3}, {112, 2}, {127, 2}, {128, -1}, {255, -1},
    };
    for (const auto& [tile, attribute] : attributes) {
        EXPECT_EQ(attribute, hero->getCollisionBody().attributeOf(static_cast<std::uint8_t>(tile)))
            << "tile " << tile;
    }
}

TEST_F(DemoStage1SuiteTest, TheFirstFrameShowsScreenOneWithTheHeroAtItsStart) {
    DemoStage1Suite& suite = loadStage();
    ASSERT_TRUE(runFrame(suite));

    // The same picture drawn straight from the stage's own registry: screen 1, then frame 0 at (112, 0).
    const int expected = kit::makeDrawableImage(256, 240, 0);
    kit::setDrawTarget(expected);
    kit::clearDrawTarget();
    raw::ObjectDealer& dealer = *stage.sharedResource()->dealer;
    // Runs after the frame and rebuilds screen 1 by hand as the single placement of record 0 at
    // (0, 0, 0), on the same dealer the stage drew from.
    dealer.clearMapPlacements(L"map");
    ASSERT_TRUE(dealer.addMapPlacement(L"map", 0, {0, 0, 0}));
    ASSERT_TRUE(dealer.drawMap(L"map"));
    ASSERT_TRUE(dealer.drawClay(L"hero", 0, 112, 0));
    // ASSERT stops at the first differing pixel instead of reporting up to 61440 (256 times 240)
    // failures.
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 256; ++x) {
            ASSERT_EQ(kittest::pixelOf(expected, x, y), kittest::pixelOf(picture, x, y))
                << "at (" << x << ", " << y << ")";
        }
    }
}

TEST_F(DemoStage1SuiteTest, AFailedJoystickReadLeavesLastFramesCountsInTheContext) {
    // The pad is connected before padStage is built, because the stage picks its input mode at
    // construction.
    kit::headless::connectPad(0, true);
    kit::XInputState right{};
    right.buttons[input::BUTTON_RIGHT] = 1;
    kit::headless::setPadState(3, right);
    kit::headless::failPadRead(4);
    ActionDemoStage1 padStage;  // chooses pad mode now
    kit::processMessages();
    padStage.step(&context);
    auto& suite = *dynamic_cast<DemoStage1Suite*>(padStage.phase());
    // The loader step is frame 1. On frame 2 nothing is pressed (0); on frame 3 right is read as
    // held (1); frame 4's read fails, so the count stays 1; frame 5 reads right again (2).
    const std::vector<std::int64_t> heldAfterFrame = {0, 1, 1, 2};  // frames 2 to 5
    for (std::size_t i = 0; i < heldAfterFrame.size(); ++i) {
        ASSERT_TRUE(runFrame(suite));
        EXPECT_EQ(heldAfterFrame[i], suite.connector().heldFrames[input::BUTTON_RIGHT]) << "frame " << i + 2;
    }
}

TEST_F(DemoStage1SuiteTest, DeletingTheStageDestroysTheHeroAndReleasesTheRegistry) {
    // Weak pointers watch the hero and the dealer without keeping them alive once the inner scope
    // destroys the stage.
    std::weak_ptr<algorithm::interfaces::IModelSupply> hero;
    std::weak_ptr<raw::ObjectDealer> dealer;
    {
        ActionDemoStage1 running;
        kit::processMessages();
        running.step(&context);
        auto* suite = dynamic_cast<DemoStage1Suite*>(running.phase());
        ASSERT_NE(nullptr, suite);
        ASSERT_TRUE(runFrame(*suite));
        hero = suite->controller()._substances[0];
        dealer = running.sharedResource()->dealer;
    }
    EXPECT_TRUE(hero.expired()) << "the route empties the registry when it goes";
    EXPECT_TRUE(dealer.expired()) << "no camera or registry keeps the stage's resources alive";
}

// A fresh SharedResource has nothing registered, so the first step returns false; the context
// passed is null.
TEST_F(DemoStage1SuiteTest, AStageWithoutItsMapFailsItsFirstFrame) {
    auto resources = std::make_shared<SharedResource>();
    DemoStage1Suite suite(resources);
    kit::processMessages();
    EXPECT_FALSE(suite.step(nullptr));
}

}  // namespace
}  // namespace app::components::C01::phase
