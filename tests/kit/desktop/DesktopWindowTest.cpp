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
    const int twoRows = window().menuBarHeight();
    EXPECT_EQ(2 * bar, twoRows) << "at 256 pixels the three titles take two rows";
    SDL_GetWindowSize(window().sdlWindow(), &width, &height);
    EXPECT_EQ(256, width);
    EXPECT_EQ(240 + twoRows, height);
    window().present(_backBuffer, 256, 240);
    EXPECT_EQ(_backBuffer.pixel(0, 0) & 0xFFFFFFu, shownPixel(window().sdlWindow(), 0, twoRows));
    EXPECT_EQ(_backBuffer.pixel(255, 239) & 0xFFFFFFu, shownPixel(window().sdlWindow(), 255, twoRows + 239));
    EXPECT_NE(_backBuffer.pixel(250, 0) & 0xFFFFFFu, shownPixel(window().sdlWindow(), 250, twoRows - 1))
        << "the second row is the bar's";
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

// The window grows by the bar's rows at each width; the client area below them keeps the scale's size.
TEST_F(DesktopWindowTest, EveryClientPixelIsTheBackBuffersAtEachScale) {
    open();
    paintPattern(_backBuffer);
    const int row = window().menuBarHeight();
    const struct {
        int width;
        int height;
        int rows;
    } scales[] = {{512, 480, 1}, {1024, 960, 1}, {256, 240, 2}, {512, 480, 1}};
    for (const auto& scale : scales) {
        ASSERT_TRUE(window().resizeClient(scale.width, scale.height));
        events().pump();
        ASSERT_TRUE(window().present(_backBuffer, scale.width, scale.height));
        const int bar = window().menuBarHeight();
        EXPECT_EQ(scale.rows * row, bar) << scale.width;
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window().sdlWindow(), &width, &height);
        EXPECT_EQ(scale.height + bar, height) << scale.width;
        EXPECT_EQ(0, clientPixelsUnlike(_backBuffer, window().sdlWindow(), bar)) << scale.width;
    }
    core::Surface smaller(300, 200);  // the rest of the client area is black
    paintPattern(smaller);
    ASSERT_TRUE(window().present(smaller, 512, 480));
    EXPECT_EQ(0, clientPixelsUnlike(smaller, window().sdlWindow(), row));
}

// At 1x every popup lies inside the window's 256 pixels, and is drawn there: the innermost one covers
// the picture where it lies.
TEST_F(DesktopWindowTest, PopupsLieInsideTheWindowAtOneX) {
    open();
    paintPattern(_backBuffer);
    ASSERT_TRUE(window().resizeClient(256, 240));
    events().pump();
    const int bar = window().menuBarHeight();
    const SDL_Rect inWindow{0, 0, 256, 240 + bar};
    for (const char* keys : {"Alt+F", "Alt+E Right", "Alt+D Right Right"}) {
        tap(keys);
        pumpKeepingTheMenu();
        ASSERT_TRUE(window().present(_backBuffer, 256, 240));
        const std::vector<PlacedPopup> popups = window().menuBar()->openPopups(256, 240 + bar);
        ASSERT_FALSE(popups.empty()) << keys;
        for (const PlacedPopup& popup : popups) {
            const SDL_Rect box{popup.box.left, popup.box.top, popup.box.width(), popup.box.height()};
            SDL_Rect both{};
            EXPECT_TRUE(SDL_IntersectRect(&box, &inWindow, &both) && SDL_RectEquals(&box, &both))
                << keys << ": a popup at " << box.x << ", " << box.y << ", " << box.w << " x " << box.h;
        }
        const MenuBox& innermost = popups.back().box;
        const int x = innermost.right - 3;
        const int y = innermost.bottom - 3;
        EXPECT_NE(_backBuffer.pixel(x, y - bar) & 0xFFFFFFu, shownPixel(window().sdlWindow(), x, y)) << keys;
        tap("Escape Escape Escape");
        events().pump();
    }
}

// The bar is drawn again only when it looks other than it did: a present of a new picture leaves its
// pixels alone, a pointer over a title or a tick the game sets in an open popup draws it again, the
// latter also while no frame is presented.
TEST_F(DesktopWindowTest, TheBarIsDrawnAgainOnlyWhenItsLookChanges) {
    open();
    frame();
    SDL_Surface* pixels = SDL_GetWindowSurface(window().sdlWindow());
    ASSERT_NE(nullptr, pixels);
    const auto mark = [&] {
        const SDL_Rect spot{400, 5, 1, 1};
        SDL_FillRect(pixels, &spot, SDL_MapRGB(pixels->format, 0x12, 0x34, 0x56));
    };
    const auto marked = [&] { return shownPixel(window().sdlWindow(), 400, 5) == 0x123456u; };
    mark();
    paintPattern(_backBuffer);
    frame();
    frame();
    EXPECT_TRUE(marked()) << "new pictures alone do not draw the bar";

    const SDL_Event pointer = fixture::pointerMotion(20, 5);
    frame(&pointer);
    EXPECT_FALSE(marked()) << "a title under the pointer is drawn highlighted";

    tap("Alt+E Right");
    frameKeepingTheMenu();
    const PlacedPopup scales = window().menuBar()->openPopups(512, 480 + window().menuBarHeight()).back();
    const int tickX = scales.entries[2].textLeft - MenuLayout::TICK_COLUMN + 7;
    const int tickY = scales.entries[2].textTop + 7;
    const std::uint32_t before = shownPixel(window().sdlWindow(), tickX, tickY);
    platform::setMenuItemState(_menu, 40014, platform::MFS_CHECKED);
    for (int wait = 0; wait < 200 && shownPixel(window().sdlWindow(), tickX, tickY) == before; ++wait) {
        SDL_Delay(4);
        window().redrawIfDue();
    }
    EXPECT_NE(before, shownPixel(window().sdlWindow(), tickX, tickY)) << "the tick of 4x shows";
}

// While a menu is open the pump holds the program and no frame is presented: the submenu that the pointer's
// rest opens is drawn all the same, with no motion after the rest. A close ends the hold.
TEST_F(DesktopWindowTest, ASubmenuThatARestOpensIsDrawnWhileThePumpHolds) {
    open();
    tap("Alt+D Right");  // デバッガ > スクリプト
    frameKeepingTheMenu();
    const MenuBox points = window().menuBar()->openPopups(512, 500)[1].entries[1].box;
    const SDL_Event motion =
        fixture::pointerMotion((points.left + points.right) / 2, (points.top + points.bottom) / 2);
    fixture::queueAt(motion, SDL_GetTicks() - 1000);  // on コリジョンポイント a second ago
    pumpWhileInputComes({windowEvent(SDL_WINDOWEVENT_CLOSE)});
    const std::vector<PlacedPopup> popups = window().menuBar()->openPopups(512, 500);
    ASSERT_EQ(3u, popups.size()) << "the submenu of コリジョンポイント opened";
    const MenuBox& submenu = popups[2].box;
    EXPECT_NE(0u, shownPixel(window().sdlWindow(), submenu.right - 3, submenu.bottom - 3)) << "and shows";
}

TEST_F(DesktopWindowTest, APopupOverThePictureLeavesNoTraceOnceClosedAlsoWithoutAPresent) {
    open();
    paintPattern(_backBuffer);
    frame();
    const std::vector<std::uint32_t> before = shownPixels(window().sdlWindow());
    const int bar = window().menuBarHeight();
    tap("Alt+F");
    frameKeepingTheMenu();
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
