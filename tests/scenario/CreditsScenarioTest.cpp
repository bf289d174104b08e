// Start (F1) as a player sees it: the launch check, the two fading credit screens, and idle again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "kit/headless/Headless.h"
#include "support/PictureColours.h"
#include "support/ProgramRun.h"
#include "support/TestDirectory.h"

namespace {

constexpr int START = 2;                                // the frame in which F1 is pressed: the launch check
constexpr int FIRST_CREDIT = START + 3;                 // after the hand-over and the glyph sheets' loading
constexpr int CREDIT_FRAMES = 304;                      // two screens of 19 fade steps of 8 frames
constexpr int FINISHED = FIRST_CREDIT + CREDIT_FRAMES;  // the component removes itself
constexpr int FRAME_LIMIT = FINISHED + 10;

// A pixel of the first glyph of each screen, in the 256x240 picture: "2" on screen 1, "W" on screen 0.
struct Point {
    int x, y;
};
constexpr Point NUMBER_PIXEL{113, 104};
constexpr Point LETTER_PIXEL{96, 104};

// The grey of credit frame `frame` (from 1) of a screen.
std::uint32_t greyOfFrame(int frame) {
    const std::uint32_t greys[] = {0, 117, 188, 255};
    int fromEdge = std::min(frame - 1, 152 - frame) / 8;
    std::uint32_t grey = greys[std::min(fromEdge, 3)];
    return grey << 16 | grey << 8 | grey;
}

// A point of the 256x240 picture read from the presented picture, whatever the window's scale.
std::uint32_t pixelAt(const kit::headless::Picture& picture, Point point) {
    int scale = picture.width / 256;
    return picture.at(point.x * scale, point.y * scale);
}

// The first and the last frame of every fade step, and the frames around the credits.
std::vector<int> framesToKeep() {
    std::vector<int> frames = {START, START + 1, START + 2, FINISHED, FINISHED + 1, FINISHED + 2};
    for (int step = 0; step < CREDIT_FRAMES / 8; ++step) {
        frames.push_back(FIRST_CREDIT + 8 * step);
        frames.push_back(FIRST_CREDIT + 8 * step + 7);
    }
    return frames;
}

TEST(CreditsScenarioTest, StartChecksTheFilesShowsBothCreditScreensFadingAndGoesIdle) {
    testsupport::TestDirectory directory;
    kit::headless::reset();
    kit::headless::keepPictures(framesToKeep());
    kit::headless::pressKey(START, kit::KEY_F1);
    kit::headless::closeWindow(FRAME_LIMIT);
    ASSERT_EQ(testsupport::runProgram(L"", FRAME_LIMIT + 5), 0);
    EXPECT_TRUE(kit::headless::messageBoxes().empty());

    // The check and the hand-over pass: the run's white clear colour shows until the loader sets black.
    for (int frame : {START + 1, START + 2}) {
        auto picture = kit::headless::pictureOfFrame(frame);
        ASSERT_TRUE(picture) << "frame " << frame;
        EXPECT_EQ(pixelAt(*picture, NUMBER_PIXEL), testsupport::PICTURE_WHITE) << "frame " << frame;
    }
    for (int step = 0; step < CREDIT_FRAMES / 8; ++step) {
        for (int offset : {0, 7}) {
            int credit = 8 * step + offset + 1;
            bool numbers = credit <= 152;
            auto picture = kit::headless::pictureOfFrame(FIRST_CREDIT + credit - 1);
            ASSERT_TRUE(picture) << "credit frame " << credit;
            std::uint32_t grey = greyOfFrame(numbers ? credit : credit - 152);
            EXPECT_EQ(pixelAt(*picture, numbers ? NUMBER_PIXEL : LETTER_PIXEL), grey)
                << "credit frame " << credit;
            if (numbers) {
                EXPECT_EQ(pixelAt(*picture, LETTER_PIXEL), testsupport::PICTURE_BLACK)
                    << "credit frame " << credit;
            }
        }
    }
    // Idle again: the sequence is gone and every frame is plain black.
    auto idle = kit::headless::pictureOfFrame(FINISHED + 2);
    ASSERT_TRUE(idle);
    for (std::uint32_t pixel : idle->pixels) {
        ASSERT_EQ(pixel, testsupport::PICTURE_BLACK);
    }

    // The pictures of the README: both screens at full grey.
    if (const char* folder = std::getenv("VX_CREDIT_PICTURES")) {
        kit::headless::pictureOfFrame(FIRST_CREDIT + 8 * 9)
            ->savePng(std::string(folder) + "/credits-numbers.png");
        kit::headless::pictureOfFrame(FIRST_CREDIT + 152 + 8 * 9)
            ->savePng(std::string(folder) + "/credits-letters.png");
    }
}

TEST(CreditsScenarioTest, AMissingGlyphSheetEndsTheRunInItsFirstFrameWithoutAMessage) {
    testsupport::TestDirectory directory(false);
    std::filesystem::create_directories(directory.path() / "assets/BG/hieroglyph");
    std::filesystem::copy_file(testsupport::sourceDir() / "assets/BG/hieroglyph/FlatAlphabetPack.png",
                               directory.path() / "assets/BG/hieroglyph/FlatAlphabetPack.png");
    kit::headless::reset();
    kit::headless::keepPictures({START + 1, START + 2});
    kit::headless::pressKey(START, kit::KEY_F1);
    kit::headless::closeWindow(START + 5);
    ASSERT_EQ(testsupport::runProgram(L"", START + 10), 0);
    EXPECT_TRUE(kit::headless::messageBoxes().empty());
    // The failed check stops the run: the white of the run shows once, then black, one frame earlier
    // than a passing check would allow.
    EXPECT_EQ(pixelAt(*kit::headless::pictureOfFrame(START + 1), NUMBER_PIXEL), testsupport::PICTURE_WHITE);
    EXPECT_EQ(pixelAt(*kit::headless::pictureOfFrame(START + 2), NUMBER_PIXEL), testsupport::PICTURE_BLACK);
}

}  // namespace
