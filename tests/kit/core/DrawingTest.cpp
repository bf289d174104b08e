// The kit's renderer through its drawing operations, pixel by pixel on small images.
#include <gtest/gtest.h>

#include <climits>

#include "kit/Kit.h"
#include "kit/core/CoreState.h"
#include "kit/core/ImageFixtures.h"
#include "kit/headless/Headless.h"

namespace {

using kittest::Legend;
using kittest::Picture;

constexpr std::uint32_t BLACK = 0xFF000000;
constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t GREEN = 0xFF00FF00;
constexpr std::uint32_t BLUE = 0xFF0000FF;
constexpr std::uint32_t WHITE = 0xFFFFFFFF;
constexpr std::uint32_t YELLOW = 0xFFFFFF00;
constexpr std::uint32_t CLEAR = 0x00123456;  // transparent, with a colour that must never show

const Legend legend = {{'.', BLACK}, {'r', RED},    {'g', GREEN}, {'b', BLUE},
                       {'w', WHITE}, {'y', YELLOW}, {'_', CLEAR}};

// A target of the given size, cleared black, made the draw target.
int blackTarget(int width, int height) {
    // A new image made with flag 0 starts opaque black, so no clearing is needed.
    int target = kit::makeDrawableImage(width, height, 0);
    EXPECT_EQ(0, kit::setDrawTarget(target));
    return target;
}

// What drawing `source` at (x, y) must give on a black target: the naive per-pixel rule.
Picture expectedDraw(const Picture& source, int x, int y, int width, int height, bool transparent) {
    // A transparent source pixel drawn opaquely is marked 'c': its colour bits show with full
    // alpha.
    Picture picture(height, std::string(width, '.'));
    for (int ty = 0; ty < height; ++ty) {
        for (int tx = 0; tx < width; ++tx) {
            // The offsets are taken in long long because tx minus INT_MIN or INT_MAX would
            // overflow an int. For example, tx 4 with x INT_MIN gives 2147483652.
            long long sx = static_cast<long long>(tx) - x;
            long long sy = static_cast<long long>(ty) - y;
            if (sx < 0 || sy < 0 || sy >= static_cast<long long>(source.size()) ||
                sx >= static_cast<long long>(source[0].size())) {
                continue;
            }
            char pixel = source[sy][sx];
            // Transparent pixels are skipped only when drawing transparently.
            if (pixel != '_' || !transparent) {
                picture[ty][tx] = pixel == '_' ? 'c' : pixel;
            }
        }
    }
    return picture;
}

struct Position {
    int x;
    int y;
};

// For a 3x2 source on a 5x5 target, these put the image wholly inside, across each edge and
// corner, just outside each edge, and at the extremes of int.
const Position clippingPositions[] = {
    {0, 0},
    {1, 1},
    {-1, 0},
    {-2, 1},
    {0, -1},
    {1, -2},
    {3, 1},
    {2, 3},
    {4, 2},
    {1, 4},
    {-2, -2},
    {3, 3},
    {-1, 4},
    {4, -1},
    {-3, 0},
    {5, 0},
    {0, -3},
    {0, 5},
    {INT_MIN, 0},
    {0, INT_MAX},
    {INT_MAX, INT_MAX},
    {INT_MIN, INT_MIN},
    {-3, -2},
    {-1, -1},
    {2, -1},
    {-1, 2},
    {3, -1},
    {-2, 3},
};

TEST(DrawingTest, DrawsOpaqueAndTransparentImagesClippedAtEveryEdge) {
    // Column 1 of row 0 is transparent; opaque drawing shows its colour bits as they are.
    const Picture source = {"r_g", "bwy"};
    Legend withVisibleClear = legend;
    // An opaque draw writes CLEAR's colour with alpha forced to 0xFF, so the target is read
    // through a legend that names that value.
    withVisibleClear['c'] = CLEAR | 0xFF000000;
    for (bool transparent : {false, true}) {
        for (const Position& at : clippingPositions) {
            int target = blackTarget(5, 5);
            int image = kittest::drawableOf(source, legend);
            ASSERT_EQ(0, kit::drawImage(at.x, at.y, image, transparent ? 1 : 0));
            EXPECT_EQ(expectedDraw(source, at.x, at.y, 5, 5, transparent),
                      kittest::pictureOf(target, withVisibleClear))
                << "drawn at (" << at.x << ", " << at.y << ")" << (transparent ? " transparent" : " opaque");
        }
    }
}

TEST(DrawingTest, CopiesRowsAndRunsOfEveryLength) {
    // Row 0 is opaque across; row 1 is one run between two transparent pixels. Every pixel differs.
    for (int width = 1; width <= 140; ++width) {
        // Every width from 1 to 140, so each row length in that range is copied and clipped.
        kit::core::Surface pixels(width, 2);
        for (int x = 0; x < width; ++x) {
            // The low bits hold x + 1, so each pixel of row 0 is distinct and none is pure black.
            pixels.row(0)[x] = 0xFF000000u | static_cast<std::uint32_t>(x + 1);
            bool edge = x == 0 || x == width - 1;
            // Row 1 differs from row 0 through the 0x10000 bit, and only its two end pixels have
            // alpha 0.
            pixels.row(1)[x] = (edge ? 0x00000000u : 0xFF000000u) | static_cast<std::uint32_t>(0x10000 + x);
        }
        int image = kittest::drawableOf(pixels);
        // One pixel right, one pixel left and half the width left, so clipping cuts the runs at
        // different points.
        for (int at : {1, -1, -(width / 2)}) {
            for (bool transparent : {false, true}) {
                int target = blackTarget(width + 2, 2);
                ASSERT_EQ(0, kit::drawImage(at, 0, image, transparent ? 1 : 0));
                for (int y = 0; y < 2; ++y) {
                    for (int x = 0; x < width + 2; ++x) {
                        int sx = x - at;
                        std::uint32_t expected = BLACK;
                        // Opaque drawing shows every pixel with alpha forced on. Transparent
                        // drawing skips alpha-0 pixels, leaving the target black there.
                        if (sx >= 0 && sx < width && (!transparent || (pixels.pixel(sx, y) >> 24) != 0)) {
                            expected = pixels.pixel(sx, y) | 0xFF000000u;
                        }
                        ASSERT_EQ(expected, kittest::pixelOf(target, x, y))
                            << "width " << width << " at " << at << (transparent ? " transparent" : " opaque")
                            << ", pixel (" << x << ", " << y << ")";
                    }
                }
            }
        }
    }
}

TEST(DrawingTest, TransparentDrawBlendsPartialAlphaAndKeepsTargetOpaque) {
    struct Case {
        std::uint32_t source;
        std::uint32_t target;
        std::uint32_t expected;
    };
    // The cases agree with each channel being source × alpha / 255 + target × (255 − alpha) / 255.
    // With alpha 128, red is 255 × 128 / 255 = 128 (0x80) and blue is 255 × 127 / 255 = 127
    // (0x7F). The target's alpha stays 0xFF.
    const Case cases[] = {
        {0x00FF0000, 0xFF0000FF, 0xFF0000FF},  // alpha 0: the target stays
        {0xFFFF0000, 0xFF0000FF, 0xFFFF0000},  // alpha 255: the source replaces it
        {0x80FF0000, 0xFF0000FF, 0xFF80007F},  // alpha 128: 128/255 of red over blue
        {0x01FFFFFF, 0xFF000000, 0xFF010101},  // the faintest alpha still counts
        {0xFE000000, 0xFFFFFFFF, 0xFF010101},
    };
    for (const Case& c : cases) {
        int target = kittest::drawableOf({"t"}, {{'t', c.target}});
        int image = kittest::drawableOf({"s"}, {{'s', c.source}});
        ASSERT_EQ(0, kit::setDrawTarget(target));
        ASSERT_EQ(0, kit::drawImage(0, 0, image, 1));
        EXPECT_EQ(c.expected, kittest::pixelOf(target, 0, 0)) << std::hex << "source " << c.source;

        // Stretched drawing follows the same rule.
        int other = kittest::drawableOf({"tt"}, {{'t', c.target}});
        ASSERT_EQ(0, kit::setDrawTarget(other));
        ASSERT_EQ(0, kit::drawStretched(0, 0, 2, 1, image, 1));
        EXPECT_EQ(c.expected, kittest::pixelOf(other, 1, 0)) << std::hex << "stretched source " << c.source;

        // An opaque draw ignores alpha.
        ASSERT_EQ(0, kit::drawImage(0, 0, image, 0));
        // Drawn opaquely at x 0, the source's colour bits show with alpha 0xFF, whatever alpha the
        // source has.
        EXPECT_EQ(c.source | 0xFF000000, kittest::pixelOf(other, 0, 0));
    }
}

TEST(DrawingTest, StretchesByWholeFactorsAndBetween) {
    const Picture source = {"rg", "bw"};
    struct Case {
        int x1, y1, x2, y2;
        Picture expected;
    };
    // Each target pixel takes the source pixel under its centre. For (1, 1) to (4, 2), three
    // pixels come from two columns: centres 0.5, 1.5 and 2.5 times 2/3 give columns 0, 1 and 1.
    // The single row's centre, 0.5 times 2, gives row 1, hence "bww". End coordinates are
    // exclusive.
    const Case cases[] = {
        {0, 0, 2, 2, {"rg......", "bw......", "........", "........"}},
        {0, 0, 4, 4, {"rrgg....", "rrgg....", "bbww....", "bbww...."}},
        {0, 0, 8, 4, {"rrrrgggg", "rrrrgggg", "bbbbwwww", "bbbbwwww"}},
        {1, 1, 4, 2, {"........", ".bww....", "........", "........"}},    // each pixel under its centre
        {2, 1, 3, 3, {"........", "..g.....", "..w.....", "........"}},    // narrower than the source
        {-3, -1, 5, 3, {"rgggg...", "bwwww...", "bwwww...", "........"}},  // clipped left and top
        {4, 2, 12, 6, {"........", "........", "....rrrr", "....rrrr"}},   // clipped right and bottom
        {3, 1, 3, 4, {"........", "........", "........", "........"}},    // empty
        {5, 3, 1, 1, {"........", "........", "........", "........"}},    // reversed: empty
        {7, 3, 9, 5, {"........", "........", "........", ".......r"}},    // one pixel at the bottom right
        {-1, -1, 1, 1, {"w.......", "........", "........", "........"}},  // one pixel at the top left
        {0, 0, 6, 2, {"rrrggg..", "bbbwww..", "........", "........"}},    // three times
        {-4, 0, 4, 2, {"gggg....", "wwww....", "........", "........"}},   // clipped by a whole source pixel
        {5, 0, 9, 2, {".....rrg", ".....bbw", "........", "........"}},    // cut within a source pixel
        {8, 0, 10, 2, {"........", "........", "........", "........"}},   // beyond the right edge
        {-2, 0, 0, 2, {"........", "........", "........", "........"}},   // beyond the left edge
        {0, 4, 2, 6, {"........", "........", "........", "........"}},    // below the bottom edge
        {0, -2, 2, 0, {"........", "........", "........", "........"}},   // above the top edge
    };
    for (const Case& c : cases) {
        int target = blackTarget(8, 4);
        int image = kittest::drawableOf(source, legend);
        ASSERT_EQ(0, kit::drawStretched(c.x1, c.y1, c.x2, c.y2, image, 0));
        EXPECT_EQ(c.expected, kittest::pictureOf(target, legend))
            << "(" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2 << ")";
    }
}

TEST(DrawingTest, StretchesAScreenFourTimesOntoTheBackBuffer) {
    // The back buffer is four times the 256x240 screen in each direction.
    kit::core::coreState().images.createBackBuffer(1024, 960);
    int screen = kit::makeDrawableImage(256, 240, 0);
    ASSERT_EQ(0, kit::setDrawTarget(screen));
    ASSERT_EQ(0, kit::drawBox(0, 0, 256, 240, kit::colourOf(0, 0, 255), 1));
    ASSERT_EQ(0, kit::drawBox(10, 20, 11, 21, kit::colourOf(255, 0, 0), 1));
    ASSERT_EQ(0, kit::drawBox(255, 239, 256, 240, kit::colourOf(0, 255, 0), 1));

    ASSERT_EQ(0, kit::setDrawTarget(kit::BACK_BUFFER));
    ASSERT_EQ(0, kit::drawStretched(0, 0, 1024, 960, screen, 0));
    for (int y = 0; y < 960; ++y) {
        for (int x = 0; x < 1024; ++x) {
            // Each back-buffer pixel repeats the screen pixel at (x / 4, y / 4).
            std::uint32_t expected = kittest::pixelOf(screen, x / 4, y / 4);
            ASSERT_EQ(expected, kittest::pixelOf(kit::BACK_BUFFER, x, y)) << "at (" << x << ", " << y << ")";
        }
    }
    // The red pixel at (10, 20) becomes x 40 to 43 and y 80 to 83, so (43, 83) is its last pixel
    // and (44, 84) is the blue just beyond it.
    EXPECT_EQ(RED, kittest::pixelOf(kit::BACK_BUFFER, 43, 83));
    EXPECT_EQ(BLUE, kittest::pixelOf(kit::BACK_BUFFER, 44, 84));
}

TEST(DrawingTest, DrawsBoxesFilledAndOutlinedClippedAtEveryEdge) {
    struct Case {
        int x1, y1, x2, y2;
        int filled;
        Picture expected;
    };
    // End coordinates are exclusive, so (1, 1) to (4, 3) covers columns 1 to 3 and rows 1 and 2.
    // An outline draws only the box's own edge pixels, so clipping adds no new edge: the outline
    // spanning all of int draws nothing on the 6x4 target.
    const Case cases[] = {
        {1, 1, 4, 3, 1, {"......", ".rrr..", ".rrr..", "......"}},
        {1, 0, 5, 4, 0, {".rrrr.", ".r..r.", ".r..r.", ".rrrr."}},
        {2, 1, 4, 3, 0, {"......", "..rr..", "..rr..", "......"}},    // 2x2: all border
        {1, 1, 2, 4, 0, {"......", ".r....", ".r....", ".r...."}},    // one column
        {-2, -1, 3, 2, 0, {"..r...", "rrr...", "......", "......"}},  // clipped left and top
        {3, 2, 8, 9, 0, {"......", "......", "...rrr", "...r.."}},    // clipped right and bottom
        {-1, -1, 7, 5, 0, {"......", "......", "......", "......"}},  // the border lies outside
        {-5, 1, 9, 2, 1, {"......", "rrrrrr", "......", "......"}},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 1, {"rrrrrr", "rrrrrr", "rrrrrr", "rrrrrr"}},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, {"......", "......", "......", "......"}},
        {3, 2, 3, 4, 1, {"......", "......", "......", "......"}},  // empty
        {4, 3, 1, 1, 0, {"......", "......", "......", "......"}},  // reversed: empty
        {6, 0, 9, 4, 1, {"......", "......", "......", "......"}},  // beyond the right edge
    };
    for (const Case& c : cases) {
        int target = blackTarget(6, 4);
        ASSERT_EQ(0, kit::drawBox(c.x1, c.y1, c.x2, c.y2, kit::colourOf(255, 0, 0), c.filled));
        EXPECT_EQ(c.expected, kittest::pictureOf(target, legend))
            << "(" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2 << ")"
            << (c.filled ? " filled" : " outlined");
    }
}

// Fills are written in blocks of 16 pixels, and past 64 pixels copied from what is filled: lengths on and
// around those sizes must all come out exact, without a pixel before or after them.
TEST(DrawingTest, ClearsAndFilledBoxesAroundTheSizesOfTheirBlocks) {
    for (int length : {1, 14, 15, 16, 17, 31, 32, 33, 47, 63, 64, 65, 127, 128, 129, 200}) {
        int target = blackTarget(length + 2, 3);
        // A blue background lets both the clear and the red fill be told apart from the target's
        // black start.
        ASSERT_EQ(0, kit::setBackgroundColour(0, 0, 255, 0));
        ASSERT_EQ(0, kit::clearDrawTarget());
        ASSERT_EQ(0, kit::drawBox(1, 1, 1 + length, 2, kit::colourOf(255, 0, 0), 1));
        const std::string blue(static_cast<std::size_t>(length) + 2, 'b');
        // Only the length pixels of row 1 are red, with blue on every side and no pixel overrun.
        const Picture expected = {blue, "b" + std::string(static_cast<std::size_t>(length), 'r') + "b", blue};
        EXPECT_EQ(expected, kittest::pictureOf(target, legend)) << "length " << length;
    }
}

TEST(DrawingTest, ColoursAreClampedChannels) {
    EXPECT_EQ(0x00FF8000u, kit::colourOf(255, 128, 0));
    // Each channel is clamped to 0..255, so 300 and 1000 give 255 and -5 gives 0. The result has
    // no alpha byte.
    EXPECT_EQ(0x00FF00FFu, kit::colourOf(300, -5, 1000));
    EXPECT_EQ(0x00010203u, kit::colourOf(1, 2, 3));
}

TEST(DrawingTest, ClearsWithTheBackgroundColourFromItsInitialValueOn) {
    int target = blackTarget(2, 1);
    ASSERT_EQ(0, kit::clearDrawTarget());
    // The clear writes the background colour with alpha forced to 0xFF.
    EXPECT_EQ(0xFF000000 | kit::INITIAL_BACKGROUND_COLOUR, kittest::pixelOf(target, 0, 0));
    EXPECT_NE(0u, kit::INITIAL_BACKGROUND_COLOUR) << "the initial colour must not look like black";

    ASSERT_EQ(0, kit::setBackgroundColour(39, 27, 143, 0));
    ASSERT_EQ(0, kit::clearDrawTarget());
    // 39, 27 and 143 are 0x27, 0x1B and 0x8F.
    EXPECT_EQ(0xFF271B8Fu, kittest::pixelOf(target, 1, 0));

    // end() returns the background to its initial colour.
    kit::end();
    target = blackTarget(1, 1);
    ASSERT_EQ(0, kit::clearDrawTarget());
    EXPECT_EQ(0xFF000000 | kit::INITIAL_BACKGROUND_COLOUR, kittest::pixelOf(target, 0, 0));
}

TEST(DrawingTest, NewImagesStartOpaqueBlackOrTransparent) {
    int opaque = kit::makeDrawableImage(2, 2, 0);
    // Flag 1 makes the image start transparent.
    int withAlpha = kit::makeDrawableImage(2, 2, 1);
    EXPECT_EQ(BLACK, kittest::pixelOf(opaque, 1, 1));
    EXPECT_EQ(0u, kittest::pixelOf(withAlpha, 1, 1) >> 24);

    // Drawn transparently, an image with alpha shows only what was drawn into it.
    ASSERT_EQ(0, kit::setDrawTarget(withAlpha));
    ASSERT_EQ(0, kit::drawBox(0, 0, 1, 1, kit::colourOf(255, 0, 0), 1));
    int target = blackTarget(2, 2);
    ASSERT_EQ(0, kit::drawImage(0, 0, withAlpha, 1));
    EXPECT_EQ((Picture{"r.", ".."}), kittest::pictureOf(target, legend));

    for (auto [width, height] : {std::pair{0, 1}, {1, 0}, {-1, 5}, {16385, 1}, {1, 16385}}) {
        // Zero or negative sizes, and a side of 16385, are refused with -1.
        EXPECT_EQ(-1, kit::makeDrawableImage(width, height, 0)) << width << " x " << height;
    }
}

TEST(DrawingTest, DrawsAnImageIntoItself) {
    int image = kittest::drawableOf({"rgb."}, legend);
    ASSERT_EQ(0, kit::setDrawTarget(image));
    // Drawing the image one pixel right onto itself gives "rrgb", so each pixel is read as it was
    // before the draw.
    ASSERT_EQ(0, kit::drawImage(1, 0, image, 0));
    EXPECT_EQ((Picture{"rrgb"}), kittest::pictureOf(image, legend));
    // Stretched from 4 to 8 onto its own 4 pixels, target x maps to source x / 2. Only columns 0
    // and 1 show, and both are red by now.
    ASSERT_EQ(0, kit::drawStretched(0, 0, 8, 1, image, 0));
    EXPECT_EQ((Picture{"rrrr"}), kittest::pictureOf(image, legend));
}

TEST(DrawingTest, ADeletedTargetMakesLaterDrawsFail) {
    int target = blackTarget(2, 2);
    int image = kittest::drawableOf({"r"}, legend);
    ASSERT_EQ(0, kit::deleteImage(target, 0));
    // With the current target deleted there is no target: every drawing call and setting the
    // deleted handle fail until a live image is made the target.
    EXPECT_EQ(-1, kit::clearDrawTarget());
    EXPECT_EQ(-1, kit::drawImage(0, 0, image, 0));
    EXPECT_EQ(-1, kit::drawStretched(0, 0, 2, 2, image, 1));
    EXPECT_EQ(-1, kit::drawBox(0, 0, 1, 1, 0, 1));
    EXPECT_EQ(-1, kit::setDrawTarget(target));
    EXPECT_EQ(0, kit::setDrawTarget(image));
    EXPECT_EQ(0, kit::clearDrawTarget());
}

// The target is kept at hand between draws: removing another image must leave it the target, and a new
// image in the deleted target's place must not become the target.
TEST(DrawingTest, OnlyDeletingTheTargetItselfEndsIt) {
    int target = blackTarget(2, 1);
    int other = kittest::drawableOf({"g"}, legend);
    // Deleting a different image keeps the target.
    ASSERT_EQ(0, kit::deleteImage(other, 0));
    ASSERT_EQ(0, kit::drawBox(0, 0, 1, 1, kit::colourOf(255, 0, 0), 1));
    EXPECT_EQ((Picture{"r."}), kittest::pictureOf(target, legend));
    kittest::drawableOf({"g"}, legend);  // takes the other's place

    ASSERT_EQ(0, kit::deleteImage(target, 0));
    int after = kit::makeDrawableImage(2, 1, 0);  // where the target was: slots are used again
    // The new image takes the deleted target's slot, the low 16 bits of its handle, but it does
    // not become the target. The draws below therefore fail, and it stays black.
    ASSERT_EQ(target & 0xFFFF, after & 0xFFFF);
    EXPECT_EQ(-1, kit::drawBox(0, 0, 2, 1, kit::colourOf(255, 0, 0), 1));
    EXPECT_EQ(-1, kit::clearDrawTarget());
    EXPECT_EQ((Picture{".."}), kittest::pictureOf(after, legend));
}

TEST(DrawingTest, TheBackBufferIsATargetOnlyWhileItExists) {
    // Before createBackBuffer there is neither a back buffer nor a target.
    EXPECT_EQ(-1, kit::setDrawTarget(kit::BACK_BUFFER));
    EXPECT_EQ(-1, kit::clearDrawTarget()) << "there is no target before one is set";
    EXPECT_EQ(nullptr, kittest::backBuffer());

    kit::core::coreState().images.createBackBuffer(4, 3);
    ASSERT_NE(nullptr, kittest::backBuffer());
    EXPECT_EQ(4, kittest::backBuffer()->pixels().width());
    EXPECT_EQ(0, kit::drawBox(0, 0, 1, 1, kit::colourOf(255, 0, 0), 1))
        << "the new back buffer is the target";
    EXPECT_EQ(RED, kittest::backBuffer()->pixels().pixel(0, 0));
    int image = kit::makeDrawableImage(1, 1, 0);
    EXPECT_EQ(0, kit::setDrawTarget(image));
    EXPECT_EQ(0, kit::setDrawTarget(kit::BACK_BUFFER));

    // end() drops the back buffer and every image, and the handle made afterwards differs from the
    // old one.
    kit::end();
    EXPECT_EQ(nullptr, kittest::backBuffer());
    EXPECT_EQ(-1, kit::setDrawTarget(kit::BACK_BUFFER));
    EXPECT_EQ(-1, kit::drawBox(0, 0, 1, 1, 0, 1));
    EXPECT_EQ(-1, kit::setDrawTarget(image)) << "end forgets every image";
    int next = kit::makeDrawableImage(1, 1, 0);
    EXPECT_NE(image, next) << "a handle from before the reset never names a new image";
}

// The host's frame: clear the off-screen image, stretch it by 2 onto the back buffer, flip.
kit::headless::Picture presentIdleFrame() {
    int offscreen = kit::makeDrawableImage(256, 240, 0);
    EXPECT_EQ(0, kit::setDrawTarget(offscreen));
    EXPECT_EQ(0, kit::clearDrawTarget());
    // White in the last pixel marks where the image's corner lands after scaling.
    EXPECT_EQ(0, kit::drawBox(255, 239, 256, 240, kit::colourOf(255, 255, 255), 1));
    EXPECT_EQ(0, kit::setDrawTarget(kit::BACK_BUFFER));
    EXPECT_EQ(0, kit::drawStretched(0, 0, 512, 480, offscreen, 0));
    EXPECT_EQ(0, kit::flip());
    return kit::headless::lastPicture();
}

TEST(DrawingTest, AnIdleFrameShowsTheInitialBackgroundColourScaledToTheWindow) {
    kit::headless::reset();
    // The screen mode is 1024x960 but the window is 512x480, and the presented picture has the
    // window's size.
    ASSERT_EQ(0, kit::setScreenMode(1024, 960, 16, 60));
    ASSERT_EQ(0, kit::setWindowClientSize(512, 480));
    ASSERT_EQ(0, kit::initialize());
    kit::headless::Picture picture = presentIdleFrame();
    ASSERT_EQ(512, picture.width);
    ASSERT_EQ(480, picture.height);
    EXPECT_EQ(kit::INITIAL_BACKGROUND_COLOUR, picture.at(0, 0));
    EXPECT_EQ(kit::INITIAL_BACKGROUND_COLOUR, picture.at(509, 477));
    // Pixel (255, 239), doubled, covers x 510 and 511 and y 478 and 479. Picture colours carry no
    // alpha.
    EXPECT_EQ(0xFFFFFFu, picture.at(510, 478)) << "the last pixel of the image, scaled by 2";
    EXPECT_EQ(0xFFFFFFu, picture.at(511, 479));

    // end() forgets the background colour as well.
    ASSERT_EQ(0, kit::setBackgroundColour(0, 0, 0, 0));
    // Black was set before end(), so the next frame shows whether initialize() brought back the
    // initial colour.
    ASSERT_EQ(0, kit::end());
    ASSERT_EQ(0, kit::initialize());
    EXPECT_EQ(kit::INITIAL_BACKGROUND_COLOUR, presentIdleFrame().at(100, 100));
    kit::end();
}

}  // namespace
