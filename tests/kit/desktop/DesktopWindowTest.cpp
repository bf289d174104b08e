#include "kit/desktop/DesktopWindow.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "kit/core/CoreState.h"
#include "kit/core/Surface.h"
#include "platform/Menu.h"
#include "platform/Window.h"

namespace kit::desktop {
namespace {

struct Message {
    unsigned message;
    platform::WParam wParam;
};

std::vector<Message> g_messages;

platform::LResult recordingProc(platform::WindowHandle, unsigned message, platform::WParam wParam,
                                platform::LParam) {
    g_messages.push_back({message, wParam});
    return 0;
}

platform::MenuEntry item(const wchar_t* text, unsigned id) {
    platform::MenuEntry entry;
    entry.text = text;
    entry.id = id;
    return entry;
}

platform::MenuEntry popup(const wchar_t* text, std::vector<platform::MenuEntry> children) {
    platform::MenuEntry entry;
    entry.kind = platform::MenuEntry::Kind::Popup;
    entry.text = text;
    entry.children = std::move(children);
    return entry;
}

platform::MenuTemplate testMenu() {
    platform::MenuEntry separator;
    separator.kind = platform::MenuEntry::Kind::Separator;
    platform::MenuTemplate menu;
    menu.popups = {
        popup(L"ファイル (&F)", {item(L"起動 (&S)\tF1", 40001), separator, item(L"停止 (&D)", 40006)}),
        popup(L"エンジン (&E)", {popup(L"解像度 (&R)", {item(L"1x (&1)", 40010), item(L"4x (&4)", 40014)})}),
    };
    return menu;
}

SDL_Event keyDown(SDL_Scancode scancode, Uint16 modifiers, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    event.key.keysym.mod = modifiers;
    return event;
}

// The kit's main window as the kit core knows it, with a procedure that records what reaches it, and
// SDL's dummy video driver, which makes real windows and renderers in memory.
class DesktopWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        g_messages.clear();
        core::CoreState& state = core::coreState();
        state.window = platform::createWindow(recordingProc);
        state.accelerators.add(40001, KEY_F1, false, false, false);
        state.accelerators.add(40002, KEY_F1, false, false, true);
        state.accelerators.add(40003, KEY_R, true, false, false);
        state.accelerators.setEnabled(true);
        _menu = platform::createMenu(testMenu());
        _settings.title = L"test";
        _settings.clientWidth = 512;
        _settings.clientHeight = 480;
        _settings.menu = _menu;
    }

    void TearDown() override {
        _window.reset();
        platform::destroyMenu(_menu);
        platform::destroyWindow(core::coreState().window);
        core::coreState() = core::CoreState{};
        SDL_Quit();
    }

    void open() {
        _window = DesktopWindow::open(_settings);
        ASSERT_NE(nullptr, _window);
    }

    // One frame of the program: messages, then a presented picture.
    void frame(const SDL_Event* event = nullptr) {
        if (event != nullptr) {
            SDL_Event copy = *event;
            SDL_PushEvent(&copy);
        }
        _window->pumpEvents();
        _window->present(_backBuffer, 512, 480);
    }

    SDL_Event windowEvent(SDL_WindowEventID kind) const {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = kind;
        event.window.windowID = SDL_GetWindowID(_window->sdlWindow());
        return event;
    }

    std::vector<unsigned> commands(unsigned source) const {
        std::vector<unsigned> ids;
        for (const Message& m : g_messages) {
            if (m.message == platform::WM_COMMAND && (m.wParam >> 16) == source) {
                ids.push_back(platform::lowWord(m.wParam));
            }
        }
        return ids;
    }

    int closes() const {
        int count = 0;
        for (const Message& m : g_messages) {
            count += m.message == platform::WM_CLOSE ? 1 : 0;
        }
        return count;
    }

    platform::MenuHandle _menu = nullptr;
    backend::WindowSettings _settings;
    std::unique_ptr<DesktopWindow> _window;
    core::Surface _backBuffer{1024, 960};
};

std::uint32_t shownPixel(SDL_Window* window, int x, int y) {
    std::uint32_t pixel = 0;
    const SDL_Rect one{x, y, 1, 1};
    SDL_RenderReadPixels(SDL_GetRenderer(window), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    return pixel & 0xFFFFFFu;
}

TEST_F(DesktopWindowTest, TheClientAreaShowsTheBackBufferAtOneToOneBelowTheMenuBar) {
    open();
    for (int y = 0; y < _backBuffer.height(); ++y) {
        for (int x = 0; x < _backBuffer.width(); ++x) {
            _backBuffer.row(y)[x] = 0xFF000000u | static_cast<std::uint32_t>(x << 12 | y);
        }
    }
    const int bar = _window->menuBarHeight();
    EXPECT_GE(bar, 16) << "a bar tall enough for its text";
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window->sdlWindow(), &width, &height);
    EXPECT_EQ(512, width);
    EXPECT_EQ(480 + bar, height);

    frame();
    for (const auto& [x, y] : {std::pair{0, 0}, {511, 0}, {0, 479}, {511, 479}, {300, 200}}) {
        EXPECT_EQ(_backBuffer.pixel(x, y) & 0xFFFFFFu, shownPixel(_window->sdlWindow(), x, bar + y))
            << "client pixel (" << x << ", " << y << ")";
    }
    EXPECT_NE(_backBuffer.pixel(100, 0) & 0xFFFFFFu, shownPixel(_window->sdlWindow(), 100, 0))
        << "the bar covers the top row of the window";

    ASSERT_TRUE(_window->resizeClient(256, 240));
    SDL_GetWindowSize(_window->sdlWindow(), &width, &height);
    EXPECT_EQ(256, width);
    EXPECT_EQ(240 + bar, height);
    _window->present(_backBuffer, 256, 240);
    EXPECT_EQ(_backBuffer.pixel(255, 239) & 0xFFFFFFu, shownPixel(_window->sdlWindow(), 255, bar + 239));
}

TEST_F(DesktopWindowTest, WithoutAMenuTheWindowIsTheClientAreaAlone) {
    _settings.menu = nullptr;
    open();
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window->sdlWindow(), &width, &height);
    EXPECT_EQ(512, width);
    EXPECT_EQ(480, height);
    EXPECT_EQ(0, _window->menuBarHeight());
}

TEST_F(DesktopWindowTest, AcceleratorKeysArriveAsCommandsOncePerPress) {
    open();
    const SDL_Event presses[] = {
        keyDown(SDL_SCANCODE_F1, KMOD_NONE),
        keyDown(SDL_SCANCODE_F1, KMOD_LSHIFT),
        keyDown(SDL_SCANCODE_R, KMOD_LCTRL),
        keyDown(SDL_SCANCODE_F1, KMOD_NONE, 1),  // held down: the key repeats, the command does not
        keyDown(SDL_SCANCODE_R, KMOD_NONE),      // R alone is no accelerator
    };
    for (const SDL_Event& press : presses) {
        frame(&press);
    }
    EXPECT_EQ((std::vector<unsigned>{40001, 40002, 40003}), commands(1));
    EXPECT_TRUE(commands(0).empty());
}

TEST_F(DesktopWindowTest, AltF4TheCloseButtonAndAQuitSignalEachDeliverOneClose) {
    open();
    const SDL_Event altF4 = keyDown(SDL_SCANCODE_F4, KMOD_LALT);
    frame(&altF4);
    EXPECT_EQ(1, closes());

    const SDL_Event closeButton = windowEvent(SDL_WINDOWEVENT_CLOSE);
    frame(&closeButton);
    EXPECT_EQ(2, closes());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    frame(&quit);
    EXPECT_EQ(3, closes());

    for (int signal : {SIGINT, SIGTERM}) {
        ::raise(signal);
        frame();
    }
    EXPECT_EQ(5, closes());
    EXPECT_TRUE(commands(0).empty() && commands(1).empty());
}

TEST_F(DesktopWindowTest, AltF4ClosesAlsoWhileAMenuIsOpen) {
    open();
    const SDL_Event altF = keyDown(SDL_SCANCODE_F, KMOD_LALT);
    const SDL_Event altF4 = keyDown(SDL_SCANCODE_F4, KMOD_LALT);
    frame(&altF);
    frame(&altF4);
    EXPECT_EQ(1, closes());
}

TEST_F(DesktopWindowTest, AQuitSignalEndsTheHoldOfAnInactiveWindow) {
    open();
    // SIGTERM comes while the pump holds the program, the window having lost the focus.
    sigevent toSend{};
    toSend.sigev_notify = SIGEV_SIGNAL;
    toSend.sigev_signo = SIGTERM;
    timer_t timer{};
    ASSERT_EQ(0, ::timer_create(CLOCK_MONOTONIC, &toSend, &timer));
    itimerspec after{};
    after.it_value.tv_nsec = 50'000'000;
    ASSERT_EQ(0, ::timer_settime(timer, 0, &after, nullptr));
    const SDL_Event focusLost = windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    frame(&focusLost);
    EXPECT_EQ(1, closes());
    ::timer_delete(timer);
}

TEST_F(DesktopWindowTest, AccessKeysOpenPopupsAndChooseItemsAsMenuCommands) {
    open();
    const SDL_Event altE = keyDown(SDL_SCANCODE_E, KMOD_LALT);
    const SDL_Event r = keyDown(SDL_SCANCODE_R, KMOD_NONE);
    const SDL_Event four = keyDown(SDL_SCANCODE_4, KMOD_NONE);
    frame(&altE);
    frame(&r);  // R picks the popup 解像度 (&R) here, not the accelerator Ctrl+R nor the game
    frame(&four);
    frame();
    EXPECT_EQ(std::vector<unsigned>{40014}, commands(0));
    EXPECT_TRUE(commands(1).empty());

    // The menu closed with the choice: F1 is an accelerator again.
    const SDL_Event f1 = keyDown(SDL_SCANCODE_F1, KMOD_NONE);
    frame(&f1);
    EXPECT_EQ(std::vector<unsigned>{40001}, commands(1));
}

TEST_F(DesktopWindowTest, WhileAMenuIsOpenKeysSteerItAndEscapeClosesIt) {
    open();
    const SDL_Event altF = keyDown(SDL_SCANCODE_F, KMOD_LALT);
    const SDL_Event f1 = keyDown(SDL_SCANCODE_F1, KMOD_NONE);
    const SDL_Event escape = keyDown(SDL_SCANCODE_ESCAPE, KMOD_NONE);
    frame(&altF);
    frame(&f1);
    EXPECT_TRUE(commands(1).empty()) << "no accelerator while the menu is open";
    std::uint8_t states[256];
    std::fill(std::begin(states), std::end(states), 0xAA);
    EXPECT_EQ(0, _window->readKeyStates(states));
    EXPECT_EQ(0, std::count(std::begin(states), std::end(states), 0xAA)) << "every key reads up";
    frame(&escape);
    frame(&f1);
    EXPECT_EQ(std::vector<unsigned>{40001}, commands(1));
    EXPECT_TRUE(commands(0).empty());
}

// A pushed key event leaves SDL's key state up: it is a key that went down and up again before the read.
TEST_F(DesktopWindowTest, AKeyThatWentDownInThePumpReadsDownUntilTheNextPump) {
    open();
    const auto keysAfter = [this](const SDL_Event* event) {
        frame(event);
        std::array<std::uint8_t, 256> states{};
        EXPECT_EQ(0, _window->readKeyStates(states.data()));
        return states;
    };
    const SDL_Event pause = keyDown(SDL_SCANCODE_PAUSE, KMOD_NONE);
    const SDL_Event f1 = keyDown(SDL_SCANCODE_F1, KMOD_NONE);
    const SDL_Event altF = keyDown(SDL_SCANCODE_F, KMOD_LALT);
    const SDL_Event escape = keyDown(SDL_SCANCODE_ESCAPE, KMOD_NONE);

    auto states = keysAfter(&pause);
    EXPECT_NE(0, states[KEY_PAUSE]) << "tapped between two reads";
    EXPECT_EQ(1, std::count_if(states.begin(), states.end(), [](std::uint8_t s) { return s != 0; }));
    states.fill(0);
    ASSERT_EQ(0, _window->readKeyStates(states.data()));
    EXPECT_NE(0, states[KEY_PAUSE]) << "and in every read until the next pump";
    EXPECT_EQ(0, keysAfter(nullptr)[KEY_PAUSE]) << "the next pump forgets it";

    EXPECT_NE(0, keysAfter(&f1)[KEY_F1]) << "an accelerator's key reads down as well";
    EXPECT_EQ(std::vector<unsigned>{40001}, commands(1));

    keysAfter(&altF);
    EXPECT_EQ(0, keysAfter(&escape)[KEY_ESCAPE]) << "the key that closed the open menu stays the menu's";
}

TEST_F(DesktopWindowTest, AnyMenuChoiceIsDeliveredAlsoWhenNoFrameIsPresented) {
    open();
    frame();
    const SDL_Event altF = keyDown(SDL_SCANCODE_F, KMOD_LALT);
    const SDL_Event s = keyDown(SDL_SCANCODE_S, KMOD_NONE);
    SDL_Event copy = altF;
    SDL_PushEvent(&copy);
    // A paused game pumps without presenting: the bar is drawn again once per frame period.
    for (int pump = 0; pump < 1000 && commands(0).empty(); ++pump) {
        if (pump == 50) {
            copy = s;
            SDL_PushEvent(&copy);
        }
        _window->pumpEvents();
    }
    EXPECT_EQ(std::vector<unsigned>{40001}, commands(0));
}

}  // namespace
}  // namespace kit::desktop
