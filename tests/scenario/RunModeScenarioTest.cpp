/*
 * Drives the program into the F1 run mode and checks how a failed launch and an error trapped in
 * the frame loop end. It looks at the colours of presented frames, the message boxes, the system
 * log and the exit code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kit/headless/Headless.h"
#include "support/PictureColours.h"
#include "support/ProgramRun.h"
#include "support/TestDirectory.h"
#include "terminal/ErrorTrap.h"
#include "terminal/MenuResource.h"

namespace {

namespace headless = kit::headless;

// Samples one pixel inside the 512 by 480 picture of the starting 2x scale.
std::uint32_t colourOfFrame(int frame) {
    return headless::pictureOfFrame(frame)->at(300, 300);
}

class RunModeScenarioTest : public ::testing::Test {
protected:
    void SetUp() override { headless::reset(); }
};

TEST_F(RunModeScenarioTest, AMainRunWhoseCheckFailsEndsInTheNextFrame) {
    testsupport::TestDirectory dir(false);  // no glyph sheets: the launch check fails
    headless::pressKey(2, kit::KEY_F1);
    headless::closeWindow(5);

    EXPECT_EQ(0, testsupport::runProgram());

    EXPECT_EQ(kit::INITIAL_BACKGROUND_COLOUR, colourOfFrame(2))
        << "the first frame keeps the colour from before";
    EXPECT_EQ(testsupport::PICTURE_WHITE, colourOfFrame(3))
        << "the main run's colour, set in frame 2, clears frame 3";
    EXPECT_EQ(testsupport::PICTURE_BLACK, colourOfFrame(4)) << "the failed run was deleted in frame 3";
    // A launch check that fails without an error shows no box.
    EXPECT_TRUE(headless::messageBoxes().empty());
}

TEST_F(RunModeScenarioTest, AnErrorTrappedInTheLoopIsShownLoggedAndEndsWithExitCodeOne) {
    testsupport::TestDirectory dir(false);
    // A link that points at itself: the launch check's existence test fails with an error, not "absent".
    std::filesystem::create_directories(dir.path() / "assets/BG/hieroglyph");
    // The link's target is relative to the link's own folder, so it names the link itself.
    std::filesystem::create_symlink("FlatNumberPack.png",
                                    dir.path() / "assets/BG/hieroglyph/FlatNumberPack.png");
    headless::pressKey(2, kit::KEY_F1);

    // No close is scripted, so only the trapped error ends the run.
    EXPECT_EQ(1, testsupport::runProgram());

    EXPECT_EQ(2, headless::framesRun()) << "the loop ends in the frame of the error";
    ASSERT_EQ(1u, headless::messageBoxes().size());
    const headless::MessageBoxRecord box = headless::messageBoxes()[0];
    EXPECT_EQ(L"error information", box.caption);
    EXPECT_EQ(0u, box.style);
    EXPECT_NE(std::wstring::npos, box.text.find(L"FlatNumberPack.png"))
        << "got \"" << std::string(box.text.begin(), box.text.end()) << "\"";
    const std::wstring name = terminal::systemLogFileName();
    // The wide log name is narrowed one character at a time before the file is read from the test
    // directory.
    const std::string log = dir.read(std::string(name.begin(), name.end()));
    EXPECT_EQ(std::string(box.text.begin(), box.text.end()) + "\r\n", log) << "one line, ended by CR LF";
}

}  // namespace
