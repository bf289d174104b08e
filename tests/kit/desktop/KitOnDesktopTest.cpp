#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "DesktopSessionFixture.h"
#include "kit/Kit.h"
#include "kit/desktop/QuitSignals.h"
#include "platform/Menu.h"
#include "platform/Window.h"

namespace kit {
namespace {

constexpr int MENU_ID = 7;

// The whole kit on the desktop backend, on SDL's dummy video driver: what the program sees.
class KitOnDesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        platform::MenuEntry start;
        start.text = L"起動 (&S)\tF1";
        start.id = 40001;
        platform::MenuEntry file;
        file.kind = platform::MenuEntry::Kind::Popup;
        file.text = L"ファイル (&F)";
        file.children = {start};
        platform::registerMenuResource(MENU_ID, platform::MenuTemplate{1041, {file}});
    }
    void TearDown() override { end(); }
};

// The one window SDL has: ids count up through a process, so earlier tests' windows are gone.
SDL_Window* theWindow() {
    for (Uint32 id = 1; id < 1000; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) {
            return window;
        }
    }
    return nullptr;
}

TEST_F(KitOnDesktopTest, TheWindowOpensAsSetRunsFramesAndEndsWithTheCloseButton) {
    ASSERT_EQ(0, setScreenMode(1024, 960, 16, 60));
    ASSERT_EQ(0, setWindowClientSize(512, 480));
    ASSERT_EQ(0, setWindowPosition(10, 8));
    ASSERT_EQ(0, setWindowTitle(L"タイトル"));
    ASSERT_EQ(0, loadMenuResource(MENU_ID));
    ASSERT_EQ(0, useMenu(1));
    ASSERT_EQ(0, initialize());
    EXPECT_EQ(1, isMenuInUse());

    SDL_Window* window = theWindow();
    ASSERT_NE(nullptr, window);
    EXPECT_STREQ("タイトル", SDL_GetWindowTitle(window));
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    EXPECT_EQ(512, width);
    EXPECT_GT(height, 480) << "the menu bar sits above the 480 rows of the client area";

    ASSERT_EQ(0, processMessages());
    ASSERT_EQ(0, setDrawTarget(BACK_BUFFER));
    ASSERT_EQ(0, drawBox(0, 0, 512, 480, colourOf(0, 255, 0), 1));
    ASSERT_EQ(0, flip());
    std::uint32_t pixel = 0;
    const SDL_Rect one{511, height - 1, 1, 1};
    SDL_RenderReadPixels(SDL_GetRenderer(window), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    EXPECT_EQ(0x00FF00u, pixel & 0xFFFFFFu) << "the bottom right pixel of the client area";

    ASSERT_EQ(0, setWindowClientSize(256, 240));
    SDL_GetWindowSize(window, &width, &height);
    EXPECT_EQ(256, width);

    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&close);
    EXPECT_EQ(-1, processMessages());
    EXPECT_EQ(nullptr, mainWindow());
    EXPECT_EQ(0, end());
}

platform::WindowProc g_kitProc = nullptr;

// The game's Quit: the command closes the window through the kit's own procedure, which destroys it.
platform::LResult quitProc(platform::WindowHandle window, unsigned message, platform::WParam wParam,
                           platform::LParam lParam) {
    if (message == platform::WM_COMMAND && platform::lowWord(wParam) == 40001) {
        return platform::sendMessage(window, platform::WM_CLOSE, 0, 0);
    }
    return platform::callWindowProc(g_kitProc, window, message, wParam, lParam);
}

// A window closed from its menu ends the message processing that delivered the choice, also when the
// focus went elsewhere in the same round: no hold outlives the window. The focus comes back only later.
TEST_F(KitOnDesktopTest, AWindowClosedFromItsMenuEndsTheMessageProcessingAlsoWithTheFocusGone) {
    ASSERT_EQ(0, loadMenuResource(MENU_ID));
    ASSERT_EQ(0, useMenu(1));
    ASSERT_EQ(0, initialize());
    g_kitProc = platform::setWindowProc(mainWindow(), quitProc);
    SDL_Window* window = theWindow();
    ASSERT_NE(nullptr, window);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.windowID = SDL_GetWindowID(window);
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    for (SDL_Event event : {desktop::fixture::keyDown(SDL_SCANCODE_F, KMOD_LALT),
                            desktop::fixture::keyDown(SDL_SCANCODE_RETURN, KMOD_NONE), focus}) {
        SDL_PushEvent(&event);
    }
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    std::thread later = desktop::fixture::inputWhileHolding({focus});
    EXPECT_EQ(-1, processMessages());
    later.join();
    EXPECT_EQ(nullptr, mainWindow());
    EXPECT_TRUE(SDL_HasEvent(SDL_WINDOWEVENT)) << "the focus came back after the message processing ended";
}

// A quit signal while a box of the start is up (the message of a debug start) asks for the close of a
// window that is not there yet: none opens, and the program's first message processing ends it as the
// close button would. In a process of its own: the signal sets its deadline.
TEST_F(KitOnDesktopTest, AQuitSignalBeforeTheWindowOpensNoneAndClosesAtTheFirstMessageProcessing) {
    EXPECT_EXIT(
        {
            desktop::startListeningForQuit();  // as a message box does while it shows
            ::raise(SIGTERM);
            desktop::stopListeningForQuit();
            if (loadMenuResource(MENU_ID) != 0 || useMenu(1) != 0 || initialize() != 0 ||
                isMenuInUse() != 1) {
                ::_exit(2);
            }
            if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
                ::_exit(3);
            }
            if (processMessages() != -1 || mainWindow() != nullptr) {
                ::_exit(4);
            }
            ::_exit(end() == 0 ? 0 : 5);
        },
        ::testing::ExitedWithCode(0), "^$")
        << "2: the start failed, 3: a window opened, 4: no close came";
}

}  // namespace
}  // namespace kit
