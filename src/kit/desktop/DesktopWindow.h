#pragma once
// The program's window on a desktop: an SDL window with a software renderer, the menu bar above the
// client area, the picture of the back buffer at 1:1 below it, keyboard and pads, and the pacing of
// presented frames.
//
// Idle and inactive windows:
// - A pump that follows a pump with no present in between waits up to IDLE_WAIT_MS for input, so a loop
//   that presents nothing (a paused game) does not spin a core. While no frame is presented the last
//   picture is drawn again, at most once per frame period, when input or an open menu may change the
//   menu bar, so the bar still answers.
// - Inactive means the window lost the keyboard focus or was minimised. Unless the program runs while
//   inactive, the pump then holds the program (as a desktop game kit does) and only redraws and answers
//   the menu and the close button until the window is active again. Pads report in the background only
//   when the program runs while inactive.
//
// Keys: a key that went down during a pump reads down until the next pump, even when it is up again, so
// that a tap between two frames is never lost. Key states are those of the events the pump handled,
// never newer, so that one press is not seen once through the state and again through the latch.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "kit/backend/Backend.h"
#include "kit/desktop/FramePacer.h"
#include "kit/desktop/GamePads.h"
#include "kit/desktop/MenuBar.h"

namespace kit::desktop {

class DesktopWindow {
public:
    static constexpr int IDLE_WAIT_MS = 4;

    // Null when SDL, the window or its renderer cannot be had.
    static std::unique_ptr<DesktopWindow> open(const backend::WindowSettings& settings);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    bool pumpEvents();
    bool present(const core::Surface& backBuffer, int clientWidth, int clientHeight);
    bool resizeClient(int width, int height);
    bool setTitle(const std::wstring& title);
    void hide();  // the program closed the window; it is destroyed once the pump that closed it returns
    int readKeyStates(std::uint8_t states[256]);
    int padCount() const { return _pads.count(); }
    int readPad(XInputState* state) const { return _pads.readFirst(state); }

    SDL_Window* sdlWindow() const { return _window; }
    int menuBarHeight() const { return _menuBarHeight; }

private:
    explicit DesktopWindow(const backend::WindowSettings& settings);
    bool create(const backend::WindowSettings& settings);
    bool uploadPicture(const core::Surface& backBuffer, int clientWidth, int clientHeight);
    void drawFrame();
    void waitUntil(std::uint64_t tick) const;
    void waitWhileIdle();
    void holdWhileInactive();
    void handleEvent(const SDL_Event& event);
    void handleKeyDown(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void deliverMenuChoices();
    void deliverQuitSignal();  // SIGINT and SIGTERM are a close
    void redrawIfDue();
    void reportFirstFrame() const;

    bool _runWhileInactive;
    bool _sdlStarted = false;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _picture = nullptr;
    int _pictureWidth = 0;  // the part of the texture that holds the picture
    int _pictureHeight = 0;
    std::unique_ptr<MenuBar> _menuBar;
    int _menuBarHeight = 0;
    GamePads _pads;
    std::array<bool, 256> _keysWentDown{};  // by kit key code, since the pump began
    FramePacer _pacer;
    std::uint64_t _lastDrawnTick = 0;
    bool _redrawWanted = false;
    bool _presentedSincePump = true;
    bool _hasFocus = true;
    bool _minimised = false;
    bool _closeDelivered = false;
    bool _hidden = false;
    bool _firstFramePresented = false;
};

}  // namespace kit::desktop
