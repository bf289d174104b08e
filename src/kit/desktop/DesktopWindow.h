#pragma once
// The program's window on a desktop: an SDL window with a software renderer, the menu bar above the
// client area and the picture of the back buffer at 1:1 below it, presented at the pace of the refresh
// rate. While no frame is presented the last picture is drawn again, at most once per frame period, when
// input or an open menu may have changed the menu bar, so that the bar still answers.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "kit/backend/Backend.h"
#include "kit/desktop/FramePacer.h"
#include "kit/desktop/MenuBar.h"
#include "kit/desktop/StartupMark.h"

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
    // Something may have changed the menu bar; exposed: the window system lost the picture.
    void wantRedraw(bool exposed);
    void redrawIfDue();

    MenuBar* menuBar() const { return _menuBar.get(); }
    bool menuOpen() const { return _menuBar && _menuBar->isOpen(); }
    SDL_Window* sdlWindow() const { return _window; }
    int menuBarHeight() const { return _menuBarHeight; }

private:
    explicit DesktopWindow(const backend::WindowSettings& settings);
    bool create(const backend::WindowSettings& settings);
    bool uploadPicture(const core::Surface& backBuffer, int clientWidth, int clientHeight);
    void drawFrame();

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _picture = nullptr;
    int _pictureWidth = 0;  // the part of the texture that holds the picture
    int _pictureHeight = 0;
    std::unique_ptr<MenuBar> _menuBar;
    int _menuBarHeight = 0;
    FramePacer _pacer;
    StartupMark _startupMark;
    std::uint64_t _lastDrawnTick = 0;
    bool _redrawWanted = false;
    bool _presented = true;
    bool _hidden = false;
};

}  // namespace kit::desktop
