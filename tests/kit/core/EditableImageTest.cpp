// Editable images: PNG files loaded with their palette, recoloured and cut into drawable images.
#include <gtest/gtest.h>

#include <set>

#include "kit/Kit.h"
#include "kit/core/CoreState.h"
#include "kit/core/ImageFixtures.h"
#include "support/TestDirectory.h"

namespace {

using kittest::Legend;
using kittest::Picture;

// Maps each character of an expected picture to the ARGB pixel that pictureOf compares against.
// '_' is fully transparent, and 'h' is white with alpha 0x80, which is what palette entry 1 set to
// alpha 128 yields.
const Legend cellLegend = {{'_', 0x00000000}, {'r', 0xFFFF0000}, {'g', 0xFF00FF00}, {'b', 0xFF0000FF},
                           {'w', 0xFFFFFFFF}, {'k', 0xFF000000}, {'h', 0x80FFFFFF}};

// A 4x4 sheet of four 2x2 cells: index 0 transparent, 1 red, 2 green, 3 blue.
const Picture sheetIndices = {"0123", "1230", "2301", "3012"};
// Entries are R, G, B, A in index order, so index 1 maps to 255,0,0,255 and shows as 'r' through
// cellLegend.
const std::vector<std::array<std::uint8_t, 4>> sheetPalette = {
    {0, 0, 0, 0}, {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};

// Writes the indexed sheet into the test directory and loads it by a relative wide name; the test
// relies on that name reaching the file just written. Returns the editable handle, or -1, which
// callers check with ASSERT_GE.
int loadSheet(const testsupport::TestDirectory& directory) {
    EXPECT_TRUE(kit::png::writePng((directory.path() / "sheet.png").string(),
                                   kittest::indexedPng(sheetIndices, sheetPalette)));
    return kit::loadEditableImage(L"sheet.png");
}

// Counts the drawable images the core holds, so tests can check that refused cuts create none and
// that recutting leaks none.
std::size_t liveDrawables() {
    return kit::core::coreState().images.drawables().size();
}

TEST(EditableImageTest, CutsCellsRowByRowFromTheTopLeft) {
    testsupport::TestDirectory directory(false);
    int sheet = loadSheet(directory);
    ASSERT_GE(sheet, 0);
    int cells[4] = {};
    // Cells go left to right, then down. Cell 0 at (0,0) takes index rows "01","12", giving
    // "_r","rg". Cell 1 at (2,0) takes "23","30", giving "gb","b_".
    ASSERT_EQ(0, kit::cutEditableImage(sheet, 4, 2, 2, 2, 2, cells));
    const Picture expected[] = {{"_r", "rg"}, {"gb", "b_"}, {"gb", "b_"}, {"_r", "rg"}};
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(expected[n], kittest::pictureOf(cells[n], cellLegend)) << "cell " << n;
    }

    // Fewer cells than the grid holds: the last row is partly cut.
    int three[3] = {};
    // With 4 across and 1x2 cells, cell 0 is column 0 of rows 0-1 (indices 0 and 1) and cell 2 is
    // column 2 (indices 2 and 3). The second row of cells is never reached.
    ASSERT_EQ(0, kit::cutEditableImage(sheet, 3, 4, 2, 1, 2, three));
    EXPECT_EQ((Picture{"_", "r"}), kittest::pictureOf(three[0], cellLegend));
    EXPECT_EQ((Picture{"g", "b"}), kittest::pictureOf(three[2], cellLegend));
}

TEST(EditableImageTest, CutRefusesCellsOutsideTheImageAndMakesNoHandles) {
    testsupport::TestDirectory directory(false);
    int sheet = loadSheet(directory);
    ASSERT_GE(sheet, 0);
    struct Case {
        int total, across, down, width, height;
    };
    // Each grid here leaves some requested cell partly or wholly outside the 4x4 image, or passes
    // a zero, negative or huge argument. The last two would also overflow int when multiplied, and
    // must still be refused.
    const Case cases[] = {
        {4, 2, 2, 3, 2},  // too wide
        {4, 2, 2, 2, 3},  // too tall
        {5, 5, 1, 1, 1},  // the fifth column lies outside
        {9, 3, 3, 2, 1},  // the second column of cells ends past the right edge
        {3, 1, 3, 1, 2},  // the third row lies outside
        {5, 2, 2, 2, 2},  // more cells than the grid, the fifth in a third row below the image
        {0, 2, 2, 2, 2},
        {-1, 2, 2, 2, 2},
        {4, 0, 2, 2, 2},
        {4, 2, 0, 2, 2},
        {4, 2, 2, 0, 2},
        {4, 2, 2, 2, -2},
        {1, 1, 1, 65536, 65536},  // far too large, also when multiplied
        {0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 1, 1},
    };
    for (const Case& c : cases) {
        // Sevens mark untouched slots: a refused cut must write no handle into the output array,
        // and the first slot is checked.
        int handles[9] = {7, 7, 7, 7, 7, 7, 7, 7, 7};
        std::size_t before = liveDrawables();
        EXPECT_EQ(-1, kit::cutEditableImage(sheet, c.total, c.across, c.down, c.width, c.height, handles))
            << "{" << c.total << ", " << c.across << ", " << c.down << ", " << c.width << ", " << c.height
            << "}";
        // The drawable count is compared around each call, so a refusal that made images and left
        // them alive shows up.
        EXPECT_EQ(before, liveDrawables());
        EXPECT_EQ(7, handles[0]);
    }
    int handles[4] = {};
    // Four 1x4 cells in one row cover x 0..3 exactly, so a cell ending on the edge counts as
    // inside.
    EXPECT_EQ(0, kit::cutEditableImage(sheet, 4, 4, 1, 1, 4, handles)) << "exactly the width of the image";
    // A null output array is refused even for a single in-range cell.
    EXPECT_EQ(-1, kit::cutEditableImage(sheet, 1, 1, 1, 1, 1, nullptr));
}

// `down` limits nothing: the cells after across x down go on in the rows below while those lie inside.
TEST(EditableImageTest, CellsPastAcrossTimesDownAreCutFromTheRowsBelow) {
    testsupport::TestDirectory directory(false);
    // 128x16 indices: rows 0-7 are all index 1 (red), and after the fill rows 8-15 are index 2
    // (green).
    Picture tall(16, std::string(128, '1'));
    std::fill(tall.begin() + 8, tall.end(), std::string(128, '2'));
    ASSERT_TRUE(kit::png::writePng((directory.path() / "tall.png").string(),
                                   kittest::indexedPng(tall, sheetPalette)));
    const int image = kit::loadEditableImage(L"tall.png");
    ASSERT_GE(image, 0);
    int cells[17] = {};
    // Sixteen 8x8 cells fill row 0 at x 0, 8, ..., 120. Cell 16 wraps to x 0, y 8 although down is
    // 1.
    ASSERT_EQ(0, kit::cutEditableImage(image, 17, 16, 1, 8, 8, cells)) << "17 cells of 8x8 on 128x16";
    const Picture red(8, std::string(8, 'r'));
    const Picture green(8, std::string(8, 'g'));
    EXPECT_EQ(red, kittest::pictureOf(cells[15], cellLegend)) << "the last cell of row 0";
    EXPECT_EQ(green, kittest::pictureOf(cells[16], cellLegend)) << "cell 16 starts row 1";

    const int sheet = loadSheet(directory);
    int five[5] = {};
    // With 1x1 cells and 2 across, cell 4 lands at (0,2), index 2, green. Unlike the refused
    // five-cell case above, this cell lies inside the image.
    ASSERT_EQ(0, kit::cutEditableImage(sheet, 5, 2, 2, 1, 1, five));
    EXPECT_EQ((Picture{"g"}), kittest::pictureOf(five[4], cellLegend)) << "cell 4 at (0, 2)";
}

TEST(EditableImageTest, PaletteChangeShowsInNewCutsOnly) {
    testsupport::TestDirectory directory(false);
    int sheet = loadSheet(directory);
    int before[4] = {};
    ASSERT_EQ(0, kit::cutEditableImage(sheet, 4, 2, 2, 2, 2, before));

    // Entry 1 becomes opaque white; each cut reads the palette as it is at the time of the cut.
    ASSERT_EQ(0, kit::setEditablePalette(sheet, 1, 255, 255, 255, 255));
    int after[4] = {};
    ASSERT_EQ(0, kit::cutEditableImage(sheet, 4, 2, 2, 2, 2, after));
    // The indices "01","12" now map to transparent, white, white and green.
    EXPECT_EQ((Picture{"_w", "wg"}), kittest::pictureOf(after[0], cellLegend));
    EXPECT_EQ((Picture{"_r", "rg"}), kittest::pictureOf(before[0], cellLegend))
        << "earlier cuts keep their colours";

    // A translucent entry stays translucent in the cut, and the transparent entry can be made opaque.
    ASSERT_EQ(0, kit::setEditablePalette(sheet, 1, 255, 255, 255, 128));
    // Opaque black at entry 0 turns every formerly transparent pixel into 'k', and entry 1 at
    // alpha 128 gives 'h'. The rows follow the indices "0123", "1230" and so on.
    ASSERT_EQ(0, kit::setEditablePalette(sheet, 0, 0, 0, 0, 255));
    // Converts the whole editable image with its current palette into one drawable.
    int whole = kit::makeImageFromEditable(sheet);
    EXPECT_EQ((Picture{"khgb", "hgbk", "gbkh", "bkhg"}), kittest::pictureOf(whole, cellLegend));
}

TEST(EditableImageTest, PaletteEntriesOutsideTheRangeAreRefused) {
    testsupport::TestDirectory directory(false);
    int sheet = loadSheet(directory);
    // Valid entries run from 0 to 255 regardless of the palette's current length of four.
    EXPECT_EQ(-1, kit::setEditablePalette(sheet, 256, 255, 0, 0, 255));
    EXPECT_EQ(-1, kit::setEditablePalette(sheet, -1, 255, 0, 0, 255));

    // An entry past the palette's end lengthens it; the colour values are clamped.
    EXPECT_EQ(0, kit::setEditablePalette(sheet, 255, 300, -4, 7, 999));
    EXPECT_EQ(0, kit::setEditablePalette(sheet, 1, 0, 0, 255, 255));
    int whole = kit::makeImageFromEditable(sheet);
    // Index 1 is now opaque blue, so "0123" becomes transparent, blue, green, blue.
    EXPECT_EQ((Picture{"_bgb", "bgb_", "gb_b", "b_bg"}), kittest::pictureOf(whole, cellLegend));

    kit::png::PngImage colour;
    colour.width = 1;
    colour.height = 1;
    // A single opaque pixel in a direct-colour PNG, so the loaded image has no palette.
    colour.argb = {0xFF102030};
    ASSERT_TRUE(kit::png::writePng((directory.path() / "colour.png").string(), colour));
    int rgba = kit::loadEditableImage(L"colour.png");
    ASSERT_GE(rgba, 0);
    // An image without a palette takes any entry and shows no change; an entry outside 0-255 is still
    // refused.
    EXPECT_EQ(0, kit::setEditablePalette(rgba, 0, 255, 255, 255, 255));
    EXPECT_EQ(0, kit::setEditablePalette(rgba, 255, 0, 0, 0, 0));
    EXPECT_EQ(-1, kit::setEditablePalette(rgba, 256, 0, 0, 0, 255));
    EXPECT_EQ(-1, kit::setEditablePalette(rgba, -1, 0, 0, 0, 255));
    int cell = 0;
    // Both a cut and a whole conversion return the stored pixel unchanged after the palette calls.
    ASSERT_EQ(0, kit::cutEditableImage(rgba, 1, 1, 1, 1, 1, &cell));
    EXPECT_EQ(0xFF102030u, kittest::pixelOf(cell, 0, 0));
    EXPECT_EQ(0xFF102030u, kittest::pixelOf(kit::makeImageFromEditable(rgba), 0, 0));
}

TEST(EditableImageTest, LoadsFromAWidePathWithBackslashes) {
    testsupport::TestDirectory directory(false);
    std::filesystem::create_directories(directory.path() / "assets" / "ゲーム");
    ASSERT_TRUE(kit::png::writePng((directory.path() / "assets" / "ゲーム" / "sheet.png").string(),
                                   kittest::indexedPng(sheetIndices, sheetPalette)));
    // Backslashes must act as separators and the non-ASCII directory name must be found; success
    // is checked by the four-row picture.
    int sheet = kit::loadEditableImage(L"assets\\ゲーム\\sheet.png");
    ASSERT_GE(sheet, 0);
    int whole = kit::makeImageFromEditable(sheet);
    EXPECT_EQ(sheetIndices.size(), kittest::pictureOf(whole, cellLegend).size());

    EXPECT_EQ(-1, kit::loadEditableImage(L"assets\\missing.png"));
    // A name that resolves to a directory, not a file, fails like a missing one.
    EXPECT_EQ(-1, kit::loadEditableImage(L"assets"));
    EXPECT_EQ(-1, kit::loadEditableImage(nullptr));
}

TEST(EditableImageTest, DeletingTheEditableImageKeepsItsCuts) {
    testsupport::TestDirectory directory(false);
    int sheet = loadSheet(directory);
    int cells[4] = {};
    ASSERT_EQ(0, kit::cutEditableImage(sheet, 4, 2, 2, 2, 2, cells));
    // The second delete and the cut both fail on the stale handle, while cell 1 still shows its
    // pixels.
    ASSERT_EQ(0, kit::deleteEditableImage(sheet));
    EXPECT_EQ(-1, kit::deleteEditableImage(sheet));
    EXPECT_EQ(-1, kit::cutEditableImage(sheet, 4, 2, 2, 2, 2, cells));
    EXPECT_EQ((Picture{"gb", "b_"}), kittest::pictureOf(cells[1], cellLegend));
}

TEST(EditableImageTest, RecuttingEveryFrameKeepsTheNumberOfLiveImages) {
    testsupport::TestDirectory directory(false);
    int sheet = loadSheet(directory);
    int cells[4] = {};
    ASSERT_EQ(0, kit::cutEditableImage(sheet, 4, 2, 2, 2, 2, cells));
    std::size_t live = liveDrawables();
    std::set<int> seen(std::begin(cells), std::end(cells));
    // 304 frames run past 256, so frame % 256 wraps the red value and keeps it within 0..255.
    for (int frame = 0; frame < 304; ++frame) {
        ASSERT_EQ(0, kit::setEditablePalette(sheet, 1, frame % 256, 0, 0, 255));
        for (int cell : cells) {
            // Each cell is deleted before the recut, so the live count can only stay level if each
            // cut adds four and each delete removes one.
            ASSERT_EQ(0, kit::deleteImage(cell, 0));
        }
        ASSERT_EQ(0, kit::cutEditableImage(sheet, 4, 2, 2, 2, 2, cells));
        for (int cell : cells) {
            // seen holds every handle given out so far; a repeat means a deleted handle number was
            // handed out again.
            EXPECT_TRUE(seen.insert(cell).second) << "handle " << cell << " was given out twice";
        }
    }
    EXPECT_EQ(live, liveDrawables());
}

TEST(EditableImageTest, EveryOperationOnABadHandleFails) {
    testsupport::TestDirectory directory(false);
    int sheet = loadSheet(directory);
    // drawable becomes the draw target and stays valid, while the deleted handles and sheet are
    // either gone or of the wrong kind.
    int drawable = kit::makeDrawableImage(2, 2, 0);
    int deletedDrawable = kit::makeDrawableImage(2, 2, 0);
    ASSERT_EQ(0, kit::deleteImage(deletedDrawable, 0));
    int deletedSheet = loadSheet(directory);
    ASSERT_EQ(0, kit::deleteEditableImage(deletedSheet));
    ASSERT_EQ(0, kit::setDrawTarget(drawable));

    // Handles that name no drawable image: an editable one among them.
    for (int bad : {-1, 0, 1, 12345, 0x7FFFFFFF, deletedDrawable, sheet, kit::BACK_BUFFER}) {
        EXPECT_EQ(-1, kit::drawImage(0, 0, bad, 0)) << bad;
        EXPECT_EQ(-1, kit::drawImage(0, 0, bad, 1)) << bad;
        EXPECT_EQ(-1, kit::drawStretched(0, 0, 2, 2, bad, 0)) << bad;
        EXPECT_EQ(-1, kit::deleteImage(bad, 0)) << bad;
        // The loop makes no setDrawTarget check for BACK_BUFFER.
        if (bad != kit::BACK_BUFFER) {
            EXPECT_EQ(-1, kit::setDrawTarget(bad)) << bad;
        }
    }
    // Handles that name no editable image: a drawable one among them.
    for (int bad : {-1, 0, 1, 12345, 0x7FFFFFFF, deletedSheet, drawable}) {
        int cells[1] = {};
        EXPECT_EQ(-1, kit::setEditablePalette(bad, 0, 0, 0, 0, 0)) << bad;
        EXPECT_EQ(-1, kit::cutEditableImage(bad, 1, 1, 1, 1, 1, cells)) << bad;
        EXPECT_EQ(-1, kit::makeImageFromEditable(bad)) << bad;
        EXPECT_EQ(-1, kit::deleteEditableImage(bad)) << bad;
    }
    // Refusals must leave the valid drawable and sheet usable.
    EXPECT_EQ(0, kit::drawImage(0, 0, drawable, 0)) << "the good handles still work";
    EXPECT_EQ(0, kit::setEditablePalette(sheet, 0, 0, 0, 0, 0));
}

}  // namespace
