// Maps: up to four queued screens drawn tile by tile from the map bytes, and glyph sheets that are maps
// without bytes.
#include "app/raw/bg/MapBuilder.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/raw/RawFixtures.h"
#include "kit/Kit.h"
#include "kit/headless/Headless.h"

namespace rawtest {
namespace {

using app::raw::CutSpec;
using app::raw::PointF;
using app::raw::bg::MapBuilder;
using kittest::pixelOf;

// Tiles 0-3 are 16x16 squares of red, green, blue and white; higher ids have no cell.
const CutSpec FOUR_TILES{4, 4, 1, 16, 16};
// Indexed by tile id, matching cell n filled with palette index n + 1.
constexpr std::uint32_t TILE_COLOUR[] = {RED, GREEN, BLUE, WHITE};

class MapBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit::headless::reset();
        writeSolidTiles(directory, "tiles.png", 4);
    }

    // A map of `records` records whose tile bytes are given by `tileOf(byte index)`.
    void writeMap(int records, const std::function<char(std::size_t)>& tileOf) {
        // Records of 256 bytes, the unit by which the screen offsets step.
        std::string bytes(static_cast<std::size_t>(records) * 256, '\0');
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            bytes[i] = tileOf(i);
        }
        directory.write("map.bin", bytes);
    }

    void load(MapBuilder& map) {
        ASSERT_TRUE(map.loadTiles(L"tiles.png", &FOUR_TILES));
        // 6 is the screen count passed on to the map file reader.
        ASSERT_TRUE(map.load(L"map.bin", 6));
    }

    testsupport::TestDirectory directory{false};
};

TEST_F(MapBuilderTest, APlacementStartsAtColumnPlus256TimesScreenPlus16) {
    struct Case {
        int column, screen;
        std::uint32_t offset;
    };
    // For example, column 5 on screen 1 gives 5 + 256 + 16 = 277. Screen -1 gives -240, which as
    // an unsigned 32-bit offset is 4294967056.
    const Case cases[] = {{0, 0, 16}, {0, 2, 528}, {5, 1, 277}, {0, 3, 784}, {0, -1, 4294967056u}};
    for (const Case& c : cases) {
        MapBuilder map;
        ASSERT_TRUE(map.addPlacement(c.column, c.screen, PointF{1.5, -2.0, 0.0}));
        EXPECT_TRUE(map.placements()[0].active);
        EXPECT_EQ(map.placements()[0].offset, c.offset) << c.column << ", " << c.screen;
        // The position is stored as given, with its fraction kept.
        EXPECT_EQ(map.placements()[0].position.x, 1.5);
    }
}

TEST_F(MapBuilderTest, FourPlacementsAtMostUntilCleared) {
    MapBuilder map;
    for (int screen = 0; screen < 4; ++screen) {
        ASSERT_TRUE(map.addPlacement(0, screen, PointF{}));
    }
    // The queue holds four placements, so the fifth is refused and slot 3 keeps screen 3's offset.
    EXPECT_FALSE(map.addPlacement(0, 4, PointF{}));
    EXPECT_EQ(map.placements()[3].offset, 16u + 3 * 256);
    map.clearPlacements();
    for (const auto& placement : map.placements()) {
        // Clearing resets every slot, so the next placement goes back to slot 0.
        EXPECT_FALSE(placement.active);
        EXPECT_EQ(placement.offset, 0u);
    }
    ASSERT_TRUE(map.addPlacement(0, 2, PointF{}));
    EXPECT_EQ(map.placements()[0].offset, 528u);
}

TEST_F(MapBuilderTest, DrawsTheQueuedScreenTileByTileRowByRow) {
    // Record 2's tile at row r, column k is (r + k) % 4.
    writeMap(3, [](std::size_t i) { return static_cast<char>(((i % 256 - 16) / 16 + (i % 16)) % 4); });
    MapBuilder map;
    load(map);
    int target = backdropTarget(256, 240);
    // In the map written above, the first 16 bytes of a record come before the screen. Screen 2
    // therefore starts at 528, and byte i sits at row (i - 528) / 16 and column i % 16.
    ASSERT_TRUE(map.addPlacement(0, 2, PointF{}));
    ASSERT_TRUE(map.mappingOn());
    for (int row = 0; row < 15; ++row) {
        for (int column = 0; column < 16; ++column) {
            // A screen is 16 tiles across and 15 down, 256x240 pixels, and each check reads the
            // centre pixel of a tile.
            ASSERT_EQ(pixelOf(target, 16 * column + 8, 16 * row + 8), TILE_COLOUR[(row + column) % 4])
                << "row " << row << ", column " << column;
        }
    }
}

TEST_F(MapBuilderTest, PositionsAreFlooredToWholePixels) {
    // Byte 16, the screen's first, is even, so the first tile is red.
    writeMap(1, [](std::size_t i) { return static_cast<char>(i % 2); });  // red, green, red, ...
    MapBuilder map;
    load(map);
    int target = backdropTarget(256, 240);
    // Flooring turns -0.5 into -1 and 10.25 into 10.
    ASSERT_TRUE(map.addPlacement(0, 0, PointF{-0.5, 10.25, 0}));
    ASSERT_TRUE(map.mappingOn());
    EXPECT_EQ(pixelOf(target, 14, 10), RED) << "the first cell spans x -1 to 14";
    EXPECT_EQ(pixelOf(target, 15, 10), GREEN) << "the second cell starts at x 15";
    EXPECT_EQ(pixelOf(target, 15, 9), BACKDROP) << "the cells start at y 10";
}

TEST_F(MapBuilderTest, TilesBeyondTheMapDrawCellZeroAndUnknownTilesLeaveGaps) {
    // One record: every tile 3 (white) but the first, which is 200 (no such cell).
    writeMap(1, [](std::size_t i) { return static_cast<char>(i == 16 ? 200 : 3); });
    MapBuilder map;
    load(map);
    // Screen -1 wraps to offset 4294967056, and screens 1 and 3 start at 272 and 784. All of these
    // lie beyond the 256 bytes, so every tile draws as cell 0, red.
    for (int screen : {-1, 1, 3}) {
        int target = backdropTarget(256, 240);
        map.clearPlacements();
        ASSERT_TRUE(map.addPlacement(0, screen, PointF{}));
        ASSERT_TRUE(map.mappingOn());
        EXPECT_EQ(pixelOf(target, 8, 8), RED) << "screen " << screen;
        // The centre of the last tile: column 15 of row 14.
        EXPECT_EQ(pixelOf(target, 247, 231), RED) << "screen " << screen;
    }
    int target = backdropTarget(256, 240);
    map.clearPlacements();
    ASSERT_TRUE(map.addPlacement(0, 0, PointF{}));
    ASSERT_TRUE(map.mappingOn());
    // Byte 16 is 200, which has no cell, so the backdrop shows through. The next tile is byte 17,
    // white.
    EXPECT_EQ(pixelOf(target, 8, 8), BACKDROP);
    EXPECT_EQ(pixelOf(target, 24, 8), WHITE);
}

TEST_F(MapBuilderTest, LaterPlacementsDrawOverEarlierOnes) {
    writeMap(2, [](std::size_t i) { return static_cast<char>(i < 256 ? 0 : 1); });
    MapBuilder map;
    load(map);
    int target = backdropTarget(256, 240);
    ASSERT_TRUE(map.addPlacement(0, 0, PointF{}));
    // Screen 1 at x 128 is drawn after screen 0, so its green covers the right half.
    ASSERT_TRUE(map.addPlacement(0, 1, PointF{128, 0, 0}));
    ASSERT_TRUE(map.mappingOn());
    EXPECT_EQ(pixelOf(target, 100, 100), RED);
    EXPECT_EQ(pixelOf(target, 200, 100), GREEN);
}

TEST_F(MapBuilderTest, NothingIsDrawnWithoutBytesOrWithoutAPlacement) {
    writeMap(1, [](std::size_t) { return '\1'; });
    MapBuilder glyphs;
    ASSERT_TRUE(glyphs.loadTiles(L"tiles.png", &FOUR_TILES));
    ASSERT_TRUE(glyphs.addPlacement(0, 0, PointF{}));
    int target = backdropTarget(256, 240);
    // A placement alone is not enough: without map bytes nothing is drawn.
    EXPECT_FALSE(glyphs.mappingOn()) << "a glyph sheet has no bytes";
    EXPECT_TRUE(glyphs.data().empty());
    // drawTile takes x, y, the cell and the transparency flag, and it works without bytes.
    EXPECT_TRUE(glyphs.drawTile(32, 104, 2, false));
    EXPECT_EQ(pixelOf(target, 32, 104), BLUE);
    // Cell 4 is beyond the four-cell sheet.
    EXPECT_FALSE(glyphs.drawTile(32, 104, 4, false));

    MapBuilder map;
    load(map);
    EXPECT_FALSE(map.mappingOn()) << "no placement";
    EXPECT_EQ(map.data().size(), 256u);
    // The second map drew nothing, so (8, 8) still shows the backdrop.
    EXPECT_EQ(pixelOf(target, 8, 8), BACKDROP);
}

TEST_F(MapBuilderTest, ATileSheetThatFailsStaysAndReportsFailure) {
    MapBuilder map;
    CutSpec tooLarge{5, 5, 1, 16, 16};
    // Five cells 16 wide need 80 columns of a 64-wide image.
    EXPECT_FALSE(map.loadTiles(L"tiles.png", &tooLarge));
    // A failed cut still leaves the tile object in place.
    EXPECT_NE(map.tiles(), nullptr);
    EXPECT_FALSE(map.loadTiles(L"missing.png", &FOUR_TILES));
    EXPECT_TRUE(map.loadTiles(L"tiles.png", &FOUR_TILES));
    // Unlike a map file that cannot be opened, a missing image raises no message box.
    EXPECT_TRUE(kit::headless::messageBoxes().empty());
}

}  // namespace
}  // namespace rawtest
