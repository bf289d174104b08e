// Tile sheets and sprite sheets: one editable image cut into cells, drawn by number and recoloured
// through a palette entry (red, blue, green in that order).
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/raw/RawFixtures.h"
#include "app/raw/bg/TileCraft.h"
#include "app/raw/sprite/ClayDiecast.h"
#include "kit/Kit.h"
#include "kit/headless/Headless.h"
#include "kit/png/PngFile.h"

namespace rawtest {
namespace {

using kittest::pixelOf;

// A 4x4 sheet of four 2x2 cells whose top-left pixels are red, green, blue and white; the pixel right
// of cell 0's top-left one is transparent.
const kittest::Picture SHEET = {"1020", "0300", "3040", "0100"};

// Both kinds of sheet behind one face, so every case runs on both.
struct Sheet {
    // The arguments are total cells, cells across, cells down, cell width and cell height.
    std::function<bool(int, int, int, int, int)> load;
    // The arguments are x, y, cell number and whether transparent pixels are skipped.
    std::function<bool(int, int, std::uint64_t, bool)> draw;
    // The arguments are the palette entry, then red, blue, green and alpha, in that order.
    std::function<bool(int, std::uint16_t, std::uint16_t, std::uint16_t, std::uint16_t)> setPalette;
    // Holds the same object the functions use, kept alive as long as any copy of this Sheet.
    std::shared_ptr<void> owner;
};

Sheet tileSheet(const std::wstring& path) {
    // The shared_ptr takes over the object make returns, so it is deleted with the last Sheet
    // copy. The release checks below depend on that.
    std::shared_ptr<app::raw::bg::ITiles> tiles(app::raw::bg::TileCraft().make(path));
    return {[tiles](int t, int a, int d, int w, int h) { return tiles->load(t, a, d, w, h); },
            [tiles](int x, int y, std::uint64_t n, bool trans) { return tiles->draw(x, y, n, trans); },
            [tiles](int i, auto r, auto b, auto g, auto a) { return tiles->setPalette(i, r, b, g, a); },
            tiles};
}

Sheet spriteSheet(const std::wstring& path) {
    std::shared_ptr<app::raw::sprite::IClays> clays(app::raw::sprite::ClayDiecast().make(path));
    return {[clays](int t, int a, int d, int w, int h) { return clays->load(t, a, d, w, h); },
            [clays](int x, int y, std::uint64_t n, bool trans) {
                // The sprite sheet draws at 16-bit coordinates, so the ints are narrowed here.
                return clays->draw(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), n, trans);
            },
            [clays](int i, auto r, auto b, auto g, auto a) { return clays->setPalette(i, r, b, g, a); },
            clays};
}

const std::function<Sheet(const std::wstring&)> KINDS[] = {tileSheet, spriteSheet};

class SheetLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit::headless::reset();
        writeSheet(directory, "sheet.png", SHEET);
    }
    testsupport::TestDirectory directory{false};
};

TEST_F(SheetLoaderTest, CutsCellsRowByRowAndDrawsThemByNumber) {
    for (const auto& kind : KINDS) {
        Sheet sheet = kind(L"sheet.png");
        // Four 2x2 cells, 2 across and 2 down, exactly covering the 4x4 image.
        ASSERT_TRUE(sheet.load(4, 2, 2, 2, 2));
        int target = backdropTarget(2, 2);
        const std::uint32_t topLeft[] = {RED, GREEN, BLUE, WHITE};
        for (std::uint64_t n = 0; n < 4; ++n) {
            ASSERT_TRUE(sheet.draw(0, 0, n, true)) << "cell " << n;
            // Cell 1 begins at (2, 0) and cell 2 at (0, 2), because each row of cells is numbered
            // before the next.
            EXPECT_EQ(pixelOf(target, 0, 0), topLeft[n]) << "cell " << n;
        }
        // Cell 4 is past the last cell, and the largest 64-bit number is refused as well.
        EXPECT_FALSE(sheet.draw(0, 0, 4, true));
        EXPECT_FALSE(sheet.draw(0, 0, ~0ull, true));
    }
}

TEST_F(SheetLoaderTest, DrawsTransparentPixelsOnlyWithoutTheFlag) {
    for (const auto& kind : KINDS) {
        Sheet sheet = kind(L"sheet.png");
        ASSERT_TRUE(sheet.load(4, 2, 2, 2, 2));
        int target = backdropTarget(2, 2);
        // Pixel (1, 0) of cell 0 is palette index 0, whose alpha is 0.
        ASSERT_TRUE(sheet.draw(0, 0, 0, true));
        EXPECT_EQ(pixelOf(target, 1, 0), BACKDROP);
        ASSERT_TRUE(sheet.draw(0, 0, 0, false));
        // Drawn opaquely, the transparent pixel overwrites the backdrop.
        EXPECT_NE(pixelOf(target, 1, 0), BACKDROP);
    }
}

TEST_F(SheetLoaderTest, AMissingImageOrACutThatDoesNotFitLoadsNothing) {
    struct Case {
        const wchar_t* path;
        int total, across, down, width, height;
    };
    const Case cases[] = {
        {L"missing.png", 4, 2, 2, 2, 2}, {L"sheet.png", 4, 2, 2, 3, 2}, {L"sheet.png", 5, 2, 3, 2, 2}};
    for (const auto& kind : KINDS) {
        for (const Case& c : cases) {
            std::size_t before = liveDrawables();
            {
                Sheet sheet = kind(c.path);
                EXPECT_FALSE(sheet.load(c.total, c.across, c.down, c.width, c.height));
                EXPECT_FALSE(sheet.draw(0, 0, 0, false));
                // A failed load keeps no drawable image, both while the sheet lives and after it
                // is gone.
                EXPECT_EQ(liveDrawables(), before);
            }
            EXPECT_EQ(liveDrawables(), before);
        }
    }
}

// The second colour value sets blue and the third green.
TEST_F(SheetLoaderTest, SetPaletteTakesRedBlueGreenAndCutsTheCellsAnew) {
    struct Case {
        std::uint16_t red, blue, green;
        std::uint32_t expected;
    };
    // Entry 1 is the red of cell 0's top-left pixel. 188 is 0xBC in each channel.
    const Case cases[] = {{255, 0, 0, 0xFFFF0000},
                          {0, 255, 0, 0xFF0000FF},
                          {0, 0, 255, 0xFF00FF00},
                          {188, 188, 188, 0xFFBCBCBC}};
    for (const auto& kind : KINDS) {
        Sheet sheet = kind(L"sheet.png");
        // Every recolour is followed by a draw that must already show the new colour, so the cells
        // are cut again from the recoloured image.
        ASSERT_TRUE(sheet.load(4, 2, 2, 2, 2));
        int target = backdropTarget(2, 2);
        for (const Case& c : cases) {
            ASSERT_TRUE(sheet.setPalette(1, c.red, c.blue, c.green, 255));
            ASSERT_TRUE(sheet.draw(0, 0, 0, true));
            EXPECT_EQ(pixelOf(target, 0, 0), c.expected) << c.red << "," << c.blue << "," << c.green;
        }
    }
}

TEST_F(SheetLoaderTest, ARefusedPaletteEntryLeavesTheCellsAsTheyWere) {
    for (const auto& kind : KINDS) {
        Sheet sheet = kind(L"sheet.png");
        ASSERT_TRUE(sheet.load(4, 2, 2, 2, 2));
        // Entries 256 and -1 are refused, so cell 0's top-left stays red.
        EXPECT_FALSE(sheet.setPalette(256, 0, 0, 0, 255));
        EXPECT_FALSE(sheet.setPalette(-1, 0, 0, 0, 255));
        int target = backdropTarget(2, 2);
        ASSERT_TRUE(sheet.draw(0, 0, 0, true));
        EXPECT_EQ(pixelOf(target, 0, 0), RED);
    }
}

// A sheet without a palette: a recolouring succeeds and the cells show as before.
TEST_F(SheetLoaderTest, RecolouringASheetWithoutAPaletteChangesNothingToBeSeen) {
    kit::png::PngImage colour;
    colour.width = 2;
    colour.height = 1;
    // An image of direct colours, with no palette.
    colour.argb = {0xFF102030u, 0xFF405060u};
    ASSERT_TRUE(kit::png::writePng((directory.path() / "colour.png").string(), colour));
    for (const auto& kind : KINDS) {
        Sheet sheet = kind(L"colour.png");
        // Two 1x1 cells, so cell 1 is the second pixel.
        ASSERT_TRUE(sheet.load(2, 2, 1, 1, 1));
        // Entry 0 is accepted although there is no palette, while 256 is still out of range.
        EXPECT_TRUE(sheet.setPalette(0, 255, 255, 255, 255));
        EXPECT_FALSE(sheet.setPalette(256, 255, 255, 255, 255));
        int target = backdropTarget(1, 1);
        ASSERT_TRUE(sheet.draw(0, 0, 1, false));
        EXPECT_EQ(pixelOf(target, 0, 0), 0xFF405060u);
    }
}

TEST_F(SheetLoaderTest, RepeatedRecolouringKeepsOneImagePerCellAndTheSheetReleasesThem) {
    std::size_t before = liveDrawables();
    std::size_t editablesBefore = liveEditables();
    {
        Sheet sheet = tileSheet(L"sheet.png");
        ASSERT_TRUE(sheet.load(4, 2, 2, 2, 2));
        // 304 recolourings, more than 256, with red cycling through 0 to 255.
        for (int frame = 0; frame < 304; ++frame) {
            ASSERT_TRUE(sheet.setPalette(1, frame % 256, 0, 0, 255));
        }
        // Each recolour replaces the four cell images rather than adding to them, and the sheet
        // keeps one editable image.
        EXPECT_EQ(liveDrawables(), before + 4);
        EXPECT_EQ(liveEditables(), editablesBefore + 1);
    }
    EXPECT_EQ(liveDrawables(), before);
    EXPECT_EQ(liveEditables(), editablesBefore);
}

TEST_F(SheetLoaderTest, AOneCellSheetShowsItsWholeImageAfterRecolouring) {
    Sheet sheet = tileSheet(L"sheet.png");
    // One 2x2 cell at the image's top left.
    ASSERT_TRUE(sheet.load(1, 1, 1, 2, 2));
    ASSERT_TRUE(sheet.setPalette(3, 0, 0, 0, 255));  // blue becomes black
    int target = backdropTarget(4, 4);
    ASSERT_TRUE(sheet.draw(0, 0, 0, true));
    // Pixel (1, 3) is row "0100", column 1: index 1, red, outside the 2x2 cell. Pixel (0, 2) is
    // index 3, blue recoloured to black.
    EXPECT_EQ(pixelOf(target, 1, 3), RED) << "a pixel of the whole 4x4 image outside the first cell";
    EXPECT_EQ(pixelOf(target, 0, 2), 0xFF000000u);
}

}  // namespace
}  // namespace rawtest
