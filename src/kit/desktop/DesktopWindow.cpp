#include "kit/desktop/DesktopWindow.h"

#include <algorithm>

#include "kit/core/Surface.h"
#include "kit/desktop/Diagnostics.h"
#include "platform/Text.h"

namespace kit::desktop {

std::unique_ptr<DesktopWindow> DesktopWindow::open(const backend::WindowSettings& settings) {
    std::unique_ptr<DesktopWindow> window(new DesktopWindow(settings));
    if (!window->create(settings)) {
        return nullptr;
    }
    return window;
}

DesktopWindow::DesktopWindow(const backend::WindowSettings& settings)
    : _pacer(SDL_GetPerformanceFrequency(), settings.refreshRate) {}

DesktopWindow::~DesktopWindow() {
    _menuBar.reset();
    if (_picture != nullptr) {
        SDL_DestroyTexture(_picture);
    }
    if (_renderer != nullptr) {
        SDL_DestroyRenderer(_renderer);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
}

bool DesktopWindow::create(const backend::WindowSettings& settings) {
    // The bar sits above the client area: the window is that much taller.
    _menuBarHeight = settings.menu != nullptr ? MenuBar::HEIGHT : 0;
    const Uint32 flags = SDL_WINDOW_HIDDEN | (settings.resizable ? SDL_WINDOW_RESIZABLE : 0);
    _window = SDL_CreateWindow(platform::wideToUtf8(settings.title).c_str(), settings.x, settings.y,
                               settings.clientWidth, settings.clientHeight + _menuBarHeight, flags);
    if (_window == nullptr) {
        report("no window: %s", SDL_GetError());
        return false;
    }
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (_renderer == nullptr) {
        report("no renderer: %s", SDL_GetError());
        return false;
    }
    if (settings.menu != nullptr) {
        _menuBar = MenuBar::create(_window, _renderer, settings.menu);
        if (!_menuBar) {
            report("the menu bar cannot be shown");
            return false;
        }
    }
    return true;
}

void DesktopWindow::show() {
    SDL_ShowWindow(_window);
}

bool DesktopWindow::present(const core::Surface& backBuffer, int clientWidth, int clientHeight) {
    if (clientWidth <= 0 || clientHeight <= 0 || !uploadPicture(backBuffer, clientWidth, clientHeight)) {
        return false;
    }
    drawFrame();
    _pacer.waitForFrame();
    SDL_RenderPresent(_renderer);
    _lastDrawnTick = SDL_GetPerformanceCounter();
    _redrawWanted = false;
    _presented = true;
    _startupMark.framePresented();
    return true;
}

bool DesktopWindow::resizeClient(int width, int height) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    SDL_SetWindowSize(_window, width, height + menuBarHeight());
    return true;
}

bool DesktopWindow::setTitle(const std::wstring& title) {
    SDL_SetWindowTitle(_window, platform::wideToUtf8(title).c_str());
    return true;
}

void DesktopWindow::hide() {
    SDL_HideWindow(_window);
    _hidden = true;
}

bool DesktopWindow::takePresented() {
    const bool presented = _presented;
    _presented = false;
    return presented;
}

void DesktopWindow::wantRedraw(bool exposed) {
    _redrawWanted = true;
    if (exposed) {
        _lastDrawnTick = 0;  // draw again at the next chance
    }
}

void DesktopWindow::redrawIfDue() {
    if (!(_redrawWanted || menuOpen()) ||
        SDL_GetPerformanceCounter() - _lastDrawnTick < _pacer.ticksPerFrame()) {
        return;
    }
    drawFrame();
    SDL_RenderPresent(_renderer);
    _lastDrawnTick = SDL_GetPerformanceCounter();
    _redrawWanted = false;
}

bool DesktopWindow::uploadPicture(const core::Surface& backBuffer, int clientWidth, int clientHeight) {
    int textureWidth = 0;
    int textureHeight = 0;
    if (_picture != nullptr) {
        SDL_QueryTexture(_picture, nullptr, nullptr, &textureWidth, &textureHeight);
    }
    if (textureWidth != clientWidth || textureHeight != clientHeight) {
        if (_picture != nullptr) {
            SDL_DestroyTexture(_picture);
        }
        _picture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     clientWidth, clientHeight);
        if (_picture == nullptr) {
            return false;
        }
        SDL_SetTextureBlendMode(_picture, SDL_BLENDMODE_NONE);
    }
    // A back buffer smaller than the client area leaves the rest black.
    _pictureWidth = std::min(clientWidth, backBuffer.width());
    _pictureHeight = std::min(clientHeight, backBuffer.height());
    if (_pictureWidth <= 0 || _pictureHeight <= 0) {
        return true;
    }
    const SDL_Rect part{0, 0, _pictureWidth, _pictureHeight};
    return SDL_UpdateTexture(_picture, &part, backBuffer.row(0),
                             backBuffer.width() * static_cast<int>(sizeof(std::uint32_t))) == 0;
}

void DesktopWindow::drawFrame() {
    if (_menuBar) {
        _menuBar->buildFrame();
    }
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    if (_picture != nullptr && _pictureWidth > 0 && _pictureHeight > 0) {
        const SDL_Rect source{0, 0, _pictureWidth, _pictureHeight};
        const SDL_Rect target{0, menuBarHeight(), _pictureWidth, _pictureHeight};
        SDL_RenderCopy(_renderer, _picture, &source, &target);
    }
    if (_menuBar) {
        _menuBar->render();
    }
}

}  // namespace kit::desktop
