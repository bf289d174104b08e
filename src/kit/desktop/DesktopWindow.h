#pragma once
// The program's window on a desktop: an SDL window with a software renderer, the menu bar above the
// client area and the picture of the back buffer at 1:1 below it, presented at the pace of the refresh
// rate. The bar is as many rows high as its titles need at the window's width, and the window is that
// much taller than the client area.
//
// The picture is copied once, from the back buffer straight into the window's own pixels, and only its
// rows are sent to the display. What a frame draws is decided in one place (drawFrame): the bar only when
// it looks other than it was drawn (MenuLook: its open popups, highlight, ticks, the window's size),
// the picture again when a popup left it or lay over it, both when the window's pixels are new. While no
// frame is presented the window is drawn again on that decision, at most once per frame period, so that
// the menu still answers; drawing again between presents copies the picture again from the back buffer
// last presented, which the kit core keeps for as long as the window lives.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "kit/backend/Backend.h"
#include "kit/desktop/FramePacer.h"
#include "kit/desktop/StartupMark.h"
#include "kit/desktop/menu/MenuBar.h"

namespace kit::desktop {

class DesktopWindow {
public:
    // Hidden until shown; null when the window or its renderer cannot be had. SDL's video runs already.
    static std::unique_ptr<DesktopWindow> open(const backend::WindowSettings& settings);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    void show();
    bool present(const core::Surface& backBuffer, int clientWidth, int clientHeight);
    bool resizeClient(int width, int height);
    bool setTitle(const std::wstring& title);
    void hide();  // the program closed the window; it is destroyed once the pump that closed it returns
    bool hidden() const { return _hidden; }

    // True once for the frames presented since the last call.
    bool takePresented();
    void exposed() { _pixelsLost = true; }  // the window system lost what the window showed
    void redrawIfDue();

    MenuBar* menuBar() const { return _menuBar.get(); }
    bool menuOpen() const { return _menuBar && _menuBar->isOpen(); }
    // The pointer's and the window's events, for the menu bar as the window shows it.
    void menuEvent(const SDL_Event& event);
    SDL_Window* sdlWindow() const { return _window; }
    int menuBarHeight();  // at the width of the window's pixels now

private:
    // What a drawn frame leaves to send to the display.
    enum class Update { NOTHING, CLIENT_AREA, WHOLE_WINDOW };

    explicit DesktopWindow(const backend::WindowSettings& settings);
    bool create(const backend::WindowSettings& settings);
    int barHeight(int windowWidth) const { return _menuBar ? _menuBar->height(windowWidth) : 0; }
    Update drawFrame(bool newPicture);
    void copyPicture(SDL_Surface* surface);
    void drawBar(SDL_Surface* surface, const MenuLook& look);
    void show(Update update);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;  // the bar's, drawing into the window's pixels
    SDL_Surface* _surface = nullptr;    // the window's pixels as last drawn; SDL makes new ones on a resize
    const core::Surface* _backBuffer = nullptr;  // as last presented
    int _clientWidth = 0;
    int _clientHeight = 0;
    bool _pixelsLost = false;
    std::unique_ptr<MenuBar> _menuBar;
    // What the window's pixels show, their size included: the bar as last drawn, which the pointer finds.
    MenuLook _shown{{}, {}, -1, -1};
    FramePacer _pacer;
    StartupMark _startupMark;
    std::uint64_t _lastDrawnTick = 0;
    bool _presented = true;
    bool _hidden = false;
};

}  // namespace kit::desktop
