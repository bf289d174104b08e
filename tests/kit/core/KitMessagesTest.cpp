/*
 * Tests how the kit turns window messages into what the program sees: close requests, quit
 * messages, menu commands and accelerator keys. Each test initializes the kit and puts gameProc in
 * front of the kit's window procedure, so every message passes the game's side first and is
 * recorded there before callWindowProc hands it on. The headless backend schedules input for
 * numbered frames. Each processMessages call runs one frame and returns 0 while the program may go
 * on, or -1 once the window is closed or a quit message is taken. The core's deliver functions
 * feed single events straight in, and deliverKeyPress reports how a key was taken.
 */
#include <gtest/gtest.h>

#include <vector>

#include "kit/Kit.h"
#include "kit/core/Events.h"
#include "kit/core/ImageFixtures.h"
#include "kit/headless/Headless.h"

namespace {

using kit::core::KeyPress;
using platform::LParam;
using platform::LResult;
using platform::WindowHandle;
using platform::WParam;

// One WM_COMMAND as the game saw it: the low word of wParam is the id, the high word its source,
// and frame is the headless frame running when it came.
struct Command {
    unsigned id;
    unsigned source;  // 0 menu, 1 accelerator
    int frame;
};

// Globals, because gameProc is a plain window procedure with no user data; SetUp clears them for
// each test.
std::vector<Command> commands;
std::vector<unsigned> closes;
// The kit's own procedure, returned by setWindowProc in SetUp; gameProc forwards to it, so the kit
// only sees what the game's side passes on.
platform::WindowProc replacedProc = nullptr;
// When set, gameProc answers WM_CLOSE with 0 and does not forward it, so the kit never sees that
// close and the window stays.
bool swallowClose = false;
// Command id on which gameProc posts a quit message; 0 leaves this off for the ids these tests
// send.
unsigned quitOnCommand = 0;

// The game's side of the chain: records commands and passes everything on to the kit's procedure.
LResult gameProc(WindowHandle window, unsigned message, WParam wParam, LParam lParam) {
    if (message == platform::WM_COMMAND) {
        commands.push_back(
            {platform::lowWord(wParam), static_cast<unsigned>(wParam >> 16), kit::headless::framesRun()});
        if (platform::lowWord(wParam) == quitOnCommand) {
            platform::postQuitMessage(0);
        }
    }
    if (message == platform::WM_CLOSE) {
        closes.push_back(message);
        if (swallowClose) {
            return 0;
        }
    }
    return platform::callWindowProc(replacedProc, window, message, wParam, lParam);
}

class KitMessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit::headless::reset();
        commands.clear();
        closes.clear();
        swallowClose = false;
        quitOnCommand = 0;
        ASSERT_EQ(kit::initialize(), 0);
        // setWindowProc needs the window that initialize opened, and replacedProc must be stored
        // before any frame runs, since gameProc forwards through it.
        replacedProc = platform::setWindowProc(kit::mainWindow(), gameProc);
    }
    void TearDown() override { kit::end(); }
};

// The close scheduled for frame 2 ends the second call with -1; later calls pump nothing, so
// framesRun stays 2, and the kit stays initialized until end.
TEST_F(KitMessagesTest, TheCloseButtonEndsMessageProcessingForGood) {
    kit::headless::closeWindow(2);
    EXPECT_EQ(kit::processMessages(), 0);
    EXPECT_EQ(kit::processMessages(), -1);
    EXPECT_EQ(closes.size(), 1u) << "WM_CLOSE went through the game's procedure";
    EXPECT_EQ(kit::mainWindow(), nullptr) << "the kit's procedure destroyed the window";
    EXPECT_EQ(kit::processMessages(), -1);
    EXPECT_EQ(kit::headless::framesRun(), 2) << "nothing is pumped once the window is gone";
    EXPECT_EQ(kit::isInitialized(), 1) << "until end()";
}

// Frame 1 brings Ctrl+Alt+F4, taken by the accelerator as command 40044, and frame 2 brings plain
// F4, which matches nothing. Frame 3 brings Alt+F4, which no accelerator claims, so it acts as the
// close button and the third call returns -1.
TEST_F(KitMessagesTest, AltF4IsTheCloseButtonUnlessAnAcceleratorTakesIt) {
    kit::setAcceleratorsEnabled(1);
    kit::addAccelerator(40044, kit::KEY_F4, 1, 1, 0);  // Ctrl+Alt+F4 is the program's own
    kit::headless::pressKey(1, kit::KEY_F4, true, true, false);
    kit::headless::pressKey(2, kit::KEY_F4);
    kit::headless::pressKey(3, kit::KEY_F4, false, true, false);

    EXPECT_EQ(kit::processMessages(), 0);
    EXPECT_EQ(kit::processMessages(), 0);
    EXPECT_TRUE(closes.empty()) << "Ctrl+Alt+F4 and F4 alone do not close";
    EXPECT_EQ(kit::processMessages(), -1);
    EXPECT_EQ(closes.size(), 1u);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].id, 40044u);
}

// What every backend hands the kit: an open menu takes the keys from the accelerators, but not Alt+F4;
// an accelerator of Alt+F4 itself takes it.
TEST_F(KitMessagesTest, AltF4ClosesAlsoWhileAMenuIsOpenUnlessAnAcceleratorIsItsOwn) {
    swallowClose = true;  // the window stays for the next key
    kit::setAcceleratorsEnabled(1);
    kit::addAccelerator(40001, kit::KEY_F1, 0, 0, 0);
    // The fifth argument marks an open menu: F1 is then not the accelerator's, while Alt+F4 still
    // closes, and so does Shift+Alt+F4 without a menu; Ctrl+Alt+F4 neither closes nor matches.
    EXPECT_EQ(KeyPress::ignored, kit::core::deliverKeyPress(kit::KEY_F1, false, false, false, true));
    EXPECT_EQ(KeyPress::close, kit::core::deliverKeyPress(kit::KEY_F4, false, true, false, true));
    EXPECT_EQ(KeyPress::close, kit::core::deliverKeyPress(kit::KEY_F4, false, true, true, false));
    EXPECT_EQ(KeyPress::ignored, kit::core::deliverKeyPress(kit::KEY_F4, true, true, false, false));
    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(closes.size(), 2u);

    kit::addAccelerator(40044, kit::KEY_F4, 0, 1, 0);
    // Once Alt+F4 has its own accelerator, it gives command 40044 with no menu open. With a menu
    // open it still closes, bringing the close count to 3.
    EXPECT_EQ(KeyPress::command, kit::core::deliverKeyPress(kit::KEY_F4, false, true, false, false));
    EXPECT_EQ(KeyPress::close, kit::core::deliverKeyPress(kit::KEY_F4, false, true, false, true))
        << "the menu's keys are no accelerator's";
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].id, 40044u);
    EXPECT_EQ(closes.size(), 3u);
}

// gameProc posts the quit when it sees command 40005 at frame 2; the second call returns -1 but,
// unlike a close, leaves the window alive.
TEST_F(KitMessagesTest, TheQuitMessageEndsMessageProcessing) {
    quitOnCommand = 40005;
    kit::headless::menuCommand(2, 40005);
    EXPECT_EQ(kit::processMessages(), 0);
    EXPECT_EQ(kit::processMessages(), -1);
    EXPECT_NE(kit::mainWindow(), nullptr) << "the quit message leaves the window";
    EXPECT_EQ(kit::processMessages(), -1);
}

TEST_F(KitMessagesTest, AQuitPostedBetweenFramesEndsTheNextProcessing) {
    // A quit posted outside processMessages waits in the queue and is taken by the next call.
    EXPECT_EQ(kit::processMessages(), 0);
    platform::postQuitMessage(0);
    EXPECT_EQ(kit::processMessages(), -1);
}

TEST_F(KitMessagesTest, EndDropsAQuitMessageThatNoProcessingTook) {
    // end must drop this queued quit, or the restarted kit's first processMessages would return
    // -1.
    platform::postQuitMessage(0);
    kit::end();
    ASSERT_EQ(kit::initialize(), 0);
    EXPECT_EQ(kit::processMessages(), 0);
}

TEST_F(KitMessagesTest, MenuCommandsAndAcceleratorsArriveAsCommandsOfTheirSource) {
    ASSERT_EQ(kit::setAcceleratorsEnabled(1), 0);
    ASSERT_EQ(kit::addAccelerator(40001, kit::KEY_F1, 0, 0, 0), 0);
    kit::headless::menuCommand(1, 40011);
    kit::headless::pressKey(2, kit::KEY_F1);
    kit::headless::menuCommand(2, 40006);

    kit::processMessages();
    kit::processMessages();

    ASSERT_EQ(commands.size(), 3u);
    // The order follows the frames and, within frame 2, the order of scheduling, with the F1
    // accelerator before menu command 40006; source 0 is a menu and 1 an accelerator.
    const Command expected[] = {{40011, 0, 1}, {40001, 1, 2}, {40006, 0, 2}};
    for (std::size_t i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(commands[i].id, expected[i].id) << "command " << i;
        EXPECT_EQ(commands[i].source, expected[i].source) << "command " << i;
        EXPECT_EQ(commands[i].frame, expected[i].frame) << "command " << i;
    }
}

// Each accelerator needs its modifiers exactly. Shift+F1 goes to 40002, not 40001, and an extra
// Shift, Alt or Ctrl, or a missing Ctrl, gives no command.
TEST_F(KitMessagesTest, AnAcceleratorMatchesItsKeyAndModifiersExactly) {
    kit::setAcceleratorsEnabled(1);
    kit::addAccelerator(40001, kit::KEY_F1, 0, 0, 0);
    kit::addAccelerator(40002, kit::KEY_F1, 0, 0, 1);
    kit::addAccelerator(40003, kit::KEY_R, 1, 0, 0);

    struct Case {
        const char* keys;
        int key;
        bool ctrl, alt, shift;
        int command;  // 0: none
    };
    const Case cases[] = {
        {"F1", kit::KEY_F1, false, false, false, 40001},
        {"Shift+F1", kit::KEY_F1, false, false, true, 40002},
        {"Ctrl+R", kit::KEY_R, true, false, false, 40003},
        {"R", kit::KEY_R, false, false, false, 0},
        {"Ctrl+Shift+R", kit::KEY_R, true, false, true, 0},
        {"Alt+F1", kit::KEY_F1, false, true, false, 0},
        {"Ctrl+F1", kit::KEY_F1, true, false, false, 0},
        {"F2", kit::KEY_F2, false, false, false, 0},
    };
    for (const Case& c : cases) {
        // Cleared per case so that a command left by an earlier key is not counted against this
        // one.
        commands.clear();
        const KeyPress press = kit::core::deliverKeyPress(c.key, c.ctrl, c.alt, c.shift);
        EXPECT_EQ(press, c.command != 0 ? KeyPress::command : KeyPress::ignored) << c.keys;
        if (c.command == 0) {
            EXPECT_TRUE(commands.empty())
                << c.keys << " gave command " << (commands.empty() ? 0 : commands[0].id);
        } else {
            ASSERT_EQ(commands.size(), 1u) << c.keys;
            EXPECT_EQ(commands[0].id, static_cast<unsigned>(c.command)) << c.keys;
            EXPECT_EQ(commands[0].source, 1u) << c.keys;
        }
    }
}

TEST_F(KitMessagesTest, SwitchedOffOrForgottenAcceleratorsDeliverNothing) {
    // Accelerators start off and are switched by setAcceleratorsEnabled without losing the table.
    // end clears them, so after a fresh initialize F1 matches nothing even when enabled.
    kit::addAccelerator(40001, kit::KEY_F1, 0, 0, 0);
    EXPECT_EQ(KeyPress::ignored, kit::core::deliverKeyPress(kit::KEY_F1, false, false, false))
        << "accelerators start switched off";
    kit::setAcceleratorsEnabled(1);
    EXPECT_EQ(KeyPress::command, kit::core::deliverKeyPress(kit::KEY_F1, false, false, false));
    kit::setAcceleratorsEnabled(0);
    EXPECT_EQ(KeyPress::ignored, kit::core::deliverKeyPress(kit::KEY_F1, false, false, false));
    EXPECT_EQ(commands.size(), 1u);

    kit::end();
    ASSERT_EQ(kit::initialize(), 0);
    kit::setAcceleratorsEnabled(1);
    EXPECT_EQ(KeyPress::ignored, kit::core::deliverKeyPress(kit::KEY_F1, false, false, false))
        << "end() forgot the accelerators";
}

TEST_F(KitMessagesTest, NothingIsDeliveredWithoutAWindow) {
    // With the kit ended there is no window, so the command, the close and the key must all be
    // dropped before reaching gameProc.
    kit::end();
    commands.clear();
    kit::core::deliverMenuCommand(40001);
    kit::core::deliverClose();
    EXPECT_EQ(KeyPress::ignored, kit::core::deliverKeyPress(kit::KEY_F1, false, false, false));
    EXPECT_TRUE(commands.empty());
    EXPECT_TRUE(closes.empty());
}

TEST_F(KitMessagesTest, CloseAfterEndsEvenAProgramThatIgnoresTheCloseButton) {
    // closeAfter(3) schedules the close button after three frames, and gameProc swallows it at
    // frame 4. The kit still ends the loop on the next call, so five frames run in all.
    swallowClose = true;
    kit::headless::closeAfter(3);
    int frames = 0;
    while (kit::processMessages() == 0) {
        ++frames;
        ASSERT_LT(frames, 10) << "the safety net did not end the loop";
    }
    EXPECT_EQ(frames, 4) << "frames 1 to 3, and frame 4 whose close was swallowed";
    EXPECT_EQ(closes.size(), 1u);
    EXPECT_EQ(kit::headless::framesRun(), 5);
}

TEST_F(KitMessagesTest, CloseAfterDeliversTheCloseButtonOnceTheFramesHaveRun) {
    // Nothing is swallowed here, so the close that follows the two frames destroys the window: the
    // third call returns -1 and gameProc sees exactly one WM_CLOSE.
    kit::headless::closeAfter(2);
    EXPECT_EQ(kit::processMessages(), 0);
    EXPECT_EQ(kit::processMessages(), 0);
    EXPECT_EQ(kit::processMessages(), -1);
    EXPECT_EQ(closes.size(), 1u);
}

TEST_F(KitMessagesTest, FlipPresentsTheClientPartOfTheBackBuffer) {
    kit::end();
    EXPECT_EQ(kit::flip(), -1) << "before initialize";
    // The back buffer is 4x3 but the client 2x2, so only its top-left 2x2 corner is presented. The
    // white pixel at x=2 falls outside it, and alpha is dropped, so 0x80ABCDEF shows as 0xABCDEF
    // and 0xFF000000 as 0.
    kit::setScreenMode(4, 3, 32, 60);
    kit::setWindowClientSize(2, 2);
    ASSERT_EQ(kit::initialize(), 0);
    kit::core::Surface& buffer = kittest::backBuffer()->pixelsToChange();
    buffer.pixels().assign(buffer.pixels().size(), 0xFF000000u);
    buffer.row(0)[0] = 0xFF123456u;
    buffer.row(1)[1] = 0x80ABCDEFu;
    buffer.row(0)[2] = 0xFFFFFFFFu;  // outside the client area

    // This one call runs frame 1, which is why the presented picture carries frame 1.
    kit::processMessages();
    ASSERT_EQ(kit::flip(), 0);

    const kit::headless::Picture& picture = kit::headless::lastPicture();
    EXPECT_EQ(picture.frame, 1);
    ASSERT_EQ(picture.width, 2);
    ASSERT_EQ(picture.height, 2);
    const std::vector<std::uint32_t> expected = {0x123456u, 0, 0, 0xABCDEFu};
    EXPECT_EQ(picture.pixels, expected) << "the alpha is masked and only the client part is shown";
}

}  // namespace
