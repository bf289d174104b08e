#pragma once
// A desktop session on SDL's dummy video driver, which makes real windows and renderers in memory, with
// the kit's main window as the kit core knows it and the game's menu: for the tests of the window, of its
// events and of the menu bar's parts.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "kit/core/CoreState.h"
#include "kit/core/Surface.h"
#include "kit/desktop/DesktopSession.h"
#include "platform/Menu.h"
#include "platform/Window.h"

namespace kit::desktop::fixture {

struct Message {
    unsigned message;
    platform::WParam wParam;
};

inline std::vector<Message> g_messages;

inline platform::LResult recordingProc(platform::WindowHandle, unsigned message, platform::WParam wParam,
                                       platform::LParam) {
    g_messages.push_back({message, wParam});
    return 0;
}

inline platform::MenuEntry item(const wchar_t* text, unsigned id) {
    platform::MenuEntry entry;
    entry.text = text;
    entry.id = id;
    return entry;
}

inline platform::MenuEntry popup(const wchar_t* text, std::vector<platform::MenuEntry> children) {
    platform::MenuEntry entry;
    entry.kind = platform::MenuEntry::Kind::Popup;
    entry.text = text;
    entry.children = std::move(children);
    return entry;
}

// The game's menu: three titles, which take two rows at 256 pixels, and nested popups four deep.
inline platform::MenuTemplate testMenu() {
    platform::MenuEntry separator;
    separator.kind = platform::MenuEntry::Kind::Separator;
    const auto rows = [](unsigned first) {
        return std::vector<platform::MenuEntry>{item(L"中央列", first), item(L"前方列", first + 1),
                                                item(L"底面", first + 2), item(L"天面", first + 3)};
    };
    platform::MenuTemplate menu;
    menu.popups = {
        popup(L"ファイル (&F)", {item(L"起動 (&S)\tF1", 40001), item(L"リセット (&R)\tCtrl+R", 40003),
                                 item(L"停止 (&D)", 40006), item(L"デバッグモードで起動\tShift+F1", 40002),
                                 separator, item(L"アプリケーションを終了 (&Q)\tAlt+F4", 40007)}),
        popup(L"エンジン (&E)", {popup(L"解像度 (&R)", {item(L"1x (&1)", 40010), item(L"2x (&2)", 40012),
                                                        item(L"4x (&4)", 40014)})}),
        popup(L"デバッガ (&D)",
              {popup(L"スクリプト (&A)",
                     {popup(L"座標値 (&A)", {item(L"プレイヤーの中心点 (&C)", 40020),
                                             item(L"プレイヤーの中心点(静的座標) (&E)", 40021)}),
                      popup(L"コリジョンポイント (&C)", rows(40022)),
                      popup(L"コリジョン値可視化 (&T)", rows(40026)),
                      popup(L"データマイニング (&D)",
                            {popup(L"プレイヤースカラー関数 (&P)", {item(L"移動速度", 40030)})})})}),
    };
    return menu;
}

inline SDL_Event keyDown(SDL_Scancode scancode, Uint16 modifiers, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    event.key.keysym.mod = modifiers;
    return event;
}

inline SDL_Event keyUp(SDL_Scancode scancode, Uint16 modifiers) {
    SDL_Event event = keyDown(scancode, modifiers);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    return event;
}

inline SDL_Event pointerMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

inline SDL_Event buttonPress(Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = button;
    event.button.state = SDL_PRESSED;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// Queues an event that happened at a time of SDL's clock; SDL_PushEvent would stamp it with the time now.
inline void queueAt(SDL_Event event, Uint32 at) {
    event.common.timestamp = at;
    SDL_PeepEvents(&event, 1, SDL_ADDEVENT, 0, 0);
}

// Input that comes while a pump holds the program: pushed from a thread of its own once the pump has taken
// every queued event and a moment more has passed. A pump that does not hold has returned by then, and
// leaves the events queued.
inline std::thread inputWhileHolding(std::vector<SDL_Event> later) {
    return std::thread([later = std::move(later)] {
        while (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE) {
            SDL_Delay(1);
        }
        SDL_Delay(50);
        for (SDL_Event event : later) {
            SDL_PushEvent(&event);
        }
    });
}

// Each test opens the session itself, after changing the settings where it needs to.
class DesktopSessionTest : public ::testing::Test {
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
        _session.reset();
        platform::destroyMenu(_menu);
        platform::destroyWindow(core::coreState().window);
        core::coreState() = core::CoreState{};
    }

    void open() {
        _session = DesktopSession::open(_settings);
        ASSERT_NE(nullptr, _session);
    }

    DesktopWindow& window() { return _session->window(); }
    DesktopEvents& events() { return _session->events(); }

    // One frame of the program: messages, then a presented picture.
    void frame(const SDL_Event* event = nullptr) {
        if (event != nullptr) {
            SDL_Event copy = *event;
            SDL_PushEvent(&copy);
        }
        events().pump();
        window().present(_backBuffer, 512, 480);
    }

    // Quick taps of keys named as SDL names them, "Alt+" before a name holding Alt: each key goes down and
    // up again before the next pump takes either.
    void tap(const std::string& keys) {
        std::istringstream words(keys);
        std::string word;
        while (words >> word) {
            const bool alt = word.rfind("Alt+", 0) == 0;
            const SDL_Scancode scancode = SDL_GetScancodeFromName(word.substr(alt ? 4 : 0).c_str());
            ASSERT_NE(SDL_SCANCODE_UNKNOWN, scancode) << word;
            SDL_Event down = keyDown(scancode, alt ? KMOD_LALT : KMOD_NONE);
            SDL_Event up = keyUp(scancode, alt ? KMOD_LALT : KMOD_NONE);
            SDL_PushEvent(&down);
            SDL_PushEvent(&up);
        }
    }

    // One message processing during which the events come as input while the pump holds.
    void pumpWhileInputComes(const std::vector<SDL_Event>& later) {
        std::thread input = inputWhileHolding(later);
        events().pump();
        input.join();
    }

    // One message processing of a program that does not close, which returns with the menu as the queued
    // events leave it, open or not: the close button after them ends the pump's hold of an open menu, and
    // the test's window procedure only records the close.
    void pumpKeepingTheMenu() {
        SDL_Event close = windowEvent(SDL_WINDOWEVENT_CLOSE);
        SDL_PushEvent(&close);
        events().pump();
    }

    // One frame of that program: its message processing, then a presented picture.
    void frameKeepingTheMenu() {
        pumpKeepingTheMenu();
        window().present(_backBuffer, 512, 480);
    }

    SDL_Event windowEvent(SDL_WindowEventID kind) const {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = kind;
        event.window.windowID = SDL_GetWindowID(_session->window().sdlWindow());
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
    std::unique_ptr<DesktopSession> _session;
    core::Surface _backBuffer{1024, 960};
};

}  // namespace kit::desktop::fixture
