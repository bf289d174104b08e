/*
 * Drives the headless back end through kit's public calls. A script of key, pad, window and
 * read-failure events is set by frame number. Each processMessages starts the next frame and
 * applies what is scripted for it, and reads then see that frame's state. Alongside the script the
 * back end records each message box and each presented picture with its frame, keeping pixels only
 * for recent or requested frames. reset clears both script and records, while forgetRecords clears
 * only the records.
 */
#include "kit/headless/Headless.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "kit/Kit.h"
#include "kit/core/Events.h"
#include "kit/core/ImageFixtures.h"
#include "kit/png/PngFile.h"
#include "platform/MessageBox.h"
#include "support/TestDirectory.h"

namespace {

// Each test starts from a cleared script at frame 0 with kit initialized. Tests that change the
// screen mode end kit and initialize it again themselves.
class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit::headless::reset();
        ASSERT_EQ(kit::initialize(), 0);
    }
    void TearDown() override { kit::end(); }

    // Reads all 256 key states, expects success, and names the frame in any failure.
    static std::array<std::uint8_t, 256> keys() {
        std::array<std::uint8_t, 256> states{};
        EXPECT_EQ(kit::readKeyStates(states.data()), 0) << "in frame " << kit::headless::framesRun();
        return states;
    }
};

TEST_F(HeadlessTest, KeysReadAsScriptedFrameByFrame) {
    // W goes down in frame 1 and up in frame 3, so it reads down in frames 1 and 2, and holdKey
    // keeps A down through frames 2 and 3. pressKey with its last flag set also presses Left
    // Shift, and both read up again from frame 3.
    kit::headless::keyDown(1, kit::KEY_W);
    kit::headless::keyUp(3, kit::KEY_W);
    kit::headless::holdKey(2, 3, kit::KEY_A);
    kit::headless::pressKey(2, kit::KEY_F1, false, false, true);

    struct Frame {
        bool w, a, f1, shift;
    };
    const Frame frames[] = {
        {true, false, false, false},   // 1
        {true, true, true, true},      // 2: F1 with Shift pressed in this frame only
        {false, true, false, false},   // 3
        {false, false, false, false},  // 4
    };
    for (int n = 1; n <= 4; ++n) {
        ASSERT_EQ(kit::processMessages(), 0);
        const auto states = keys();
        const Frame& expected = frames[n - 1];
        EXPECT_EQ(states[kit::KEY_W] != 0, expected.w) << "W in frame " << n;
        EXPECT_EQ(states[kit::KEY_A] != 0, expected.a) << "A in frame " << n;
        EXPECT_EQ(states[kit::KEY_F1] != 0, expected.f1) << "F1 in frame " << n;
        EXPECT_EQ(states[kit::KEY_LEFT_SHIFT] != 0, expected.shift) << "Shift in frame " << n;
    }
}

// Down and up again within one frame: the read of that frame sees the key down, every read of it.
TEST_F(HeadlessTest, AKeyOrButtonTappedWithinAFrameReadsDownInThatFrameOnly) {
    kit::headless::keyDown(2, kit::KEY_W);
    kit::headless::keyUp(2, kit::KEY_W);
    // A is already down from frame 1, so the down in frame 2 changes nothing, and the up in that
    // same frame leaves A up for all of frame 2.
    kit::headless::keyDown(1, kit::KEY_A);
    kit::headless::keyDown(2, kit::KEY_A);  // already down: it did not go down again
    kit::headless::keyUp(2, kit::KEY_A);
    kit::headless::connectPad(1, true);
    kit::XInputState pressed{};
    pressed.buttons[12] = 1;
    pressed.leftTrigger = 200;
    // The button and trigger are set and cleared within frame 2. The button, like a key, reads
    // pressed for that frame, while the trigger keeps only the last value, 0.
    kit::headless::setPadState(2, pressed);
    kit::headless::setPadState(2, kit::XInputState{});

    struct Frame {
        bool w, a, button;
    };
    const Frame frames[] = {{false, true, false}, {true, false, true}, {false, false, false}};
    for (int n = 1; n <= 3; ++n) {
        ASSERT_EQ(kit::processMessages(), 0);
        const Frame& expected = frames[n - 1];
        for (int read = 1; read <= 2; ++read) {
            const auto states = keys();
            EXPECT_EQ(states[kit::KEY_W] != 0, expected.w) << "W in frame " << n << ", read " << read;
            EXPECT_EQ(states[kit::KEY_A] != 0, expected.a) << "A in frame " << n << ", read " << read;
            kit::XInputState pad{};
            ASSERT_EQ(kit::readXInputPad(kit::XINPUT_PAD1, &pad), 0);
            EXPECT_EQ(pad.buttons[12] != 0, expected.button)
                << "A button in frame " << n << ", read " << read;
            EXPECT_EQ(pad.leftTrigger, 0) << "a trigger is an axis: it reads as it is";
        }
    }
}

TEST_F(HeadlessTest, AChangeScriptedForAFrameThatHasBegunHappensAtOnceAndADeliveryWaits) {
    // Frame 0 is under way before any processMessages, so this change applies at once.
    kit::headless::keyDown(0, kit::KEY_W);
    EXPECT_NE(keys()[kit::KEY_W], 0) << "frame 0 is before the first frame";

    ASSERT_EQ(kit::processMessages(), 0);
    // Frame 1 has begun, so the close is delivered by the next processMessages, which returns -1.
    kit::headless::closeWindow(1);
    EXPECT_NE(kit::mainWindow(), nullptr) << "the close of a frame that has begun waits";
    EXPECT_EQ(kit::processMessages(), -1);
}

TEST_F(HeadlessTest, ThePadIsAbsentUntilConnectedAndReadsItsScriptedState) {
    kit::XInputState scripted{};
    scripted.buttons[12] = 1;
    scripted.leftTrigger = 200;
    scripted.thumbLX = -32768;
    // Connected in frame 2, given a state in frame 3 and disconnected in frame 4. The four frames
    // below therefore see no pad, a pad at rest, the scripted values, and no pad again.
    kit::headless::connectPad(2, true);
    kit::headless::setPadState(3, scripted);
    kit::headless::connectPad(4, false);

    kit::XInputState read{};
    ASSERT_EQ(kit::processMessages(), 0);
    EXPECT_EQ(kit::padCount(), 0);
    EXPECT_EQ(kit::readXInputPad(kit::XINPUT_PAD1, &read), -1);

    ASSERT_EQ(kit::processMessages(), 0);
    EXPECT_EQ(kit::padCount(), 1);
    ASSERT_EQ(kit::readXInputPad(kit::XINPUT_PAD1, &read), 0);
    EXPECT_EQ(read.buttons[12], 0) << "a connected pad starts at rest";
    // An id other than XINPUT_PAD1, here 0x1002, fails with -1, as does a null destination.
    EXPECT_EQ(kit::readXInputPad(0x1002, &read), -1) << "only the first pad is reached";
    EXPECT_EQ(kit::readXInputPad(kit::XINPUT_PAD1, nullptr), -1);

    ASSERT_EQ(kit::processMessages(), 0);
    ASSERT_EQ(kit::readXInputPad(kit::XINPUT_PAD1, &read), 0);
    EXPECT_EQ(read.buttons[12], 1);
    EXPECT_EQ(read.leftTrigger, 200);
    EXPECT_EQ(read.thumbLX, -32768);

    ASSERT_EQ(kit::processMessages(), 0);
    EXPECT_EQ(kit::padCount(), 0);
    EXPECT_EQ(kit::readXInputPad(kit::XINPUT_PAD1, &read), -1);
}

TEST_F(HeadlessTest, FailingReadsFailOnlyInTheirFrame) {
    // The pad is present from the start, so only the scripted failures change the reads: keys fail
    // in frame 2 only, the pad in frame 3 only.
    kit::headless::connectPad(0, true);
    kit::headless::failKeyRead(2);
    kit::headless::failPadRead(3);
    std::array<std::uint8_t, 256> states{};
    kit::XInputState pad{};

    const std::pair<int, int> expected[] = {{0, 0}, {-1, 0}, {0, -1}, {0, 0}};  // keys, pad
    for (int n = 1; n <= 4; ++n) {
        ASSERT_EQ(kit::processMessages(), 0);
        EXPECT_EQ(kit::readKeyStates(states.data()), expected[n - 1].first) << "key read in frame " << n;
        EXPECT_EQ(kit::readXInputPad(kit::XINPUT_PAD1, &pad), expected[n - 1].second)
            << "pad read in frame " << n;
    }
}

TEST_F(HeadlessTest, NothingIsReadBeforeInitialize) {
    // With kit ended, reads fail and no pad counts even though one is scripted for frame 0;
    // initialize then brings it in at once.
    kit::end();
    kit::headless::connectPad(0, true);
    std::array<std::uint8_t, 256> states{};
    kit::XInputState pad{};
    EXPECT_EQ(kit::readKeyStates(states.data()), -1);
    EXPECT_EQ(kit::padCount(), 0);
    EXPECT_EQ(kit::readXInputPad(kit::XINPUT_PAD1, &pad), -1);
    ASSERT_EQ(kit::initialize(), 0);
    EXPECT_EQ(kit::padCount(), 1);
}

// WM_COMMAND identifiers the window received, in order of arrival.
std::vector<unsigned> commandsSeen;
// Kit's own window procedure, saved when recordCommands replaces it.
platform::WindowProc kitProc = nullptr;

platform::LResult recordCommands(platform::WindowHandle window, unsigned message, platform::WParam wParam,
                                 platform::LParam lParam) {
    // Keeps the command's id from the low word of wParam, then forwards every message unchanged to
    // kit's procedure.
    if (message == platform::WM_COMMAND) {
        commandsSeen.push_back(platform::lowWord(wParam));
    }
    return platform::callWindowProc(kitProc, window, message, wParam, lParam);
}

TEST_F(HeadlessTest, MessageBoxesAreRecordedAndTheHookActsBeforeTheAnswer) {
    kitProc = platform::setWindowProc(kit::mainWindow(), recordCommands);
    std::vector<std::wstring> hookSaw;
    // The hook runs while messageBox is still pending, so the menu command it delivers must reach
    // the window before IDOK comes back.
    kit::headless::onMessageBox([&hookSaw](const kit::headless::MessageBoxRecord& box) {
        hookSaw.push_back(box.caption);
        kit::core::deliverMenuCommand(40003);  // the user picks a menu item while the box is shown
    });

    EXPECT_EQ(
        platform::messageBox(nullptr, L"Start in debug mode.", L"Message", platform::MB_ICONINFORMATION),
        platform::IDOK);
    EXPECT_EQ(commandsSeen, std::vector<unsigned>{40003}) << "the command arrived before the box answered";
    ASSERT_EQ(kit::processMessages(), 0);
    ASSERT_EQ(kit::processMessages(), 0);
    EXPECT_EQ(platform::messageBox(kit::mainWindow(), L"broken", L"error information", platform::MB_OK),
              platform::IDOK);

    const auto& boxes = kit::headless::messageBoxes();
    // The first box came before any frame and so has frame 0; the second came after two
    // processMessages and so has frame 2. The style holds the flags that were passed.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, L"Start in debug mode.");
    EXPECT_EQ(boxes[0].caption, L"Message");
    EXPECT_EQ(boxes[0].style, 0x40u);
    EXPECT_EQ(boxes[0].frame, 0);
    EXPECT_EQ(boxes[1].text, L"broken");
    EXPECT_EQ(boxes[1].style, 0u);
    EXPECT_EQ(boxes[1].frame, 2);
    EXPECT_EQ(hookSaw, (std::vector<std::wstring>{L"Message", L"error information"}));
}

void presentFrames(int count) {
    for (int n = 0; n < count; ++n) {
        ASSERT_EQ(kit::processMessages(), 0);
        // Writes the frame number into the back buffer's top-left pixel, so at(0, 0) ties each
        // picture to its frame.
        kittest::backBuffer()->pixelsToChange().row(0)[0] =
            static_cast<std::uint32_t>(kit::headless::framesRun());
        ASSERT_EQ(kit::flip(), 0);
    }
}

int picturesWithPixels() {
    // Pictures without pixels are still listed with their frame but are not counted.
    int count = 0;
    for (const kit::headless::Picture& picture : kit::headless::pictures()) {
        count += picture.pixels.empty() ? 0 : 1;
    }
    return count;
}

TEST_F(HeadlessTest, WithoutAskingOnlyTheLatestPicturesKeepTheirPixels) {
    EXPECT_EQ(kit::headless::lastPicture().frame, 0);
    EXPECT_TRUE(kit::headless::lastPicture().pixels.empty());

    presentFrames(70);

    EXPECT_EQ(kit::headless::presentCount(), 70);
    // Of 70 presents only frames 7 to 70 keep pixels; index 5 is frame 6, one too old.
    EXPECT_EQ(picturesWithPixels(), 64);
    EXPECT_TRUE(kit::headless::pictures()[5].pixels.empty()) << "frame 6 is older than the last 64";
    const std::optional<kit::headless::Picture> seventh = kit::headless::pictureOfFrame(7);
    ASSERT_TRUE(seventh);
    EXPECT_EQ(seventh->at(0, 0), 7u);
    EXPECT_EQ(kit::headless::lastPicture().at(0, 0), 70u);
    // at throws out_of_range both on a picture without pixels and on a point outside the picture.
    EXPECT_THROW(kit::headless::pictures()[0].at(0, 0), std::out_of_range);
    EXPECT_THROW(kit::headless::lastPicture().at(640, 0), std::out_of_range);
    EXPECT_FALSE(kit::headless::pictureOfFrame(71));
}

TEST_F(HeadlessTest, AskedFramesAndTheLastPictureKeepTheirPixels) {
    // Only the asked frames 2 and 5 and the latest, frame 8, keep pixels, giving 3; frame 7 is
    // recorded but empty.
    kit::headless::keepPictures({2, 5});
    presentFrames(8);

    EXPECT_EQ(picturesWithPixels(), 3);
    EXPECT_EQ(kit::headless::pictureOfFrame(2)->at(0, 0), 2u);
    EXPECT_EQ(kit::headless::pictureOfFrame(5)->at(0, 0), 5u);
    EXPECT_TRUE(kit::headless::pictureOfFrame(7)->pixels.empty());
    EXPECT_EQ(kit::headless::lastPicture().at(0, 0), 8u);
}

TEST_F(HeadlessTest, APictureLargerThanTheBackBufferIsBlackOutsideIt) {
    kit::end();
    kit::setScreenMode(2, 1, 32, 60);
    // A 2x1 back buffer in a 3x2 client area yields a 6-pixel picture with the buffer's two pixels
    // in the top row and black elsewhere. The alpha byte is dropped, so 0xFFFFFFFF becomes
    // 0xFFFFFF.
    kit::setWindowClientSize(3, 2);
    ASSERT_EQ(kit::initialize(), 0);
    kittest::backBuffer()->pixelsToChange().pixels().assign(2, 0xFFFFFFFFu);
    ASSERT_EQ(kit::flip(), 0);
    const std::vector<std::uint32_t> expected = {0xFFFFFF, 0xFFFFFF, 0, 0, 0, 0};
    EXPECT_EQ(kit::headless::lastPicture().pixels, expected);
    EXPECT_EQ(kit::headless::lastPicture().frame, 0) << "presented before the first frame";
}

TEST_F(HeadlessTest, APictureSavesAsAPngThatReadsBackTheSame) {
    testsupport::TestDirectory directory(false);
    kit::end();
    kit::setScreenMode(2, 2, 32, 60);
    kit::setWindowClientSize(2, 2);
    ASSERT_EQ(kit::initialize(), 0);
    kittest::backBuffer()->pixelsToChange().pixels() = {0xFF102030u, 0x00405060u, 0xFFFFFFFFu, 0xFF000000u};
    ASSERT_EQ(kit::flip(), 0);

    const kit::headless::Picture& last = kit::headless::lastPicture();
    ASSERT_TRUE(last.savePng("frame.png"));
    const std::optional<kit::png::PngImage> read = kit::png::readPng("frame.png");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, 2);
    EXPECT_EQ(read->height, 2);
    // The PNG reads back with alpha forced to 0xFF, so 0x00405060 returns as 0xFF405060.
    EXPECT_EQ(read->argb, (std::vector<std::uint32_t>{0xFF102030u, 0xFF405060u, 0xFFFFFFFFu, 0xFF000000u}))
        << "every pixel is saved opaque";

    // With an empty keep list, only the newest present keeps its pixels, so the earlier picture
    // can no longer be saved.
    kit::headless::keepPictures({});
    ASSERT_EQ(kit::flip(), 0);
    EXPECT_FALSE(kit::headless::pictures()[0].savePng("kept-not.png")) << "its pixels were dropped";
    EXPECT_FALSE(kit::headless::lastPicture().savePng("no-such-folder/frame.png"));
}

// A long run drops what it has read of the records; the run itself goes on as scripted.
TEST_F(HeadlessTest, ForgettingTheRecordsFreesThemAndKeepsTheScriptAndTheFrames) {
    kit::headless::keyDown(5, kit::KEY_W);
    kit::headless::keepPictures({4});
    int hookCalls = 0;
    kit::headless::onMessageBox([&hookCalls](const kit::headless::MessageBoxRecord&) { ++hookCalls; });
    presentFrames(3);
    platform::messageBox(nullptr, L"seen", L"error information", platform::MB_OK);

    // Frees the picture and box records, while the frame count, the script, the keep list and the
    // hook stay.
    kit::headless::forgetRecords();
    EXPECT_EQ(kit::headless::presentCount(), 0);
    EXPECT_EQ(kit::headless::pictures().capacity(), 0u) << "the pictures' memory is freed";
    EXPECT_EQ(kit::headless::messageBoxes().capacity(), 0u) << "the boxes' memory is freed";
    EXPECT_EQ(kit::headless::lastPicture().frame, 0);
    EXPECT_TRUE(kit::headless::lastPicture().pixels.empty());
    EXPECT_FALSE(kit::headless::pictureOfFrame(3));
    EXPECT_EQ(kit::headless::framesRun(), 3);

    // Frames 4 and 5 follow. W, scripted for frame 5, reads down, and frame 4 is kept because the
    // keep list survived.
    presentFrames(2);
    EXPECT_NE(keys()[kit::KEY_W], 0) << "the script goes on";
    EXPECT_EQ(kit::headless::presentCount(), 2);
    EXPECT_EQ(kit::headless::pictureOfFrame(4)->at(0, 0), 4u) << "frame 4 is still asked for";
    EXPECT_EQ(kit::headless::lastPicture().at(0, 0), 5u);
    platform::messageBox(nullptr, L"next", L"error information", platform::MB_OK);
    EXPECT_EQ(hookCalls, 2) << "the hook stays";
    ASSERT_EQ(kit::headless::messageBoxes().size(), 1u);
    EXPECT_EQ(kit::headless::messageBoxes()[0].frame, 5);
}

TEST_F(HeadlessTest, ResetForgetsTheScriptAndTheRecords) {
    kit::headless::keyDown(2, kit::KEY_W);
    kit::headless::failKeyRead(2);
    presentFrames(1);
    platform::messageBox(nullptr, L"text", L"caption", 0);
    kit::end();

    // After end, reset drops the frame count, the records, the window count and the script, so
    // neither the W scripted for frame 2 nor its failing read ever happens.
    kit::headless::reset();
    EXPECT_EQ(kit::headless::framesRun(), 0);
    EXPECT_EQ(kit::headless::presentCount(), 0);
    EXPECT_TRUE(kit::headless::messageBoxes().empty());
    EXPECT_EQ(kit::headless::windowOpenCount(), 0);
    ASSERT_EQ(kit::initialize(), 0);
    ASSERT_EQ(kit::processMessages(), 0);
    ASSERT_EQ(kit::processMessages(), 0);
    EXPECT_EQ(keys()[kit::KEY_W], 0);
}

}  // namespace
