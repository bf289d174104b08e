#include "kit/desktop/DesktopWindow.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "DesktopSessionFixture.h"

namespace kit::desktop {
namespace {

using DesktopWindowTest = fixture::DesktopSessionTest;
using fixture::keyDown;

// Every pixel of the window, 0xRRGGBB, row by row.
std::vector<std::uint32_t> shownPixels(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    SDL_RenderReadPixels(SDL_GetRenderer(window), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                         width * 4);
    for (std::uint32_t& pixel : pixels) {
        pixel &= 0xFFFFFFu;
    }
    return pixels;
}

// The client pixels of the window that differ from the back buffer's (black where it does not reach).
int clientPixelsUnlike(const core::Surface& backBuffer, SDL_Window* window, int bar) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const std::vector<std::uint32_t> shown = shownPixels(window);
    int unlike = 0;
    for (int y = bar; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool inside = x < backBuffer.width() && y - bar < backBuffer.height();
            const std::uint32_t expected = inside ? backBuffer.pixel(x, y - bar) & 0xFFFFFFu : 0;
            unlike += shown[static_cast<std::size_t>(y) * width + x] != expected ? 1 : 0;
        }
    }
    return unlike;
}

void paintPattern(core::Surface& surface) {
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            surface.row(y)[x] = 0xFF000000u | static_cast<std::uint32_t>(x << 12 | y);
        }
    }
}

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
    const int bar = window().menuBarHeight();
    EXPECT_GE(bar, 16) << "a bar tall enough for its text";
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window().sdlWindow(), &width, &height);
    EXPECT_EQ(512, width);
    EXPECT_EQ(480 + bar, height);

    frame();
    for (const auto& [x, y] : {std::pair{0, 0}, {511, 0}, {0, 479}, {511, 479}, {300, 200}}) {
        EXPECT_EQ(_backBuffer.pixel(x, y) & 0xFFFFFFu, shownPixel(window().sdlWindow(), x, bar + y))
            << "client pixel (" << x << ", " << y << ")";
    }
    EXPECT_NE(_backBuffer.pixel(100, 0) & 0xFFFFFFu, shownPixel(window().sdlWindow(), 100, 0))
        << "the bar covers the top row of the window";

    ASSERT_TRUE(window().resizeClient(256, 240));
    SDL_GetWindowSize(window().sdlWindow(), &width, &height);
    EXPECT_EQ(256, width);
    EXPECT_EQ(240 + bar, height);
    window().present(_backBuffer, 256, 240);
    EXPECT_EQ(_backBuffer.pixel(255, 239) & 0xFFFFFFu, shownPixel(window().sdlWindow(), 255, bar + 239));
}

TEST_F(DesktopWindowTest, WithoutAMenuTheWindowIsTheClientAreaAlone) {
    _settings.menu = nullptr;
    open();
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window().sdlWindow(), &width, &height);
    EXPECT_EQ(512, width);
    EXPECT_EQ(480, height);
    EXPECT_EQ(0, window().menuBarHeight());
}

TEST_F(DesktopWindowTest, EveryClientPixelIsTheBackBuffersAtEachScale) {
    open();
    paintPattern(_backBuffer);
    const int bar = window().menuBarHeight();
    for (const auto& [width, height] : {std::pair{512, 480}, {1024, 960}, {256, 240}, {512, 480}}) {
        ASSERT_TRUE(window().resizeClient(width, height));
        events().pump();
        ASSERT_TRUE(window().present(_backBuffer, width, height));
        EXPECT_EQ(0, clientPixelsUnlike(_backBuffer, window().sdlWindow(), bar)) << width << "x" << height;
    }
    core::Surface smaller(300, 200);  // the rest of the client area is black
    paintPattern(smaller);
    ASSERT_TRUE(window().present(smaller, 512, 480));
    EXPECT_EQ(0, clientPixelsUnlike(smaller, window().sdlWindow(), bar));
}

TEST_F(DesktopWindowTest, APopupOverThePictureLeavesNoTraceOnceClosedAlsoWithoutAPresent) {
    open();
    paintPattern(_backBuffer);
    frame();
    const std::vector<std::uint32_t> before = shownPixels(window().sdlWindow());
    const int bar = window().menuBarHeight();
    const SDL_Event altF = keyDown(SDL_SCANCODE_F, KMOD_LALT);
    frame(&altF);
    frame();
    EXPECT_LT(0, clientPixelsUnlike(_backBuffer, window().sdlWindow(), bar))
        << "the popup shows over the picture";

    // A paused game presents nothing: the bar is drawn again once per frame period.
    SDL_Event escape = keyDown(SDL_SCANCODE_ESCAPE, KMOD_NONE);
    SDL_PushEvent(&escape);
    for (int pump = 0; pump < 200 && shownPixels(window().sdlWindow()) != before; ++pump) {
        events().pump();
    }
    EXPECT_EQ(0, clientPixelsUnlike(_backBuffer, window().sdlWindow(), bar));
    EXPECT_TRUE(shownPixels(window().sdlWindow()) == before) << "the bar as before the popup opened";
}

}  // namespace
}  // namespace kit::desktop
