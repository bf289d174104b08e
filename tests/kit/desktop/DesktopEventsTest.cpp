#include "kit/desktop/DesktopEvents.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "DesktopSessionFixture.h"
#include "VirtualPad.h"

namespace kit::desktop {
namespace {

using DesktopEventsTest = fixture::DesktopSessionTest;
using fixture::keyDown;
using fixture::keyUp;

TEST_F(DesktopEventsTest, AcceleratorKeysArriveAsCommandsOncePerPress) {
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

TEST_F(DesktopEventsTest, AltF4TheCloseButtonAndAQuitSignalEachDeliverOneClose) {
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

    EXPECT_TRUE(commands(0).empty() && commands(1).empty());

    // A quit signal also sets the deadline of the process it reaches: each comes in a process of its own,
    // which ends by _exit, since exit-time work (the sanitizer's leak check) could outlast the deadline.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        EXPECT_EXIT(
            {
                ::raise(signal);
                frame();
                ::_exit(closes() == 4 ? 0 : 2);
            },
            ::testing::ExitedWithCode(0), "")
            << "signal " << signal;
    }
}

// A close ends the hold of an open menu at once; a program that does not close then reads no key while
// the menu stays open, not even one held from before.
TEST_F(DesktopEventsTest, AltF4ClosesAlsoWhileAMenuIsOpen) {
    open();
    Uint8* held = const_cast<Uint8*>(SDL_GetKeyboardState(nullptr));
    held[SDL_SCANCODE_D] = 1;
    tap("Alt+F Alt+F4");
    frame();
    EXPECT_EQ(1, closes());
    ASSERT_TRUE(window().menuOpen());
    std::uint8_t states[256];
    std::fill(std::begin(states), std::end(states), 0xAA);
    EXPECT_EQ(0, events().readKeyStates(states));
    EXPECT_EQ(0, std::count(std::begin(states), std::end(states), 0xAA)) << "every key reads up";
    EXPECT_EQ(0, states[KEY_D]);
    held[SDL_SCANCODE_D] = 0;
}

TEST_F(DesktopEventsTest, AQuitSignalEndsTheHoldOfAnInactiveWindowAndOfAnOpenMenu) {
    open();
    // SIGTERM comes while the pump holds the program, the window having lost the focus or a menu being
    // open; in a process of its own, whose deadline it sets.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const SDL_Event holds[] = {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), keyDown(SDL_SCANCODE_F, KMOD_LALT)};
    for (const SDL_Event& hold : holds) {
        EXPECT_EXIT(
            {
                sigevent toSend{};
                toSend.sigev_notify = SIGEV_SIGNAL;
                toSend.sigev_signo = SIGTERM;
                timer_t timer{};
                itimerspec after{};
                after.it_value.tv_nsec = 50'000'000;
                if (::timer_create(CLOCK_MONOTONIC, &toSend, &timer) != 0 ||
                    ::timer_settime(timer, 0, &after, nullptr) != 0) {
                    ::_exit(2);
                }
                frame(&hold);
                ::_exit(closes() == 1 ? 0 : 3);
            },
            ::testing::ExitedWithCode(0), "")
            << (hold.type == SDL_KEYDOWN ? "a menu open" : "the focus lost");
    }
}

// While a menu is open the pump holds the program, as a native menu's own loop does, whether or not the
// program runs while inactive: it returns once the menu has closed, with a choice delivered, or at once
// with a close. The events of each case come while the pump holds.
TEST_F(DesktopEventsTest, AnOpenMenuHoldsThePumpUntilItClosesOrTheWindowCloses) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    for (const bool runWhileInactive : {false, true}) {
        _session.reset();
        _settings.runWhileInactive = runWhileInactive;
        open();
        frame();  // the bar shown, where the pointer finds it
        const struct {
            const char* what;
            std::vector<SDL_Event> events;
            std::vector<unsigned> chosen;
            int closes;
        } cases[] = {
            {"Escape", {keyDown(SDL_SCANCODE_ESCAPE, KMOD_NONE)}, {}, 0},
            {"Return", {keyDown(SDL_SCANCODE_RETURN, KMOD_NONE)}, {40001}, 0},
            {"R, the access letter of リセット", {keyDown(SDL_SCANCODE_R, KMOD_NONE)}, {40003}, 0},
            {"the focus lost and back",
             {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
             {},
             0},
            {"a left press on the picture", {fixture::buttonPress(SDL_BUTTON_LEFT, 300, 300)}, {}, 0},
            {"a right press on the picture", {fixture::buttonPress(SDL_BUTTON_RIGHT, 300, 300)}, {}, 0},
            {"a middle press on the bar", {fixture::buttonPress(SDL_BUTTON_MIDDLE, 500, 5)}, {}, 0},
            {"a side button's press", {fixture::buttonPress(SDL_BUTTON_X1, 10, 400)}, {}, 0},
            {"Alt+F4", {keyDown(SDL_SCANCODE_F4, KMOD_LALT)}, {}, 1},
            {"the close button", {windowEvent(SDL_WINDOWEVENT_CLOSE)}, {}, 1},
            {"the system's quit", {quit}, {}, 1},
        };
        const SDL_Event f1 = keyDown(SDL_SCANCODE_F1, KMOD_NONE);
        for (const auto& c : cases) {
            const std::string what =
                std::string(c.what) + (runWhileInactive ? ", running while inactive" : "");
            SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
            fixture::g_messages.clear();
            tap("Alt+F");
            pumpWhileInputComes(c.events);
            EXPECT_EQ(c.chosen, commands(0)) << what << ": chosen in the pump that held";
            EXPECT_EQ(c.closes, closes()) << what;
            EXPECT_EQ(c.closes != 0, window().menuOpen()) << what;
            tap("Escape");  // what a close left open
            frame(&f1);
            EXPECT_EQ(std::vector<unsigned>{40001}, commands(1)) << what << ": F1 is an accelerator again";
        }
    }
}

TEST_F(DesktopEventsTest, AccessKeysOpenPopupsAndChooseItemsAsMenuCommands) {
    open();
    tap("Alt+E R 4");  // R picks the popup 解像度 (&R) here, not the accelerator Ctrl+R nor the game
    frame();
    EXPECT_EQ(std::vector<unsigned>{40014}, commands(0));
    EXPECT_TRUE(commands(1).empty());

    // The menu closed with the choice: F1 is an accelerator again.
    const SDL_Event f1 = keyDown(SDL_SCANCODE_F1, KMOD_NONE);
    frame(&f1);
    EXPECT_EQ(std::vector<unsigned>{40001}, commands(1));
}

TEST_F(DesktopEventsTest, WhileAMenuIsOpenKeysSteerItAndEscapeClosesIt) {
    open();
    tap("Alt+F F1 Escape");
    frame();
    EXPECT_TRUE(commands(1).empty()) << "no accelerator while the menu is open";
    const SDL_Event f1 = keyDown(SDL_SCANCODE_F1, KMOD_NONE);
    frame(&f1);
    EXPECT_EQ(std::vector<unsigned>{40001}, commands(1));
    EXPECT_TRUE(commands(0).empty());
}

// Each press steers the menu one step as it comes, however short: all the taps of a case go down and up
// again before one pump takes them.
TEST_F(DesktopEventsTest, QuickTapsSteerTheMenuOneStepEach) {
    open();
    const struct {
        const char* keys;
        std::vector<unsigned> chosen;
    } cases[] = {
        {"Alt+F Down Down Down Return", {40002}},            // the fourth item
        {"Alt+F Up Return", {40007}},                        // wrapping to the last, over the separator
        {"Alt+F Down Down Down Down Down Return", {40001}},  // and to the first
        {"Alt+D Right Right Down Return", {40021}},
        {"Alt+D Right Right Left Left Left Right Return", {40010}},  // back, then to the bar's previous popup
        {"Alt+E Return Escape Return Return", {40010}},  // Escape closes one level: the submenu only
        {"Alt+F Escape Return", {}},
        {"Alt+F Return", {40001}},  // Alt and a letter highlight the popup's first item
    };
    for (const auto& c : cases) {
        fixture::g_messages.clear();
        tap(c.keys);
        frame();  // a choice arrives in the message processing that made it
        EXPECT_EQ(c.chosen, commands(0)) << c.keys;
        EXPECT_FALSE(window().menuOpen()) << c.keys;
    }
}

// A pushed key event leaves SDL's key state up: it is a key that went down and up again before the read.
TEST_F(DesktopEventsTest, AKeyThatWentDownInThePumpReadsDownUntilTheNextPump) {
    open();
    const auto keysAfter = [this](const SDL_Event* event) {
        frame(event);
        std::array<std::uint8_t, 256> states{};
        EXPECT_EQ(0, events().readKeyStates(states.data()));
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
    ASSERT_EQ(0, events().readKeyStates(states.data()));
    EXPECT_NE(0, states[KEY_PAUSE]) << "and in every read until the next pump";
    EXPECT_EQ(0, keysAfter(nullptr)[KEY_PAUSE]) << "the next pump forgets it";

    EXPECT_NE(0, keysAfter(&f1)[KEY_F1]) << "an accelerator's key reads down as well";
    EXPECT_EQ(std::vector<unsigned>{40001}, commands(1));

    SDL_Event opening = altF;
    SDL_PushEvent(&opening);
    EXPECT_EQ(0, keysAfter(&escape)[KEY_ESCAPE]) << "the key that closed the open menu stays the menu's";
}

// A key held through a menu reads as the keyboard holds it once the menu closes: its repeats while the
// menu was open were no new presses (D's, the access letter of 停止, choose nothing). A key that opened,
// steered or was typed in the menu is the menu's until it is released: held on after the menu closed, it
// reads up, and only a new press is the game's. SDL's dummy driver has no keyboard: a held key is written
// into SDL's own key state, where a real driver's key event leaves it.
TEST_F(DesktopEventsTest, KeysHeldThroughAMenuReadAsHeldOnceItClosesUnlessTheyWereTheMenus) {
    open();
    Uint8* held = const_cast<Uint8*>(SDL_GetKeyboardState(nullptr));
    const auto downAfter = [&](const SDL_Event* event, int code) {
        frame(event);
        std::array<std::uint8_t, 256> states{};
        events().readKeyStates(states.data());
        return states[static_cast<std::size_t>(code)] != 0;
    };
    const SDL_Event d = keyDown(SDL_SCANCODE_D, KMOD_NONE);
    const SDL_Event dRepeat = keyDown(SDL_SCANCODE_D, KMOD_NONE, 1);
    const SDL_Event down = keyDown(SDL_SCANCODE_DOWN, KMOD_NONE);
    const SDL_Event downUp = keyUp(SDL_SCANCODE_DOWN, KMOD_NONE);
    const SDL_Event fUp = keyUp(SDL_SCANCODE_F, KMOD_LALT);
    const SDL_Event up = keyDown(SDL_SCANCODE_UP, KMOD_NONE);
    held[SDL_SCANCODE_D] = 1;
    ASSERT_TRUE(downAfter(&d, KEY_D));
    held[SDL_SCANCODE_UP] = 1;  // held from before too, but its repeats will steer
    ASSERT_TRUE(downAfter(&up, KEY_UP));
    held[SDL_SCANCODE_F] = 1;  // the F of Alt+F, held on
    held[SDL_SCANCODE_DOWN] = 1;
    held[SDL_SCANCODE_W] = 1;  // a letter of no entry, typed in the menu
    for (SDL_Event event :
         {keyDown(SDL_SCANCODE_F, KMOD_LALT), dRepeat, down, keyDown(SDL_SCANCODE_W, KMOD_NONE),
          keyDown(SDL_SCANCODE_DOWN, KMOD_NONE, 1), keyDown(SDL_SCANCODE_UP, KMOD_NONE, 1),
          keyDown(SDL_SCANCODE_DOWN, KMOD_NONE, 1), dRepeat, keyDown(SDL_SCANCODE_RETURN, KMOD_NONE)}) {
        SDL_PushEvent(&event);
    }
    EXPECT_TRUE(downAfter(nullptr, KEY_D)) << "D, held through the menu, reads down once it closed";
    EXPECT_EQ(std::vector<unsigned>{40006}, commands(0))
        << "Down and its repeats, and Up's, steered to 停止, D chose nothing";
    std::array<std::uint8_t, 256> states{};
    events().readKeyStates(states.data());
    EXPECT_EQ(0, states[KEY_DOWN]) << "the menu closed, Down still held: the menu's";
    EXPECT_EQ(0, states[KEY_UP]) << "Up, held from before, steered with its repeats: the menu's too";
    EXPECT_EQ(0, states[KEY_F]) << "so is the F that opened it";
    EXPECT_EQ(0, states[KEY_W]) << "and the W typed in it";
    held[SDL_SCANCODE_DOWN] = 0;
    EXPECT_FALSE(downAfter(&downUp, KEY_DOWN));
    held[SDL_SCANCODE_DOWN] = 1;
    EXPECT_TRUE(downAfter(&down, KEY_DOWN)) << "pressed again with the menu closed: the game's";
    EXPECT_TRUE(downAfter(nullptr, KEY_DOWN)) << "and held";
    EXPECT_FALSE(downAfter(nullptr, KEY_F)) << "F not yet released";
    for (SDL_Scancode key :
         {SDL_SCANCODE_D, SDL_SCANCODE_F, SDL_SCANCODE_DOWN, SDL_SCANCODE_W, SDL_SCANCODE_UP}) {
        held[key] = 0;
    }
    frame(&fUp);
}

// A pad's button pressed while a menu is open is not the game's, as a key typed in it is not; a button
// pressed with the menu closed reads down until the next pump even when it is up again. The dummy driver
// gives no window the keyboard focus, so the pads report as when the program runs while inactive.
TEST_F(DesktopEventsTest, APadsPressWhileAMenuIsOpenIsNotTheGames) {
    _settings.runWhileInactive = true;
    open();
    const int device = attachVirtualPad();
    ASSERT_GE(device, 0) << SDL_GetError();
    frame();
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(nullptr, pad);
    for (const bool menuOpen : {false, true}) {
        if (menuOpen) {
            tap("Alt+F");
        }
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
        SDL_PumpEvents();
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
        tap("Escape");
        frame();
        XInputState state{};
        ASSERT_EQ(0, _session->pads().readFirst(&state));
        EXPECT_EQ(menuOpen ? 0 : 1, state.buttons[12])
            << (menuOpen ? "pressed in the menu" : "pressed in the game");
    }
    SDL_JoystickDetachVirtual(device);
    frame();
}

// The pointer's events carry their times, the backend's clock: a rest opens a submenu without a motion after
// it, and a hand's diagonal path to 天面 over コリジョン値可視化 and データマイニング (12 steps in 130 ms)
// keeps the submenu of コリジョンポイント, where 天面 is highlighted.
TEST_F(DesktopEventsTest, ASubmenuOpensAfterARestAndStaysForThePointerOnItsWay) {
    open();
    tap("Alt+D Right");  // デバッガ > スクリプト
    frameKeepingTheMenu();
    const auto centre = [](const MenuBox& box) {
        return std::pair{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    };
    const auto [fromX, fromY] = centre(window().menuBar()->openPopups(512, 500)[1].entries[1].box);
    fixture::queueAt(fixture::pointerMotion(fromX, fromY),
                     SDL_GetTicks() - 1000);  // on コリジョンポイント a second ago
    frameKeepingTheMenu();
    ASSERT_EQ((std::vector<int>{2, 0, 1}), window().menuBar()->look(512, 500).state.path)
        << "its submenu opened";

    const auto [toX, toY] = centre(window().menuBar()->openPopups(512, 500)[2].entries[3].box);
    const Uint32 start = SDL_GetTicks();
    for (int step = 1; step <= 12; ++step) {
        fixture::queueAt(
            fixture::pointerMotion(fromX + (toX - fromX) * step / 12, fromY + (toY - fromY) * step / 12),
            start + static_cast<Uint32>(step * 130 / 12));
    }
    frameKeepingTheMenu();
    const MenuNavigation::State state = window().menuBar()->look(512, 500).state;
    EXPECT_EQ((std::vector<int>{2, 0, 1}), state.path);
    EXPECT_EQ(3, state.highlight) << "天面";
}

// The pointer rests on コリジョンポイント until its submenu opens, then moves down onto コリジョン値可視化
// and on sideways to the open submenu's frame, the pixel before its entries: the submenu holds, a second
// later as at once, and コリジョンポイント reads highlighted again.
TEST_F(DesktopEventsTest, AnOpenSubmenusFrameHoldsItAsItsEntriesDo) {
    open();
    tap("Alt+D Right");  // デバッガ > スクリプト
    frameKeepingTheMenu();
    const std::vector<PlacedPopup> popups = window().menuBar()->openPopups(512, 500);
    const MenuBox points = popups[1].entries[1].box;
    const MenuBox values = popups[1].entries[2].box;
    const Uint32 now = SDL_GetTicks();
    fixture::queueAt(fixture::pointerMotion(points.left + 20, (points.top + points.bottom) / 2), now - 2000);
    frameKeepingTheMenu();
    const std::vector<PlacedPopup> opened = window().menuBar()->openPopups(512, 500);
    ASSERT_EQ(3u, opened.size()) << "the submenu of コリジョンポイント opened";
    const MenuBox& submenu = opened[2].box;
    const int frameX = submenu.left + MenuLayout::BORDER;
    const int frameY = (values.top + values.bottom) / 2;
    ASSERT_TRUE(submenu.contains(frameX, frameY));
    for (const PlacedEntry& entry : opened[2].entries) {
        ASSERT_FALSE(entry.box.contains(frameX, frameY));
    }
    fixture::queueAt(fixture::pointerMotion(values.left + 20, frameY), now - 1000);
    fixture::queueAt(fixture::pointerMotion(frameX, frameY), now - 990);
    frameKeepingTheMenu();
    const MenuNavigation::State state = window().menuBar()->look(512, 500).state;
    EXPECT_EQ((std::vector<int>{2, 0, 1}), state.path);
    EXPECT_EQ(1, state.highlightAt(1)) << "コリジョンポイント";
}

// The pump's waits take one event and draw before they take the next: the bar's look, drawn between the
// motion onto コリジョンポイント and the one that left it 300 ms later, still queued, must not count the time
// after that as a rest.
TEST_F(DesktopEventsTest, ARestEndsWithTheMotionThatLeftAlsoWhileThatMotionWaitsInTheQueue) {
    open();
    tap("Alt+D Right");  // デバッガ > スクリプト
    frameKeepingTheMenu();
    const MenuBox points = window().menuBar()->openPopups(512, 500)[1].entries[1].box;
    const Uint32 now = SDL_GetTicks();
    SDL_Event onPoints = fixture::pointerMotion(points.left + 20, (points.top + points.bottom) / 2);
    onPoints.common.timestamp = now - 1000;
    window().menuEvent(onPoints);
    fixture::queueAt(fixture::pointerMotion(400, 400), now - 700);  // onto the picture
    EXPECT_EQ((std::vector<int>{2, 0}), window().menuBar()->look(512, 500).state.path) << "drawn meanwhile";
    frameKeepingTheMenu();
    EXPECT_EQ((std::vector<int>{2, 0}), window().menuBar()->look(512, 500).state.path) << "once taken";
}

// Once the menu closes, the bar shows the title under the pointer at once, as it was before the menu
// opened, without waiting for the pointer to move; ファイル lies at (20, 5).
TEST_F(DesktopEventsTest, AfterACloseTheTitleUnderThePointerShowsAtOnce) {
    open();
    tap("Alt+F");
    frameKeepingTheMenu();
    const MenuBox start = window().menuBar()->openPopups(512, 500)[0].entries[0].box;
    tap("Escape");
    frame();
    SDL_Event releaseOnStart = fixture::buttonPress(SDL_BUTTON_LEFT, start.left + 20, start.top + 5);
    releaseOnStart.type = SDL_MOUSEBUTTONUP;
    const SDL_Event onTitle = fixture::pointerMotion(20, 5);
    const SDL_Event pressTitle = fixture::buttonPress(SDL_BUTTON_LEFT, 20, 5);
    const SDL_Event escape = keyDown(SDL_SCANCODE_ESCAPE, KMOD_NONE);
    const struct {
        const char* what;
        std::vector<SDL_Event> events;
        int hotTitle;
    } cases[] = {
        {"Escape", {onTitle, pressTitle, escape}, 0},
        {"a click on the open title", {onTitle, pressTitle, pressTitle}, 0},
        {"a choice by Return, the popup opened by Alt+F",
         {onTitle, keyDown(SDL_SCANCODE_F, KMOD_LALT), keyDown(SDL_SCANCODE_RETURN, KMOD_NONE)},
         0},
        {"a choice by a release, the pointer then on the picture",
         {onTitle, pressTitle, releaseOnStart},
         MenuNavigation::NONE},
        {"Escape, the pointer gone from the window",
         {onTitle, pressTitle, windowEvent(SDL_WINDOWEVENT_LEAVE), escape},
         MenuNavigation::NONE},
    };
    for (const auto& c : cases) {
        for (SDL_Event event : c.events) {
            SDL_PushEvent(&event);
        }
        frame();
        ASSERT_FALSE(window().menuOpen()) << c.what;
        EXPECT_EQ(c.hotTitle, window().menuBar()->look(512, 500).state.hotTitle) << c.what;
        const SDL_Event away = fixture::pointerMotion(400, 400);
        frame(&away);
    }
}

}  // namespace
}  // namespace kit::desktop
