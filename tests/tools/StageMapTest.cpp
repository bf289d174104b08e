// The committed stage map holds what the demo stage relies on: a start screen, links that name each
// other, a floor under the hero's start, ladders that can be stood on and stepped off, and a block of
// four open-linked screens for scrolling both ways at once.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "app/raw/bg/ScreenRecord.h"
#include "support/TestDirectory.h"

namespace {

using app::raw::bg::isOpenLink;
using app::raw::bg::ScreenRecord;

constexpr int UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3;
constexpr std::array<int, 4> OPPOSITE = {DOWN, UP, RIGHT, LEFT};

// Tile classes as this test sorts them: ids 32 to 95 are solid, 31 and below empty, 96 a ladder;
// ids 97 and up are neither empty nor solid here.
bool isSolid(int tile) {
    return tile >= 32 && tile <= 95;
}
bool isEmpty(int tile) {
    return tile <= 31;
}
constexpr int LADDER = 96;

class StageMap {
public:
    // Reads the whole file into memory; if it cannot be opened there are no records and the tests
    // fail on their counts. The address index keeps the last record for an address given twice.
    StageMap() {
        std::ifstream in(testsupport::sourceDir() / "assets" / "Mapdata" / "multiway_test.bin",
                         std::ios::binary);
        _bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        for (std::size_t r = 0; r < records(); ++r) {
            _byAddress[byte(r, ScreenRecord::address)] = r;
        }
    }

    // A trailing partial record is dropped by the integer division; the first test checks that
    // there is none.
    std::size_t records() const { return _bytes.size() / ScreenRecord::SIZE; }
    int byte(std::size_t record, std::size_t offset) const {
        // The cast through unsigned char makes bytes 128 to 255 read as positive values.
        return static_cast<unsigned char>(_bytes[record * ScreenRecord::SIZE + offset]);
    }
    int tile(std::size_t record, int row, int column) const {
        // Tiles are stored row by row, 16 per row: row 2, column 3 is the byte at tiles + 35.
        return byte(record, ScreenRecord::tiles + 16 * row + column);
    }
    int neighbour(std::size_t record, int side) const { return byte(record, ScreenRecord::upAddress + side); }
    bool open(std::size_t record, int side) const {
        // UP and DOWN share verticalLinks, LEFT and RIGHT share horizontalLinks; the even side of
        // each pair takes the high nibble, so verticalLinks 0x10 gives UP the code 1 and DOWN the
        // code 0.
        int links = byte(record, side < LEFT ? ScreenRecord::verticalLinks : ScreenRecord::horizontalLinks);
        return isOpenLink(side % 2 == 0 ? links >> 4 : links & 0xF);
    }
    // The record reached through an open link, or -1.
    long through(std::size_t record, int side) const {
        auto found = _byAddress.find(neighbour(record, side));
        // Both must hold: an open flag whose address names no record, or a record behind a closed
        // link, both give -1.
        return open(record, side) && found != _byAddress.end() ? static_cast<long>(found->second) : -1;
    }
    long recordOf(int address) const {
        auto found = _byAddress.find(address);
        return found == _byAddress.end() ? -1 : static_cast<long>(found->second);
    }
    // The tile at a row that may lie one screen above or below, through an open link; -1 where none.
    int tileAt(std::size_t record, int row, int column) const {
        // Only one screen up or down is reached: row -1 becomes row 14 of the screen above, row 15
        // becomes row 0 of the one below; columns are not wrapped.
        long r = static_cast<long>(record);
        if (row < 0) {
            r = through(record, UP), row += 15;
        } else if (row > 14) {
            r = through(record, DOWN), row -= 15;
        }
        return r < 0 ? -1 : tile(static_cast<std::size_t>(r), row, column);
    }
    std::size_t size() const { return _bytes.size(); }

private:
    std::vector<char> _bytes;
    std::map<int, std::size_t> _byAddress;
};

TEST(StageMapTest, RecordsAreWholeAndNumberedAndStartOnAddressOne) {
    StageMap map;
    ASSERT_GE(map.records(), 6u);
    EXPECT_EQ(map.size() % ScreenRecord::SIZE, 0u);
    EXPECT_GE(map.recordOf(1), 0) << "no screen with address 1";
    for (std::size_t r = 0; r < map.records(); ++r) {
        // Each record carries its own position as its record index, and every tile id must be
        // below 128.
        EXPECT_EQ(map.byte(r, ScreenRecord::recordIndex), static_cast<int>(r));
        // The 240 tiles are 15 rows of 16; i / 16 is the row and i % 16 the column.
        for (int i = 0; i < 240; ++i) {
            EXPECT_LT(map.tile(r, i / 16, i % 16), 128) << "record " << r << " tile " << i;
        }
    }
}

TEST(StageMapTest, LinksNameEachOtherAndBothKindsExistInEveryDirection) {
    StageMap map;
    std::array<int, 4> openLinks{};
    std::array<int, 4> closedLinks{};
    // Every side of every record counts as either open or closed; each direction needs at least
    // one of each across the whole map.
    for (std::size_t r = 0; r < map.records(); ++r) {
        for (int side = UP; side <= RIGHT; ++side) {
            (map.open(r, side) ? openLinks : closedLinks)[side]++;
            long other = map.recordOf(map.neighbour(r, side));
            // A closed link may name an address that no record has, but an open one may not.
            if (other < 0) {
                EXPECT_FALSE(map.open(r, side))
                    << "record " << r << " side " << side << " opens onto nothing";
                continue;
            }
            auto o = static_cast<std::size_t>(other);
            // The screen on the other side must name this one back through the opposite side, with
            // the same open state.
            EXPECT_EQ(map.neighbour(o, OPPOSITE[side]), map.byte(r, ScreenRecord::address));
            EXPECT_EQ(map.open(o, OPPOSITE[side]), map.open(r, side));
        }
    }
    for (int side = UP; side <= RIGHT; ++side) {
        EXPECT_GT(openLinks[side], 0) << "side " << side;
        EXPECT_GT(closedLinks[side], 0) << "side " << side;
    }
}

// The hero's body spans x 112..143 at the start, its bottom probes at x 121, 128 and 135.
TEST(StageMapTest, TheHeroFallsFromItsStartOntoFloor) {
    StageMap map;
    // The start screen is the one with address 1. The outer probes fall in columns 7 and 8; the
    // middle probe at x 128 also falls in column 8, so two columns cover all three.
    auto start = static_cast<std::size_t>(map.recordOf(1));
    for (int column : {121 / 16, 135 / 16}) {
        int row = 0;
        // Walks down from the top to the first solid tile; a result of 15 means this column has no
        // floor.
        while (row < 15 && !isSolid(map.tile(start, row, column))) {
            ++row;
        }
        EXPECT_LT(row, 15) << "no floor under column " << column;
        // The first solid tile must lie at row 3 or lower, so rows 0 to 2 are clear where the hero
        // starts.
        EXPECT_GT(row, 2) << "the start overlaps solid tiles in column " << column;
    }
}

TEST(StageMapTest, EveryLadderHasATopToStandOnAndABottomToStepOffOnto) {
    StageMap map;
    int ladders = 0;
    for (std::size_t r = 0; r < map.records(); ++r) {
        for (int column = 0; column < 16; ++column) {
            for (int row = 0; row < 15; ++row) {
                if (map.tile(r, row, column) != LADDER) {
                    continue;
                }
                // A ladder tile with no ladder above it is a top: the tile above must exist
                // (through an open UP link when the ladder starts on row 0) and be empty. Only
                // tops are counted, so the count is of ladders, not of tiles.
                if (map.tileAt(r, row - 1, column) != LADDER) {
                    ++ladders;
                    int above = map.tileAt(r, row - 1, column);
                    EXPECT_TRUE(above >= 0 && isEmpty(above)) << "record " << r << " column " << column;
                }
                // A bottom must rest on a solid tile, read from the screen below when the ladder
                // ends on row 14.
                if (map.tileAt(r, row + 1, column) != LADDER) {
                    int below = map.tileAt(r, row + 1, column);
                    EXPECT_TRUE(below >= 0 && isSolid(below)) << "record " << r << " column " << column;
                }
            }
        }
    }
    EXPECT_GE(ladders, 4);
}

TEST(StageMapTest, FourScreensLinkOpenInASquareForDiagonalScrolling) {
    StageMap map;
    bool found = false;
    // Looks for a record whose open right and down neighbours reach the same record through their
    // own down and right links, closing the square; the loop stops at the first one found.
    for (std::size_t r = 0; r < map.records() && !found; ++r) {
        long right = map.through(r, RIGHT);
        long below = map.through(r, DOWN);
        if (right < 0 || below < 0) {
            continue;
        }
        long diagonal = map.through(static_cast<std::size_t>(right), DOWN);
        found = diagonal >= 0 && map.through(static_cast<std::size_t>(below), RIGHT) == diagonal;
    }
    EXPECT_TRUE(found);
}

}  // namespace
