// The registry of a scene's resources: maps, glyph sheets and sprite sheets by exact name, owned by it.
#include "app/raw/ObjectDealer.h"

#include <gtest/gtest.h>

#include "app/raw/RawFixtures.h"
#include "kit/Kit.h"
#include "kit/headless/Headless.h"

namespace rawtest {
namespace {

using app::raw::CutSpec;
using app::raw::ObjectDealer;
using app::raw::PointF;
using kittest::pixelOf;

// Two 16x16 cells cut from tiles.png, which SetUp fills as cell 0 red and cell 1 green. The same
// spec serves both the maps and the glyph sheets below.
const CutSpec TWO_TILES{2, 2, 1, 16, 16};
// A sprite of one 1x4 frame: red, green, blue and white from the top.
const CutSpec ONE_FRAME{1, 1, 1, 1, 4};

// Each test starts from a reset headless kit, so any message box counted belongs to that test
// alone. Each also gets the same three files: a two-cell tile sheet, a one-frame sprite sheet and
// a map of 3 records of 256 bytes.
class ObjectDealerTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit::headless::reset();
        writeSolidTiles(directory, "tiles.png", 2);
        writeSheet(directory, "hero.png", {"1", "2", "3", "4"});
        directory.write("map.bin", mapBytes(3));
    }
    testsupport::TestDirectory directory{false};
};

TEST_F(ObjectDealerTest, AMissingMapFileIsReportedAndRegistersNothing) {
    ObjectDealer dealer;
    // The image loads but the map file does not, and that failure alone raises the message box.
    EXPECT_FALSE(dealer.addMap(L"map", L"tiles.png", &TWO_TILES, L"missing.bin"));
    ASSERT_EQ(kit::headless::messageBoxes().size(), 1u);
    EXPECT_EQ(kit::headless::messageBoxes()[0].text,
              L"The corresponding binary MapData could not be opened.");
    // Nothing was registered under "map", so its bytes read as empty and a placement on it is
    // refused.
    EXPECT_TRUE(dealer.mapData(L"map").empty());
    EXPECT_FALSE(dealer.addMapPlacement(L"map", 0, PointF{}));
}

TEST_F(ObjectDealerTest, AMissingImageFailsSilentlyAndTheMapFileIsNeverOpened) {
    std::size_t editables = liveEditables();
    std::size_t drawables = liveDrawables();
    ObjectDealer dealer;
    // Opening the missing map file would show a message box.
    EXPECT_FALSE(dealer.addMap(L"map", L"missing.png", &TWO_TILES, L"missing.bin"));
    EXPECT_FALSE(dealer.addTiles(L"number", L"missing.png", &TWO_TILES));
    EXPECT_FALSE(dealer.addClay(L"hero", L"missing.png", &ONE_FRAME));
    // map.bin exists but is not an image, so this also fails at the image and raises no message.
    EXPECT_FALSE(dealer.addMap(L"map", L"map.bin", &TWO_TILES, L"map.bin"));
    EXPECT_TRUE(kit::headless::messageBoxes().empty());
    // Equal live-image counts show that a failed load keeps no image behind.
    EXPECT_EQ(liveEditables(), editables);
    EXPECT_EQ(liveDrawables(), drawables);
    EXPECT_FALSE(dealer.drawClay(L"hero", 0, 0, 0));
}

TEST_F(ObjectDealerTest, NamesAreExactAndTheFirstEntryOfANameIsUsed) {
    writeSheet(directory, "other.png", {std::string(32, '3'), std::string(32, '3')});
    ObjectDealer dealer;
    ASSERT_TRUE(dealer.addTiles(L"number", L"tiles.png", &TWO_TILES));
    const CutSpec shortTiles{2, 2, 1, 16, 2};
    ASSERT_TRUE(dealer.addTiles(L"number", L"other.png", &shortTiles));
    ASSERT_TRUE(dealer.addMap(L"map", L"tiles.png", &TWO_TILES, L"map.bin"));
    int target = backdropTarget(64, 128);

    // drawTile takes the name, the cell number and x, and the tile lands at y 104, so row 103 must
    // stay backdrop. Had the second "number" sheet been used, pixel (8, 104) would come from
    // other.png instead of being green.
    EXPECT_TRUE(dealer.drawTile(L"number", 1, 8));
    EXPECT_EQ(pixelOf(target, 8, 104), GREEN) << "the first sheet, drawn at y 104";
    EXPECT_EQ(pixelOf(target, 8, 103), BACKDROP);
    // Lookup is case-sensitive and needs the whole name. Cell 2 is past the end of the two-cell
    // sheet.
    EXPECT_FALSE(dealer.drawTile(L"Number", 1, 8));
    EXPECT_FALSE(dealer.drawTile(L"numbe", 1, 8));
    EXPECT_FALSE(dealer.drawTile(L"number", 2, 8));

    // 768 is 3 records of 256 bytes, as written by mapBytes(3).
    EXPECT_EQ(dealer.mapData(L"map").size(), 768u);
    EXPECT_TRUE(dealer.mapData(L"Map").empty());
    EXPECT_TRUE(dealer.mapData(L"number").empty()) << "a glyph sheet has no bytes";
    EXPECT_FALSE(dealer.drawMap(L"number"));
    EXPECT_FALSE(dealer.drawMap(L"nothing"));
    EXPECT_FALSE(dealer.setPalette(L"nothing", 0, 0, 0));
    EXPECT_FALSE(dealer.drawClay(L"map", 0, 0, 0)) << "maps and sprite sheets are separate registries";
}

TEST_F(ObjectDealerTest, PlacementsGoToTheMapAndAreDrawnByName) {
    ObjectDealer dealer;
    ASSERT_TRUE(dealer.addMap(L"map", L"tiles.png", &TWO_TILES, L"map.bin"));
    EXPECT_FALSE(dealer.drawMap(L"map")) << "nothing queued";
    // Four placements fill the map's queue, and a fifth is refused until the queue is cleared.
    for (int screen = 0; screen < 4; ++screen) {
        ASSERT_TRUE(dealer.addMapPlacement(L"map", screen, PointF{}));
    }
    EXPECT_FALSE(dealer.addMapPlacement(L"map", 0, PointF{}));
    dealer.clearMapPlacements(L"map");
    ASSERT_TRUE(dealer.addMapPlacement(L"map", 0, PointF{}));
    int target = backdropTarget(256, 240);
    ASSERT_TRUE(dealer.drawMap(L"map"));
    // Map byte 16 is 16 * 7 % 256 = 112, no cell of the two-tile sheet; byte 17 is 119.
    EXPECT_EQ(pixelOf(target, 8, 8), BACKDROP);
    // Clearing under a name that was never added must simply have no effect.
    dealer.clearMapPlacements(L"nothing");
}

// The second colour value sets blue and the third green, on palette entry 1, opaque.
TEST_F(ObjectDealerTest, SetPaletteRecoloursEntryOneInRedBlueGreenOrder) {
    ObjectDealer dealer;
    // Tile 0 is filled with palette index 1, so recolouring entry 1 shows at the tile's pixel.
    ASSERT_TRUE(dealer.addTiles(L"number", L"tiles.png", &TWO_TILES));
    int target = backdropTarget(32, 128);
    ASSERT_TRUE(dealer.setPalette(L"number", 10, 20, 30));
    ASSERT_TRUE(dealer.drawTile(L"number", 0, 0));
    EXPECT_EQ(pixelOf(target, 0, 104), 0xFF0A1E14u) << "red 10, green 30, blue 20";
}

TEST_F(ObjectDealerTest, SpriteFramesAreDrawnAtTruncatedPositionsWithTransparency) {
    ObjectDealer dealer;
    ASSERT_TRUE(dealer.addClay(L"hero", L"hero.png", &ONE_FRAME));
    struct Case {
        double x, y;
        int expectX;
        std::uint32_t expectAtRowZero;
    };
    // Truncation toward zero: -3.7 gives -3, so the frame's last row (white) shows at row 0.
    const Case cases[] = {{12.9, -3.7, 12, WHITE}, {3.2, 0.9, 3, RED}, {-0.5, -2.5, 0, BLUE}};
    for (const Case& c : cases) {
        int target = backdropTarget(16, 4);
        // drawClay takes the name, frame, x and y. For example, {-0.5, -2.5} truncates to x 0, not
        // -1, and to y -2, so row 2 of the frame (blue) lands at row 0.
        ASSERT_TRUE(dealer.drawClay(L"hero", 0, c.x, c.y));
        EXPECT_EQ(pixelOf(target, c.expectX, 0), c.expectAtRowZero) << c.x << ", " << c.y;
    }
    // The sheet has a single frame, so frame 1 does not exist.
    EXPECT_FALSE(dealer.drawClay(L"hero", 1, 0, 0));
    // An x of 1e300 also makes the draw report failure.
    EXPECT_FALSE(dealer.drawClay(L"hero", 0, 1e300, 0));
}

TEST_F(ObjectDealerTest, TheDealerReleasesEverythingItHolds) {
    std::size_t editables = liveEditables();
    std::size_t drawables = liveDrawables();
    {
        ObjectDealer dealer;
        ASSERT_TRUE(dealer.addMap(L"map", L"tiles.png", &TWO_TILES, L"map.bin"));
        ASSERT_TRUE(dealer.addTiles(L"number", L"tiles.png", &TWO_TILES));
        ASSERT_TRUE(dealer.addClay(L"hero", L"hero.png", &ONE_FRAME));
        // Each loaded sheet adds one editable image, 3 in all. Each cut cell or frame adds one
        // drawable: 2 for the map's tiles, 2 for "number" and 1 for the hero, 5 in all.
        EXPECT_EQ(liveEditables(), editables + 3);
        EXPECT_EQ(liveDrawables(), drawables + 5);
    }
    // Destroying the dealer releases every one of them.
    EXPECT_EQ(liveEditables(), editables);
    EXPECT_EQ(liveDrawables(), drawables);
}

}  // namespace
}  // namespace rawtest
