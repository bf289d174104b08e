#include "kit/desktop/DesktopWindow.h"

#include <gtest/gtest.h>

#include <utility>

#include "DesktopSessionFixture.h"

namespace kit::desktop {
namespace {

using DesktopWindowTest = fixture::DesktopSessionTest;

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

}  // namespace
}  // namespace kit::desktop
