/*
 * Tests the desktop backend's window calls on SDL's dummy video driver: a second copy refused by
 * an instance lock, a close from inside the pump, SDL's state at exit, calls made with no window,
 * and what happens when there is no display. Each test gets its own runtime directory under the
 * temp directory, named by process id and set as XDG_RUNTIME_DIR. TearDown closes the window,
 * destroys the kit's window, resets the core state and removes that directory, so no test sees
 * another's window or core state.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "kit/backend/Backend.h"
#include "kit/core/CoreState.h"
#include "kit/core/Surface.h"
#include "kit/desktop/InstanceLock.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

namespace kit::backend {
namespace {

// The kit's own procedure closes the window on WM_CLOSE, from inside the backend's pump.
platform::LResult closingProc(platform::WindowHandle, unsigned message, platform::WParam, platform::LParam) {
    // This runs while pumpEvents is still on the stack, so the backend must survive its window
    // going away in the middle of a pump.
    if (message == platform::WM_CLOSE) {
        closeWindow();
    }
    return 0;
}

class DesktopBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        // The process id in the name keeps the directories of concurrent test processes apart.
        _runtime = std::filesystem::temp_directory_path() / ("vx-backend-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_runtime);
        ::setenv("XDG_RUNTIME_DIR", _runtime.c_str(), 1);
    }
    void TearDown() override {
        closeWindow();
        platform::destroyWindow(core::coreState().window);
        core::coreState() = core::CoreState{};
        std::filesystem::remove_all(_runtime);
    }

    std::filesystem::path _runtime;
};

TEST_F(DesktopBackendTest, ASecondCopyIsRefusedOnlyWhenMultipleInstancesAreNot) {
    desktop::InstanceLock otherCopy;
    // otherCopy takes the same name a running copy would, so the backend's own acquire finds the
    // lock held.
    ASSERT_TRUE(otherCopy.acquire("vx-lattice"));
    WindowSettings settings;
    settings.multipleInstancesAllowed = false;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(openWindow(settings));
    EXPECT_NE(std::string::npos,
              testing::internal::GetCapturedStderr().find("another copy is already running"));

    settings.multipleInstancesAllowed = true;
    EXPECT_TRUE(openWindow(settings));
    closeWindow();

    otherCopy.release();
    settings.multipleInstancesAllowed = false;
    // This window stays open; TearDown's closeWindow ends it.
    EXPECT_TRUE(openWindow(settings));
}

TEST_F(DesktopBackendTest, TheKitMayCloseTheWindowFromInsideThePump) {
    core::coreState().window = platform::createWindow(closingProc);
    ASSERT_TRUE(openWindow(WindowSettings{}));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The first pump returns true even though closingProc closed the window while handling
    // WM_CLOSE; only later calls see no window.
    EXPECT_TRUE(pumpEvents());
    EXPECT_FALSE(pumpEvents()) << "the window is gone once the pump returned";
    EXPECT_FALSE(present(core::Surface(512, 480), 512, 480));
    std::uint8_t states[256];
    EXPECT_EQ(-1, readKeyStates(states));
    XInputState pad{};
    EXPECT_EQ(-1, readPad(&pad));
    EXPECT_EQ(0, padCount());
}

// Armed in a process that ends with its window open; runs after every destructor of a static object.
bool g_checkSdlAfterStatics = false;
__attribute__((destructor)) void exitIfSdlWasEndedByAStatic() {
    if (g_checkSdlAfterStatics && SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        std::fputs("a static object's destructor ended SDL's video", stderr);
        ::_exit(3);
    }
}

TEST_F(DesktopBackendTest, AtExitNoStaticObjectOfTheBackendTalksToSdl) {
    EXPECT_EXIT(
        {
            if (!openWindow(WindowSettings{})) {
                // Exit code 2 marks a failed open, apart from the destructor's 3 and the expected
                // 0.
                std::exit(2);
            }
            g_checkSdlAfterStatics = true;
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(DesktopBackendTest, OperationsWithoutAWindowFailQuietly) {
    EXPECT_FALSE(pumpEvents());
    EXPECT_FALSE(present(core::Surface(512, 480), 512, 480));
    EXPECT_FALSE(resizeClient(256, 240));
    EXPECT_FALSE(setTitle(L"title"));
    // closeWindow with nothing open must also return quietly.
    closeWindow();
}

TEST_F(DesktopBackendTest, AWindowOfNoSizeIsRefused) {
    WindowSettings settings;
    // A zero width alone is enough for the refusal; the height keeps its default.
    settings.clientWidth = 0;
    EXPECT_FALSE(openWindow(settings));
}

TEST_F(DesktopBackendTest, WithoutADisplayNoWindowOpensRatherThanAnUnseenOne) {
    ::unsetenv("SDL_VIDEODRIVER");  // SDL would fall back to its offscreen driver
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(openWindow(WindowSettings{}));
    // The refusal is reported on standard error with "no display" in its text.
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find("no display"));
}

TEST_F(DesktopBackendTest, WithoutADisplayAMessageBoxGoesToStandardErrorAndAnswersOk) {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    testing::internal::CaptureStderr();
    // Without a display the box blocks on nothing: it writes title, colon, text and newline to
    // standard error and returns IDOK.
    EXPECT_EQ(platform::IDOK,
              showMessageBox(nullptr, L"Start in debug mode.", L"Message", platform::MB_ICONINFORMATION));
    EXPECT_EQ("Message: Start in debug mode.\n", testing::internal::GetCapturedStderr());
}

}  // namespace
}  // namespace kit::backend
