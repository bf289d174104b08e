/*
 * Checks how SubstanceController finds, feeds and draws the models in its registry. The tests fill
 * the controller's _substances list and _count directly through registerModel. They call
 * findSubstance and deliverResource against a dealer that holds a map, and allSubstanceGo against
 * a dealer that holds a sprite sheet drawn into a headless 256 by 240 target. The drawing
 * fixture's SetUp must run before any draw, since it writes the sheet, registers it under the name
 * hero and makes the cleared target that pixel reads from.
 */
#include "app/algorithm/architecture/SubstanceController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/raw/ObjectDealer.h"
#include "kit/Kit.h"
#include "kit/core/ImageFixtures.h"
#include "kit/headless/Headless.h"
#include "kit/png/PngFile.h"
#include "support/FakeModel.h"
#include "support/TestDirectory.h"
#include "support/TinyMap.h"
#include "terminal/ErrorTrap.h"

namespace app::algorithm::architecture {
namespace {

using character::owner::TileAttr;
using testsupport::FakeModel;

// Appends the model to the private list and raises _count by one with it, so both grow together.
// The returned pointer lets a test set the fake's flags and read back what the controller did to
// it.
std::shared_ptr<FakeModel> registerModel(SubstanceController& controller, const std::wstring& name,
                                         raw::PointF position = {}) {
    auto model = std::make_shared<FakeModel>(name, position);
    controller._substances.push_back(model);
    controller._count += 1;
    return model;
}

TEST(SubstanceControllerTest, FindsTheFirstModelOfExactlyThatName) {
    SubstanceController controller(std::make_shared<raw::ObjectDealer>());
    auto first = registerModel(controller, L"hero");
    auto capital = registerModel(controller, L"Hero");
    registerModel(controller, L"hero");
    // Matching is exact and case sensitive. The third hero is never returned because the first one
    // wins, and a prefix, a trailing space, another case or the empty name all give null.
    const std::vector<std::pair<std::wstring, interfaces::IModelSupply*>> cases = {
        {L"hero", first.get()}, {L"Hero", capital.get()}, {L"HERO", nullptr},
        {L"her", nullptr},      {L"hero ", nullptr},      {L"", nullptr},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(expected, controller.findSubstance(name)) << "name " << testing::PrintToString(name);
    }
}

TEST(SubstanceControllerTest, DeliversTheMapBytesAndTheTableToTheFirstModelOfTheName) {
    testsupport::TestDirectory dir(false);
    const std::vector<char> bytes = testsupport::mapBytes({{1}, {2}});
    SubstanceController controller(testsupport::dealerWithMap(bytes));
    auto first = registerModel(controller, L"hero");
    auto second = registerModel(controller, L"hero");
    // Each entry's first value is read back as upperTile, so the second entry is checked through
    // its 95.
    const std::vector<TileAttr> table = {{31, 0}, {95, 1}};

    // The key names an entry of the dealer's maps; the bytes found under it and the table go only
    // to the first model called hero.
    controller.deliverResource(L"hero", L"map", table);
    EXPECT_EQ(bytes, first->mapBytes);
    ASSERT_EQ(2u, first->table.size());
    EXPECT_EQ(95, first->table[1].upperTile);
    EXPECT_EQ(0, second->deliveries) << "only the first model of the name is fed";

    // An unknown key still counts as a delivery: the model gets empty bytes and the same two-entry
    // table, which is why deliveries reaches 2.
    controller.deliverResource(L"hero", L"no such map", table);
    EXPECT_EQ(2, first->deliveries);
    EXPECT_TRUE(first->mapBytes.empty()) << "a key without a map gives empty bytes";
    EXPECT_EQ(2u, first->table.size()) << "the table comes along all the same";

    // An unknown model name feeds nobody, so both delivery counts stay as they were.
    controller.deliverResource(L"nobody", L"map", table);
    EXPECT_EQ(2, first->deliveries);
    EXPECT_EQ(0, second->deliveries);
}

class SubstanceControllerDrawingTest : public ::testing::Test {
protected:
    static constexpr std::uint32_t FRAME0 = 0xFF0000u;
    static constexpr std::uint32_t FRAME1 = 0x00FF00u;
    static constexpr std::uint32_t CLEAR = 0x000000u;

    // Each test starts from a reset headless kit, a fresh sheet.png and a target cleared to zero,
    // so a pixel reads CLEAR unless a model was drawn over it.
    void SetUp() override {
        kit::headless::reset();
        // Two 4 by 4 frames side by side, one colour each.
        kit::png::PngImage sheet;
        sheet.width = 8;
        sheet.height = 4;
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 8; ++x) {
                // Columns 0 to 3 hold FRAME0 and columns 4 to 7 hold FRAME1, each with full alpha;
                // the first drawing test shows spriteFrame 1 picking the right half.
                sheet.argb.push_back(0xFF000000u | (x < 4 ? FRAME0 : FRAME1));
            }
        }
        ASSERT_TRUE(kit::png::writePng("sheet.png", sheet));
        static const raw::CutSpec cut{2, 2, 1, 4, 4};
        ASSERT_TRUE(dealer->addClay(L"hero", L"sheet.png", &cut));
        target = kit::makeDrawableImage(256, 240, 0);
        ASSERT_GE(target, 0);
        ASSERT_EQ(0, kit::setDrawTarget(target));
        kit::setBackgroundColour(0, 0, 0, 0);
        ASSERT_EQ(0, kit::clearDrawTarget());
    }

    // Masks off the alpha byte so pixels compare against the plain colour constants.
    std::uint32_t pixel(int x, int y) const { return kittest::pixelOf(target, x, y) & 0xFFFFFFu; }

    testsupport::TestDirectory dir{false};
    std::shared_ptr<raw::ObjectDealer> dealer = std::make_shared<raw::ObjectDealer>();
    // Declared after dealer, so controller is built from the same dealer that SetUp later adds the
    // sheet to.
    SubstanceController controller{dealer};
    int target = -1;
};

TEST_F(SubstanceControllerDrawingTest, DrawsEveryModelFromTheSheetOfItsNameAtItsTruncatedPosition) {
    // x 100.9 and y -0.5 truncate toward zero to (100, 0), so the frame covers x 100 to 103 and y
    // 0 to 3, and pixels (99, 0) and (100, 4) stay clear.
    auto first = registerModel(controller, L"hero", {100.9, -0.5});
    first->spriteFrame = 1;
    auto second = registerModel(controller, L"hero", {20, 30});
    // No sheet is registered under ghost, so this model is asked for its position but never drawn.
    auto unknown = registerModel(controller, L"ghost", {60, 60});

    EXPECT_TRUE(controller.allSubstanceGo());
    EXPECT_EQ(FRAME1, pixel(100, 0));
    EXPECT_EQ(FRAME1, pixel(103, 3));
    EXPECT_EQ(CLEAR, pixel(99, 0)) << "x 100.9 is drawn at 100";
    EXPECT_EQ(CLEAR, pixel(100, 4)) << "y -0.5 is drawn at 0";
    EXPECT_EQ(FRAME0, pixel(20, 30));
    EXPECT_EQ(CLEAR, pixel(60, 60)) << "a model without a sheet of its name is not drawn";
    EXPECT_EQ(1, unknown->positionAsked) << "but it is asked like every other";
}

TEST_F(SubstanceControllerDrawingTest, AnEmptyRegistryDrawsNothingAndSucceeds) {
    EXPECT_TRUE(controller.allSubstanceGo());
    EXPECT_EQ(CLEAR, pixel(0, 0));
    EXPECT_TRUE(kit::headless::messageBoxes().empty());
}

TEST_F(SubstanceControllerDrawingTest, AModelThatThrowsIsReportedAndTheModelsAfterItAreNotDrawn) {
    registerModel(controller, L"hero", {0, 0});
    registerModel(controller, L"hero", {10, 10})->throwOnSpriteFrame = true;
    auto after = registerModel(controller, L"hero", {20, 20});

    // The second model throws while its frame is asked, so allSubstanceGo stops there and answers
    // false. The first model is drawn and the third is never asked for its position. The
    // exception's message shows up once in a message box and in the system log.
    EXPECT_FALSE(controller.allSubstanceGo());
    EXPECT_EQ(FRAME0, pixel(0, 0));
    EXPECT_EQ(0, after->positionAsked);
    EXPECT_EQ(CLEAR, pixel(20, 20));
    ASSERT_EQ(1u, kit::headless::messageBoxes().size());
    EXPECT_EQ(L"error information", kit::headless::messageBoxes()[0].caption);
    EXPECT_EQ(L"a broken model", kit::headless::messageBoxes()[0].text);
    // The log file's name is copied element by element into a std::string so dir.read can open it
    // and search it for the message.
    EXPECT_NE(std::string::npos, dir.read(std::string(terminal::systemLogFileName().begin(),
                                                      terminal::systemLogFileName().end()))
                                     .find("a broken model"));
}

}  // namespace
}  // namespace app::algorithm::architecture
