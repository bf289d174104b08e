/*
 * Tests menuCommandProc, the window procedure placed in front of a saved base procedure, by
 * sending WM_COMMAND messages to a bare window that carries the main menu. Radio groups and
 * toggles change their ticks in the menu and the switches in the DebuggerParams singleton. Start,
 * stop and reset change only the engine reached through AppEngine::_instance. Every message is
 * handed on to the base procedure whatever it is, and the .env setting $TEST_DRIVER decides
 * whether a start is a test start.
 */
#include "terminal/MenuCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Menu.h"
#include "support/TestDirectory.h"
#include "terminal/AppEngine.h"
#include "terminal/MenuResource.h"
#include "unity/DebuggerParams.h"

namespace terminal {
namespace {

// Global because the base procedure is a plain function with no context; SetUp clears it for each
// test.
std::vector<unsigned> passedOn;  // messages that reached the base procedure

// Returns 7 so a test can see that the base procedure's answer came back through menuCommandProc.
platform::LResult recordingBaseProc(platform::WindowHandle, unsigned message, platform::WParam,
                                    platform::LParam) {
    passedOn.push_back(message);
    return 7;
}

// The window procedure chain as the engine's set-up leaves it, on a bare platform window with menu 101.
class MenuCommandsTest : public ::testing::Test {
protected:
    // The menu goes on the window first, then the current procedure is saved as _baseWindowProc
    // before menuCommandProc replaces it, since menuCommandProc forwards to the saved one.
    void SetUp() override {
        passedOn.clear();
        window = platform::createWindow(recordingBaseProc);
        menu = platform::createMenu(mainMenuResource());
        platform::setMenu(window, menu);
        AppEngine::_baseWindowProc = platform::getWindowProc(window);
        platform::setWindowProc(window, menuCommandProc);
        // The fixture's own engine, not one made by initialize; TearDown clears the pointer before
        // the engine is destroyed.
        AppEngine::_instance = &engine;
    }
    void TearDown() override {
        AppEngine::_instance = nullptr;
        platform::destroyWindow(window);
        platform::destroyMenu(menu);
    }

    // The command id goes in the low word of wParam and highWord in the high word, with lParam 0.
    platform::LResult command(unsigned id, unsigned highWord = 0) {
        return platform::sendMessage(window, platform::WM_COMMAND, (highWord << 16) | id, 0);
    }
    bool ticked(unsigned id) const { return (platform::getMenuState(menu, id) & platform::MFS_CHECKED) != 0; }

    testsupport::TestDirectory dir{false};
    AppEngine engine;
    platform::WindowHandle window = nullptr;
    platform::MenuHandle menu = nullptr;
};

TEST_F(MenuCommandsTest, RadioGroupsMoveOrClearTheirTickAndSetTheMode) {
    struct Case {
        std::vector<unsigned> clicks;
        std::vector<unsigned> tickedAfter;
        std::int32_t valueMode;
        std::int32_t coordinateMode;
    };
    // Clicking the ticked item of a group clears the tick and sets that group's mode to 0, while
    // clicking another item moves the tick. For example, TOP then BOTTOM leaves BOTTOM ticked with
    // collisionValueMode 3, and the value and coordinate groups do not affect each other.
    const std::vector<Case> cases = {
        {{MENU_VALUES_CENTER}, {MENU_VALUES_CENTER}, 1, 0},
        {{MENU_VALUES_CENTER, MENU_VALUES_CENTER}, {}, 0, 0},
        {{MENU_VALUES_CENTER, MENU_VALUES_FRONT}, {MENU_VALUES_FRONT}, 2, 0},
        {{MENU_VALUES_TOP, MENU_VALUES_BOTTOM}, {MENU_VALUES_BOTTOM}, 3, 0},
        {{MENU_VALUES_BOTTOM, MENU_VALUES_TOP}, {MENU_VALUES_TOP}, 4, 0},
        {{MENU_COORDS_CENTER}, {MENU_COORDS_CENTER}, 0, 1},
        {{MENU_COORDS_CENTER, MENU_COORDS_STATIC}, {MENU_COORDS_STATIC}, 0, 2},
        {{MENU_COORDS_STATIC, MENU_COORDS_STATIC}, {}, 0, 0},
        {{MENU_VALUES_FRONT, MENU_COORDS_STATIC}, {MENU_VALUES_FRONT, MENU_COORDS_STATIC}, 2, 2},
    };
    const unsigned radios[] = {MENU_VALUES_CENTER, MENU_VALUES_FRONT,  MENU_VALUES_BOTTOM,
                               MENU_VALUES_TOP,    MENU_COORDS_CENTER, MENU_COORDS_STATIC};
    auto& params = unity::DebuggerParams::getInstance();
    for (const Case& c : cases) {
        // The engine and menu are kept across cases, so each case first untick all radios and set
        // both modes to 0.
        for (unsigned id : radios) {
            platform::setMenuItemState(menu, id, 0);
        }
        params.collisionValueMode = 0;
        params.coordinateMode = 0;
        for (unsigned id : c.clicks) {
            command(id);
        }
        for (unsigned id : radios) {
            // An item must be ticked exactly when the case lists it.
            const bool expected =
                std::find(c.tickedAfter.begin(), c.tickedAfter.end(), id) != c.tickedAfter.end();
            EXPECT_EQ(expected, ticked(id)) << "item " << id << " after clicks starting " << c.clicks[0];
        }
        EXPECT_EQ(c.valueMode, params.collisionValueMode) << "after clicks starting " << c.clicks[0];
        EXPECT_EQ(c.coordinateMode, params.coordinateMode) << "after clicks starting " << c.clicks[0];
    }
}

// Each toggle ticks and sets only its own switch and a second click clears just that one;
// MENU_SPEED flips moveSpeedMode between 1 and 0.
TEST_F(MenuCommandsTest, TogglesFlipTheirTickAndTheirSwitch) {
    auto& params = unity::DebuggerParams::getInstance();
    struct Toggle {
        unsigned id;
        bool* field;
    };
    const Toggle toggles[] = {
        {MENU_POINTS_CENTER, &params.collisionPointsCenter},
        {MENU_POINTS_FRONT, &params.collisionPointsFront},
        {MENU_POINTS_BOTTOM, &params.collisionPointsBottom},
        {MENU_POINTS_TOP, &params.collisionPointsTop},
    };
    for (const Toggle& t : toggles) {
        command(t.id);
        EXPECT_TRUE(ticked(t.id)) << t.id;
        EXPECT_TRUE(*t.field) << t.id;
    }
    command(MENU_SPEED);
    EXPECT_TRUE(ticked(MENU_SPEED));
    EXPECT_EQ(1, params.moveSpeedMode);

    command(MENU_POINTS_FRONT);
    command(MENU_SPEED);
    EXPECT_FALSE(ticked(MENU_POINTS_FRONT));
    EXPECT_FALSE(params.collisionPointsFront);
    EXPECT_TRUE(params.collisionPointsTop && params.collisionPointsBottom) << "the others stay";
    EXPECT_FALSE(ticked(MENU_SPEED));
    EXPECT_EQ(0, params.moveSpeedMode);
}

// 40004 is not handled by the procedure, yet its message still reaches the base procedure and the
// 7 comes back.
TEST_F(MenuCommandsTest, EveryMessageIsPassedOnAndOnlyKnownCommandsAct) {
    engine._mode = MODE_TEST;
    EXPECT_EQ(7, command(40004));
    EXPECT_EQ(7, command(MENU_STOP, 1));  // the high word (accelerator) is not looked at
    EXPECT_EQ(MODE_STOP, engine._mode);
    EXPECT_EQ(7, platform::sendMessage(window, platform::WM_CLOSE, 0, 0));
    EXPECT_EQ((std::vector<unsigned>{platform::WM_COMMAND, platform::WM_COMMAND, platform::WM_CLOSE}),
              passedOn);

    // Without an engine nothing is acted on.
    AppEngine::_instance = nullptr;
    // With _instance null, stop is not applied even though an engine exists, so the procedure acts
    // only through the instance pointer.
    engine._mode = MODE_TEST;
    EXPECT_EQ(7, command(MENU_STOP));
    EXPECT_EQ(MODE_TEST, engine._mode);
}

// Without a .env, F1 starts MODE_MAIN and the debug start MODE_DEVELOP, and _debug set turns F1
// into a develop start. Reset drops the sequence, keeps the mode, and does nothing when there is
// no sequence.
TEST_F(MenuCommandsTest, StartStopAndResetChangeOnlyTheEngine) {
    // No .env: starts follow the command.
    command(MENU_START);
    EXPECT_EQ(MODE_MAIN, engine._mode);
    command(MENU_START_DEBUG);
    EXPECT_EQ(MODE_DEVELOP, engine._mode);
    engine._debug = 1;
    command(MENU_START);
    EXPECT_EQ(MODE_DEVELOP, engine._mode) << "F1 after a \"debug\" command line starts the demo stage";
    command(MENU_STOP);
    EXPECT_EQ(MODE_STOP, engine._mode);

    // A minimal sequence, there only so that reset has something to delete.
    struct Counted : app::sequence::ISequencer {
        std::int32_t step() override { return 0; }
    };
    engine._mode = MODE_TEST;
    engine._sequencer = std::make_unique<Counted>();
    command(MENU_RESET);
    EXPECT_EQ(nullptr, engine._sequencer.get());
    EXPECT_EQ(MODE_TEST, engine._mode) << "reset keeps the mode";
    command(MENU_RESET);  // nothing to reset
    EXPECT_EQ(nullptr, engine._sequencer.get());
}

// "$TEST_DRIVER" is read from .env once per process: one process per file.
struct DriverCase {
    const char* name;
    const char* content;
    bool testStart;
};

// Makes gtest print a case by its name instead of its bytes.
void PrintTo(const DriverCase& c, std::ostream* out) {
    *out << c.name;
}

class TestDriverSetting : public ::testing::TestWithParam<DriverCase> {};

// With a test start every start goes to MODE_TEST, otherwise debug picks develop or main; a start
// with the first argument false gives MODE_STOP.
TEST_P(TestDriverSetting, DecidesWhetherEveryStartIsATestStart) {
    testsupport::TestDirectory dir(false);
    dir.write(".env", GetParam().content);
    AppEngine engine;
    for (const bool debug : {false, true}) {
        engine._mode = MODE_NONE;
        engine.start(true, debug);
        // For example, in OneAndBlank the value is "1 " with its blank kept, which is not an exact
        // match, so the debug start gives MODE_DEVELOP.
        const std::int32_t expected = GetParam().testStart ? MODE_TEST : debug ? MODE_DEVELOP : MODE_MAIN;
        EXPECT_EQ(expected, engine._mode) << "debug " << debug;
    }
    engine.start(false, true);
    EXPECT_EQ(MODE_STOP, engine._mode);
}

// Only an exact value 1, with CR LF counted as a line end, makes a test start; a trailing blank, a
// leading zero, a later 0 or a lower-case key does not.
INSTANTIATE_TEST_SUITE_P(Files, TestDriverSetting,
                         ::testing::Values(DriverCase{"One", "$TEST_DRIVER 1\n", true},
                                           DriverCase{"OneWithCrLf", "$TEST_DRIVER 1\r\n", true},
                                           DriverCase{"OneAndBlank", "$TEST_DRIVER 1 \n", false},
                                           DriverCase{"LeadingZero", "$TEST_DRIVER 01\n", false},
                                           DriverCase{"LaterLineWins", "$TEST_DRIVER 1\n$TEST_DRIVER 0\n",
                                                      false},
                                           DriverCase{"LowerCaseKey", "$test_driver 1\n", false},
                                           DriverCase{"EmptyFile", "", false}),
                         [](const ::testing::TestParamInfo<DriverCase>& info) { return info.param.name; });

}  // namespace
}  // namespace terminal
