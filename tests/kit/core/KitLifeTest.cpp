/*
 * Checks the kit's life cycle against the headless backend. Settings recorded before initialize
 * shape the window it opens, and end tears everything down and brings back the defaults. Calls are
 * refused outside their ranges or outside the phase in which they apply. Each test starts from
 * kit::headless::reset() and finishes with kit::end(), and kit::headless::window() and
 * windowOpenCount() report what the backend was asked to do. Settings calls return 0 when taken
 * and -1 when refused, and once the window is open the tests expect only the title and client size
 * to change.
 */
#include <gtest/gtest.h>

#include "kit/Kit.h"
#include "kit/core/ImageFixtures.h"
#include "kit/headless/Headless.h"
#include "platform/Menu.h"

namespace {

using kit::headless::WindowRecord;
using Kind = platform::MenuEntry::Kind;

// Resource id under which registerMenu stores the template that loadMenuResource later loads; 999
// in the range test is an id never registered.
constexpr int MENU_ID = 101;

// Registers a File popup holding one Start item with command 40001, which the tests later look up
// on the attached menu.
void registerMenu() {
    platform::registerMenuResource(
        MENU_ID,
        platform::MenuTemplate{1041, {{Kind::Popup, L"File", 0, {{Kind::Item, L"Start", 40001, {}}}}}});
}

class KitLifeTest : public ::testing::Test {
protected:
    // Resets the headless backend so window records and open counts do not carry over between
    // tests.
    void SetUp() override { kit::headless::reset(); }
    // Runs even when a test has already ended the kit, which is why end must stay harmless with
    // nothing initialized.
    void TearDown() override { kit::end(); }
};

// After end the kit is as if never started: no window, no back buffer, and both processMessages
// and flip answer -1.
TEST_F(KitLifeTest, EndIsHarmlessWithoutInitializeAndTwice) {
    EXPECT_EQ(kit::end(), 0);
    EXPECT_EQ(kit::end(), 0);
    EXPECT_EQ(kit::isInitialized(), 0);

    ASSERT_EQ(kit::initialize(), 0);
    EXPECT_EQ(kit::end(), 0);
    EXPECT_EQ(kit::end(), 0);
    EXPECT_EQ(kit::isInitialized(), 0);
    EXPECT_EQ(kit::mainWindow(), nullptr);
    EXPECT_EQ(kittest::backBuffer(), nullptr);
    EXPECT_FALSE(kit::headless::window().open);
    EXPECT_EQ(kit::processMessages(), -1);
    EXPECT_EQ(kit::flip(), -1);
}

TEST_F(KitLifeTest, InitializeOpensTheWindowWithTheRecordedSettings) {
    registerMenu();
    ASSERT_EQ(kit::setMultipleInstancesAllowed(0), 0);
    ASSERT_EQ(kit::setKitLogEnabled(0), 0);
    ASSERT_EQ(kit::setRunWhileInactive(1), 0);
    ASSERT_EQ(kit::setWindowMode(1), 0);
    // The back buffer takes the screen mode, 1024x960, while the window's client area takes
    // 512x480; the checks below show the two stay independent.
    ASSERT_EQ(kit::setScreenMode(1024, 960, 16, 60), 0);
    ASSERT_EQ(kit::setWindowResizable(1, 0), 0);
    ASSERT_EQ(kit::setWindowClientSize(512, 480), 0);
    // A vertical rate of -1.0 is taken here, while the range test refuses a horizontal 2.0 and a
    // vertical 0.5.
    ASSERT_EQ(kit::setWindowExtendRate(1.0, -1.0), 0);
    ASSERT_EQ(kit::setWindowPosition(10, 8), 0);
    ASSERT_EQ(kit::loadMenuResource(MENU_ID), 0);
    ASSERT_EQ(kit::useMenu(1), 0);
    ASSERT_EQ(kit::setWindowTitle(L"title"), 0);
    // Settings are only recorded before initialize, so neither initialization nor menu use shows
    // yet.
    EXPECT_EQ(kit::isInitialized(), 0);
    EXPECT_EQ(kit::isMenuInUse(), 0);

    ASSERT_EQ(kit::initialize(), 0);

    EXPECT_EQ(kit::isInitialized(), 1);
    EXPECT_EQ(kit::isMenuInUse(), 1);
    const WindowRecord window = kit::headless::window();
    EXPECT_TRUE(window.open);
    EXPECT_EQ(window.settings.title, L"title");
    EXPECT_EQ(window.settings.clientWidth, 512);
    EXPECT_EQ(window.settings.clientHeight, 480);
    EXPECT_EQ(window.settings.x, 10);
    EXPECT_EQ(window.settings.y, 8);
    EXPECT_TRUE(window.settings.resizable);
    EXPECT_TRUE(window.settings.runWhileInactive);
    EXPECT_NE(window.settings.menu, nullptr);
    EXPECT_EQ(kit::headless::windowOpenCount(), 1);

    ASSERT_NE(kit::mainWindow(), nullptr);
    const platform::MenuHandle menu = platform::getMenu(kit::mainWindow());
    EXPECT_EQ(platform::getMenuState(menu, 40001), 0u) << "the loaded menu is attached, unticked";
    ASSERT_NE(kittest::backBuffer(), nullptr);
    EXPECT_EQ(kittest::backBuffer()->pixels().width(), 1024);
    EXPECT_EQ(kittest::backBuffer()->pixels().height(), 960);
    int width = 0;
    int height = 0;
    ASSERT_EQ(kit::getWindowClientSize(&width, &height), 0);
    EXPECT_EQ(width, 512);
    EXPECT_EQ(height, 480);
}

TEST_F(KitLifeTest, WithoutSettingsTheWindowTakesTheKitDefaultsAndEndRestoresThem) {
    // The first run sets a title, a 256x240 client, a 32-bit screen mode and a menu; the second
    // initialize after end must show none of them.
    registerMenu();
    kit::setWindowTitle(L"first run");
    kit::setWindowClientSize(256, 240);
    kit::setScreenMode(256, 240, 32, 60);
    kit::loadMenuResource(MENU_ID);
    kit::useMenu(1);
    ASSERT_EQ(kit::initialize(), 0);
    ASSERT_EQ(kit::end(), 0);

    ASSERT_EQ(kit::initialize(), 0);
    const WindowRecord window = kit::headless::window();
    // The defaults are the title shown, a 640x480 client and back buffer, no menu and no resizing,
    // so end resets the settings and does not merely close the window.
    EXPECT_EQ(window.settings.title, L"vx-lattice kit");
    EXPECT_EQ(window.settings.clientWidth, 640);
    EXPECT_EQ(window.settings.clientHeight, 480);
    EXPECT_EQ(window.settings.menu, nullptr);
    EXPECT_FALSE(window.settings.resizable);
    EXPECT_EQ(kit::isMenuInUse(), 0);
    EXPECT_EQ(kittest::backBuffer()->pixels().width(), 640);
    EXPECT_EQ(kittest::backBuffer()->pixels().height(), 480);
    // Both openings reached the backend, one for each initialize.
    EXPECT_EQ(kit::headless::windowOpenCount(), 2);
}

// With another instance reported running, initialize is allowed by default and refused once
// setMultipleInstancesAllowed(0) is set. The refusal must leave nothing half made: no window, back
// buffer or menu, and end still returns 0.
TEST_F(KitLifeTest, ASecondCopyIsRefusedOnlyWhenMultipleInstancesAreRefused) {
    kit::headless::setOtherInstanceRunning(true);
    ASSERT_EQ(kit::initialize(), 0) << "a second copy is allowed by default";
    kit::end();

    ASSERT_EQ(kit::setMultipleInstancesAllowed(0), 0);
    // The refusal comes before any window opens, so windowOpenCount keeps only the earlier allowed
    // opening.
    EXPECT_EQ(kit::initialize(), -1);
    EXPECT_EQ(kit::isInitialized(), 0);
    EXPECT_EQ(kit::isMenuInUse(), 0);
    EXPECT_EQ(kit::mainWindow(), nullptr);
    EXPECT_EQ(kittest::backBuffer(), nullptr);
    EXPECT_FALSE(kit::headless::window().open);
    EXPECT_EQ(kit::headless::windowOpenCount(), 1) << "only the first, allowed, opening";
    EXPECT_EQ(kit::processMessages(), -1);
    EXPECT_EQ(kit::end(), 0);
}

// A second initialize returns -1 without reopening: the same window handle and still one opening.
TEST_F(KitLifeTest, InitializeTwiceIsRefusedAndKeepsTheFirstWindow) {
    ASSERT_EQ(kit::initialize(), 0);
    const platform::WindowHandle first = kit::mainWindow();
    EXPECT_EQ(kit::initialize(), -1);
    EXPECT_EQ(kit::mainWindow(), first);
    EXPECT_EQ(kit::isInitialized(), 1);
    EXPECT_EQ(kit::headless::windowOpenCount(), 1);
}

// Each call runs while the array is built, before initialize, so each is tried on an unstarted
// kit. Each must return -1 and leave its setting at the default, which initialize then shows for
// the client size and title.
TEST_F(KitLifeTest, SettingsOutsideWhatTheKitOffersAreRefused) {
    struct Case {
        const char* call;
        int result;
    };
    // Widths and heights must be positive and the refresh rate above 0; depths 16 and 32 are taken
    // elsewhere while 12 is refused here; an accelerator key of 256 and a command of 0x10000, one
    // past 16 bits, are refused.
    const Case cases[] = {
        {"window mode 0 (full screen)", kit::setWindowMode(0)},
        {"kit log on", kit::setKitLogEnabled(1)},
        {"screen width 0", kit::setScreenMode(0, 960, 16, 60)},
        {"screen height -1", kit::setScreenMode(1024, -1, 16, 60)},
        {"colour depth 12", kit::setScreenMode(1024, 960, 12, 60)},
        {"refresh rate 0", kit::setScreenMode(1024, 960, 16, 0)},
        {"picture fit to the window", kit::setWindowResizable(1, 1)},
        {"client width 0", kit::setWindowClientSize(0, 480)},
        {"client height above the limit", kit::setWindowClientSize(512, 1 << 20)},
        {"extend rate 2", kit::setWindowExtendRate(2.0, -1.0)},
        {"vertical extend rate 0.5", kit::setWindowExtendRate(1.0, 0.5)},
        {"menu never registered", kit::loadMenuResource(999)},
        {"null title", kit::setWindowTitle(nullptr)},
        {"accelerator key 256", kit::addAccelerator(40001, 256, 0, 0, 0)},
        {"accelerator command 0x10000", kit::addAccelerator(0x10000, kit::KEY_F1, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, -1) << c.call;
    }

    ASSERT_EQ(kit::initialize(), 0);
    const WindowRecord window = kit::headless::window();
    EXPECT_EQ(window.settings.clientWidth, 640) << "a refused client size leaves the default";
    EXPECT_EQ(window.settings.title, L"vx-lattice kit");
}

TEST_F(KitLifeTest, OnlyClientSizeAndTitleChangeAnOpenWindow) {
    registerMenu();
    ASSERT_EQ(kit::initialize(), 0);

    struct Case {
        const char* call;
        int result;
    };
    // This array is built after initialize, so each call meets an open window and must return -1;
    // the checks after it confirm that run-while-inactive and menu use kept their pre-initialize
    // values.
    const Case fixed[] = {
        {"multiple instances", kit::setMultipleInstancesAllowed(1)},
        {"run while inactive", kit::setRunWhileInactive(1)},
        {"window mode", kit::setWindowMode(1)},
        {"screen mode", kit::setScreenMode(256, 240, 32, 60)},
        {"resizable", kit::setWindowResizable(1, 0)},
        {"extend rate", kit::setWindowExtendRate(1.0, 1.0)},
        {"position", kit::setWindowPosition(1, 1)},
        {"menu resource", kit::loadMenuResource(MENU_ID)},
        {"menu use", kit::useMenu(1)},
    };
    for (const Case& c : fixed) {
        EXPECT_EQ(c.result, -1) << c.call << " after initialize";
    }
    EXPECT_FALSE(kit::headless::window().settings.runWhileInactive);
    EXPECT_EQ(kit::isMenuInUse(), 0);

    EXPECT_EQ(kit::setWindowTitle(L"renamed"), 0);
    EXPECT_EQ(kit::headless::window().settings.title, L"renamed");
    // The client size can grow past the 640x480 default at run time, and the record shows the new
    // size at once.
    EXPECT_EQ(kit::setWindowClientSize(1024, 960), 0);
    EXPECT_EQ(kit::headless::window().settings.clientWidth, 1024);
    EXPECT_EQ(kit::headless::window().settings.clientHeight, 960);
}

TEST_F(KitLifeTest, AFailedResizeKeepsTheClientSize) {
    kit::setWindowClientSize(512, 480);
    ASSERT_EQ(kit::initialize(), 0);
    // From here the headless backend fails every client resize, so the kit must return -1 and keep
    // both its own size and the window record at 512x480.
    kit::headless::failClientResize(true);

    EXPECT_EQ(kit::setWindowClientSize(256, 240), -1);
    int width = 0;
    int height = 0;
    kit::getWindowClientSize(&width, &height);
    EXPECT_EQ(width, 512);
    EXPECT_EQ(height, 480);
    EXPECT_EQ(kit::headless::window().settings.clientWidth, 512);

    kit::headless::failClientResize(false);
    EXPECT_EQ(kit::setWindowClientSize(256, 240), 0);
    kit::getWindowClientSize(&width, &height);
    EXPECT_EQ(width, 256);
    EXPECT_EQ(height, 240);
    // A null output pointer is refused with -1.
    EXPECT_EQ(kit::getWindowClientSize(nullptr, &height), -1);
}

// Each case runs a full initialize and end, so the menu loaded in the first case does not carry
// into the third. useMenu(1) with nothing loaded is accepted but leaves the menu unused and the
// window without one.
TEST_F(KitLifeTest, UsingAMenuNeedsALoadedResource) {
    registerMenu();
    struct Case {
        const char* name;
        bool load;
        int use;
        int inUse;
    };
    const Case cases[] = {
        {"loaded and used", true, 1, 1},
        {"loaded, not used", true, 0, 0},
        {"used, none loaded", false, 1, 0},
    };
    for (const Case& c : cases) {
        if (c.load) {
            ASSERT_EQ(kit::loadMenuResource(MENU_ID), 0) << c.name;
        }
        ASSERT_EQ(kit::useMenu(c.use), 0) << c.name;
        ASSERT_EQ(kit::initialize(), 0) << c.name;
        EXPECT_EQ(kit::isMenuInUse(), c.inUse) << c.name;
        EXPECT_EQ(kit::headless::window().settings.menu != nullptr, c.inUse == 1) << c.name;
        kit::end();
    }
}

}  // namespace
