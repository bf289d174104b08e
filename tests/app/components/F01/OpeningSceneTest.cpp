// The opening credits: two screens of glyphs fading through grey 0, 117, 188, 255 and back, by
// recolouring the sheet's palette entry 1, then the component removes itself.
#include "app/components/F01/OpeningScene.h"

#include <gtest/gtest.h>

#include "app/components/ChangeRule.h"
#include "app/components/F01/phase/CreditLogo.h"
#include "app/components/IComponentContext.h"
#include "app/components/StepResult.h"
#include "kit/Kit.h"
#include "kit/core/CoreState.h"
#include "kit/core/ImageFixtures.h"
#include "kit/headless/Headless.h"
#include "support/TestDirectory.h"

namespace {

using app::components::applyChangeRule;
using app::components::IComponent;
using app::components::IComponentContext;
using app::components::STEP_CONTINUE;
using app::components::STEP_FAILED;
using app::components::STEP_FINISHED;
using app::components::F01::OpeningScene;
using app::components::F01::phase::CreditLogo;

// Holds one component as a sequence does.
struct Holder : IComponentContext {
    // The component being run; it becomes null once the component removes itself through
    // changeComponent.
    std::unique_ptr<IComponent> current;
    bool changeComponent(std::unique_ptr<IComponent>&& next) override {
        return applyChangeRule(current, std::move(next));
    }
    // Once the component has removed itself, further steps return STEP_FINISHED instead of
    // touching a null pointer.
    std::int32_t step() { return current ? current->step(this) : STEP_FINISHED; }
};

// The grey of one frame of a screen, frames counted from 1.
std::uint32_t expectedGrey(int frame) {
    // Example: frame 1 gives min(0, 151) / 8 = 0, grey 0. Frame 9 gives 8 / 8 = 1, grey 117. Frame
    // 25 gives 24 / 8 = 3, grey 255. Frame 144 gives min(143, 8) / 8 = 1, grey 117. Frame 152
    // gives 0, grey 0.
    const int greys[] = {0, 117, 188, 255};
    int fromEdge = std::min(frame - 1, 152 - frame) / 8;
    // Capped at 3, so every frame at least 24 frames away from both ends stays at full grey 255.
    int grey = greys[std::min(fromEdge, 3)];
    // Alpha is fully set and the grey repeats in the red, green and blue bytes, so grey 117
    // becomes 0xFF757575.
    return 0xFF000000u | grey << 16 | grey << 8 | grey;
}

TEST(OpeningSceneTest, TheGreyFollowsTheFadeStep) {
    // Nineteen fade steps of 8 frames make one screen's 152 frames; the steps rise through 0, 117,
    // 188 and 255, hold, then fall back symmetrically.
    const std::uint16_t expected[19] = {0,   117, 188, 255, 255, 255, 255, 255, 255, 255,
                                        255, 255, 255, 255, 255, 255, 188, 117, 0};
    for (int step = 0; step <= 18; ++step) {
        EXPECT_EQ(CreditLogo::greyOf(step), expected[step]) << "fade step " << step;
    }
    // A step before the first also gives 0.
    EXPECT_EQ(CreditLogo::greyOf(-1), 0);
}

// A glyph pixel of the first number glyph ("2": its top row starts one pixel in) and of the first
// letter glyph ("W": its top row starts at its left edge), and a pixel only the letters cover.
constexpr int NUMBER_PIXEL_X = 113;
constexpr int LETTER_PIXEL_X = 96;
constexpr int GLYPH_Y = 104;

TEST(OpeningSceneTest, ShowsTheNumbersThenTheLettersFadingAndThenRemovesItself) {
    kit::headless::reset();
    testsupport::TestDirectory directory;
    int target = kit::makeDrawableImage(256, 240, 0);
    ASSERT_EQ(0, kit::setDrawTarget(target));
    Holder holder;
    holder.current = std::make_unique<OpeningScene>();

    // The first step runs the loader and draws no credits; the 304 frames that follow are two
    // screens of 152.
    ASSERT_EQ(holder.step(), STEP_CONTINUE) << "the loader";
    for (int frame = 1; frame <= 304; ++frame) {
        // Repaints the whole target before each frame, so a pixel shows only that frame's drawing
        // and, where nothing is drawn, reads 0xFF000000.
        ASSERT_EQ(0, kit::drawBox(0, 0, 256, 240, 0, 1));
        ASSERT_EQ(holder.step(), STEP_CONTINUE) << "credit frame " << frame;
        bool numbers = frame <= 152;
        // Letter frames 153 to 304 are shifted to 1 to 152, so both screens follow the same fade.
        std::uint32_t grey = expectedGrey(numbers ? frame : frame - 152);
        int x = numbers ? NUMBER_PIXEL_X : LETTER_PIXEL_X;
        ASSERT_EQ(kittest::pixelOf(target, x, GLYPH_Y), grey) << "credit frame " << frame;
        // While the numbers show, the pixel that only letters cover must stay untouched.
        if (numbers) {
            ASSERT_EQ(kittest::pixelOf(target, LETTER_PIXEL_X, GLYPH_Y), 0xFF000000u)
                << "credit frame " << frame;
        }
    }
    // The step after the last credit frame removes the component; stepping the empty holder again
    // still gives STEP_FINISHED.
    EXPECT_EQ(holder.step(), STEP_FINISHED);
    EXPECT_EQ(holder.current, nullptr);
    EXPECT_EQ(holder.step(), STEP_FINISHED);
}

TEST(OpeningSceneTest, AMissingGlyphSheetFailsTheFirstFrameWithoutAMessage) {
    // Each pass copies only the other sheet, so exactly one sheet is missing.
    for (const char* missing : {"FlatNumberPack.png", "FlatAlphabetPack.png"}) {
        kit::headless::reset();
        testsupport::TestDirectory directory(false);
        for (const char* name : {"FlatNumberPack.png", "FlatAlphabetPack.png"}) {
            if (std::string(name) != missing) {
                std::filesystem::create_directories(directory.path() / "assets/BG/hieroglyph");
                std::filesystem::copy_file(testsupport::sourceDir() / "assets/BG/hieroglyph" / name,
                                           directory.path() / "assets/BG/hieroglyph" / name);
            }
        }
        Holder holder;
        holder.current = std::make_unique<OpeningScene>();
        EXPECT_EQ(holder.step(), STEP_FAILED) << missing;
        // The failure repeats on a second step instead of moving on.
        EXPECT_EQ(holder.step(), STEP_FAILED) << missing;
        EXPECT_TRUE(kit::headless::messageBoxes().empty());
    }
}

TEST(OpeningSceneTest, DeletingTheSceneDuringTheCreditsReleasesBothSheets) {
    kit::headless::reset();
    testsupport::TestDirectory directory;
    auto& store = kit::core::coreState().images;
    // Counted after the reset, and the drawable count only after the target exists, so the target
    // is part of the baseline.
    std::size_t editables = store.editables().size();
    ASSERT_EQ(0, kit::setDrawTarget(kit::makeDrawableImage(256, 240, 0)));
    std::size_t drawables = store.drawables().size();
    {
        Holder holder;
        holder.current = std::make_unique<OpeningScene>();
        for (int frame = 0; frame < 100; ++frame) {
            ASSERT_EQ(holder.step(), STEP_CONTINUE);
        }
        // After 100 steps the scene holds 2 more editable images and 42 more drawable ones;
        // leaving the scope must return both counts to the baseline.
        EXPECT_EQ(store.editables().size(), editables + 2);
        EXPECT_EQ(store.drawables().size(), drawables + 42);
    }
    EXPECT_EQ(store.editables().size(), editables);
    EXPECT_EQ(store.drawables().size(), drawables);
}

}  // namespace
