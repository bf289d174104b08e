#pragma once
// A desktop session on SDL's dummy video driver, which makes real windows and renderers in memory, with
// the kit's main window as the kit core knows it and a small menu: for the tests of the window and of
// its events.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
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

inline platform::MenuTemplate testMenu() {
    platform::MenuEntry separator;
    separator.kind = platform::MenuEntry::Kind::Separator;
    platform::MenuTemplate menu;
    menu.popups = {
        popup(L"ファイル (&F)", {item(L"起動 (&S)\tF1", 40001), separator, item(L"停止 (&D)", 40006)}),
        popup(L"エンジン (&E)", {popup(L"解像度 (&R)", {item(L"1x (&1)", 40010), item(L"4x (&4)", 40014)})}),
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
