#include "kit/desktop/DesktopWindow.h"

#include <algorithm>
#include <cstring>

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
    if (_renderer != nullptr) {
        SDL_DestroyRenderer(_renderer);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
}

bool DesktopWindow::create(const backend::WindowSettings& settings) {
    const Uint32 flags = SDL_WINDOW_HIDDEN | (settings.resizable ? SDL_WINDOW_RESIZABLE : 0);
    _window = SDL_CreateWindow(platform::wideToUtf8(settings.title).c_str(), settings.x, settings.y,
                               settings.clientWidth, settings.clientHeight, flags);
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
        _menuBar = MenuBar::create(_renderer, settings.menu);
        if (!_menuBar) {
            report("the menu bar cannot be shown");
            return false;
        }
        // The bar sits above the client area, as many rows high as its titles need: the window is that
        // much taller. It is still hidden, so nobody sees it grow.
        SDL_SetWindowSize(_window, settings.clientWidth,
                          settings.clientHeight + barHeight(settings.clientWidth));
    }
    return true;
}

void DesktopWindow::show() {
    SDL_ShowWindow(_window);
}

bool DesktopWindow::present(const core::Surface& backBuffer, int clientWidth, int clientHeight) {
    if (clientWidth <= 0 || clientHeight <= 0) {
        return false;
    }
    _backBuffer = &backBuffer;
    _clientWidth = clientWidth;
    _clientHeight = clientHeight;
    const Update update = drawFrame(true);
    _pacer.waitForFrame();
    show(update);
    _lastDrawnTick = SDL_GetPerformanceCounter();
    _presented = true;
    _startupMark.framePresented();
    return true;
}

bool DesktopWindow::resizeClient(int width, int height) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    SDL_SetWindowSize(_window, width, height + barHeight(width));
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

void DesktopWindow::menuEvent(const SDL_Event& event) {
    if (_menuBar) {
        _menuBar->takeEvent(event, _shown.width, _shown.height);
    }
}

int DesktopWindow::menuBarHeight() {
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    return surface != nullptr ? barHeight(surface->w) : 0;
}

void DesktopWindow::redrawIfDue() {
    if (SDL_GetPerformanceCounter() - _lastDrawnTick < _pacer.ticksPerFrame()) {
        return;
    }
    const Update update = drawFrame(false);
    if (update != Update::NOTHING) {
        show(update);
        _lastDrawnTick = SDL_GetPerformanceCounter();
    }
}

// The one place that decides what is drawn: the picture when it is new, when the window's pixels are new
// or lost, or when a popup over it opened, changed or closed; the bar when it looks other than the pixels
// show it, or when the picture was copied over its open popups.
DesktopWindow::Update DesktopWindow::drawFrame(bool newPicture) {
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    if (surface == nullptr) {
        return Update::NOTHING;
    }
    const MenuLook look =
        _menuBar ? _menuBar->look(surface->w, surface->h) : MenuLook{{}, {}, surface->w, surface->h};
    const bool newPixels =
        _pixelsLost || surface != _surface || look.width != _shown.width || look.height != _shown.height;
    const bool barChanged = newPixels || look != _shown;
    const bool popupOverPicture = look.popupOpen() || _shown.popupOpen();
    const bool copy = newPicture || newPixels || (barChanged && popupOverPicture);
    _surface = surface;
    _pixelsLost = false;
    if (copy) {
        copyPicture(surface);
    }
    if (barChanged || (copy && look.popupOpen())) {
        drawBar(surface, look);
        _shown = look;
        return Update::WHOLE_WINDOW;
    }
    return copy ? Update::CLIENT_AREA : Update::NOTHING;
}

// The client-size part of the back buffer at (0, bar), cut to the window's pixels; black around it.
void DesktopWindow::copyPicture(SDL_Surface* surface) {
    const int top = barHeight(surface->w);
    const int shownHeight = std::max(0, surface->h - top);
    int width = 0;
    int height = 0;
    if (_backBuffer != nullptr) {
        width = std::min({_clientWidth, _backBuffer->width(), surface->w});
        height = std::min({_clientHeight, _backBuffer->height(), shownHeight});
    }
    SDL_SetClipRect(surface, nullptr);  // the bar's renderer leaves its last clip on the window's pixels
    const SDL_Rect right{width, top, surface->w - width, height};
    const SDL_Rect below{0, top + height, surface->w, shownHeight - height};
    SDL_FillRect(surface, &right, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_FillRect(surface, &below, SDL_MapRGB(surface->format, 0, 0, 0));
    if (width <= 0 || height <= 0) {
        return;
    }
    const int sourcePitch = _backBuffer->width() * static_cast<int>(sizeof(std::uint32_t));
    auto* target =
        static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(top) * surface->pitch;
    const Uint32 format = surface->format->format;
    if (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) {
        // The same bytes: the picture's alpha is 0xFF, and an RGB888 display ignores that byte. Rows of
        // the same length and pitch on both sides are one block.
        if (sourcePitch == surface->pitch && width * static_cast<int>(sizeof(std::uint32_t)) == sourcePitch) {
            std::memcpy(target, _backBuffer->row(0), static_cast<std::size_t>(height) * sourcePitch);
            return;
        }
        for (int y = 0; y < height; ++y) {
            std::memcpy(target + static_cast<std::size_t>(y) * surface->pitch, _backBuffer->row(y),
                        static_cast<std::size_t>(width) * sizeof(std::uint32_t));
        }
        return;
    }
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_ARGB8888, _backBuffer->row(0), sourcePitch, format,
                      target, surface->pitch);
}

// The bar is laid out and painted again only when it looks other than shown; else what ImGui holds is drawn.
void DesktopWindow::drawBar(SDL_Surface* surface, const MenuLook& look) {
    if (!_menuBar) {
        return;
    }
    if (look != _shown) {
        _menuBar->paint(look);
    }
    SDL_SetClipRect(surface, nullptr);
    _menuBar->render();
    SDL_RenderFlush(_renderer);
}

void DesktopWindow::show(Update update) {
    if (update == Update::WHOLE_WINDOW) {
        SDL_UpdateWindowSurface(_window);
    } else if (update == Update::CLIENT_AREA && _surface != nullptr) {
        const int top = barHeight(_surface->w);
        const SDL_Rect client{0, top, _surface->w, std::max(0, _surface->h - top)};
        SDL_UpdateWindowSurfaceRects(_window, &client, 1);
    }
}

}  // namespace kit::desktop
