/*
 * Runs the first step of ActionDemoStage1 in a test directory that holds only some of the stage's
 * three asset files, then checks several things for each case: the step result, whether the stage
 * handed over to DemoStage1Suite, any message box, what the shared ObjectDealer holds under "map"
 * and "hero", and the colour a cleared target takes afterwards. The cases show how loading stops.
 * A missing tile sheet or map file registers nothing. A missing sprite sheet still leaves the map
 * registered. Only the missing map raises a message box.
 */
#include "app/components/C01/ini/ObjectLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/components/C01/ActionDemoStage1.h"
#include "app/components/C01/phase/DemoStage1Suite.h"
#include "app/components/IComponentContext.h"
#include "app/components/SharedResource.h"
#include "app/components/StepResult.h"
#include "app/raw/ObjectDealer.h"
#include "kit/Kit.h"
#include "kit/core/ImageFixtures.h"
#include "kit/headless/Headless.h"
#include "support/TestDirectory.h"

namespace app::components::C01 {
namespace {

const std::string TILES = "assets/BG/demostage1tiles.png";
const std::string MAP = "assets/Mapdata/multiway_test.bin";
const std::string SPRITES = "assets/Sprite/VaklintAllSprite01.png";

// A context whose changeComponent always returns false and never takes what it is handed.
class NoContext : public IComponentContext {
public:
    bool changeComponent(std::unique_ptr<IComponent>&&) override { return false; }
};

struct Loading {
    std::string name;
    std::vector<std::string> files;  // the stage's files that are present
    std::int32_t result;
    std::wstring message;  // the error box's text, empty for none
    bool mapRegistered;
    bool heroRegistered;
};

TEST(StageObjectLoaderTest, LoadsTheMapAndTheHeroThenHandsOverOrFailsAtTheFirstMissingFile) {
    const std::vector<Loading> cases = {
        {"every file present", {TILES, MAP, SPRITES}, STEP_CONTINUE, L"", true, true},
        {"no map file",
         {TILES, SPRITES},
         STEP_FAILED,
         L"The corresponding binary MapData could not be opened.",
         false,
         false},
        {"no tile sheet", {MAP, SPRITES}, STEP_FAILED, L"", false, false},
        {"no sprite sheet", {TILES, MAP}, STEP_FAILED, L"", true, false},
    };
    for (const Loading& c : cases) {
        // Built with false, so only the files of c.files exist; each is copied from the source
        // tree to the same relative path.
        testsupport::TestDirectory dir(false);
        for (const std::string& file : c.files) {
            std::filesystem::create_directories(std::filesystem::path(file).parent_path());
            std::filesystem::copy_file(testsupport::sourceDir() / file, file);
        }
        // Reset before each case so message boxes from an earlier case do not count in this one.
        kit::headless::reset();
        ASSERT_EQ(0, kit::initialize());
        // A 32 by 32 target with background grey 117 shows afterwards whether the stage changed
        // the clear colour.
        const int target = kit::makeDrawableImage(32, 32, 0);
        kit::setDrawTarget(target);
        kit::setBackgroundColour(117, 117, 117, 0);

        ActionDemoStage1 stage;
        NoContext context;
        kit::processMessages();
        EXPECT_EQ(c.result, stage.step(&context)) << c.name;

        const bool handedOver = dynamic_cast<phase::DemoStage1Suite*>(stage.phase()) != nullptr;
        EXPECT_EQ(c.result == STEP_CONTINUE, handedOver) << c.name;
        const auto& boxes = kit::headless::messageBoxes();
        if (c.message.empty()) {
            EXPECT_TRUE(boxes.empty()) << c.name;
        } else {
            ASSERT_EQ(1u, boxes.size()) << c.name;
            EXPECT_EQ(c.message, boxes[0].text) << c.name;
        }
        raw::ObjectDealer& dealer = *stage.sharedResource()->dealer;
        EXPECT_EQ(c.mapRegistered, !dealer.mapData(L"map").empty()) << c.name;
        EXPECT_EQ(c.heroRegistered, dealer.drawClay(L"hero", 0, 0, 0)) << c.name;
        // The stage clears its picture with black from the next frame on.
        kit::clearDrawTarget();
        // A stage that ran clears to black (0x000000); otherwise the background set above remains:
        // 117 is 0x75 per channel, giving 0x757575. The mask drops the top byte.
        const std::uint32_t expectedClear = c.result == STEP_CONTINUE ? 0x000000u : 0x757575u;
        EXPECT_EQ(expectedClear, kittest::pixelOf(target, 31, 31) & 0xFFFFFFu) << c.name;
        kit::end();
    }
}

}  // namespace
}  // namespace app::components::C01
