/*
 * Checks AddressScraper, which indexes map bytes as 256-byte records. It reads each record's
 * address byte at offset 4 and its index byte at offset 2 into the static _addressIndex.
 * Constructing a scraper rebuilds that shared index and the static copy _mapBytes only when the
 * bytes differ from the copy. indexOf answers from the index and gives -1 for an unknown address.
 * Because the state is static, each result depends on the construction that ran last.
 */
#include "app/algorithm/atomic/binary/AddressScraper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace app::algorithm::atomic::binary {
namespace {

// Whole records with the given address and recordIndex bytes; every other byte 0.
std::vector<char> records(const std::vector<std::pair<std::uint8_t, std::uint8_t>>& addressAndIndex) {
    // Zero-filled, so every other byte of each record, tile bytes included, stays 0.
    std::vector<char> bytes(addressAndIndex.size() * 256);
    for (std::size_t i = 0; i < addressAndIndex.size(); ++i) {
        bytes[i * 256 + 4] = static_cast<char>(addressAndIndex[i].first);
        bytes[i * 256 + 2] = static_cast<char>(addressAndIndex[i].second);
    }
    return bytes;
}

TEST(AddressScraperTest, LaterRecordsWinAndTheStoredIndexByteIsAnswered) {
    // Address 1 appears in records 0 and 2, and the later record's index 2 wins. 0xC8 is read
    // unsigned, giving 200.
    AddressScraper scraper(records({{1, 0}, {2, 1}, {1, 2}, {0xFF, 0xC8}}));
    const struct {
        std::size_t address;
        int index;
    } cases[] = {{1, 2}, {2, 1}, {3, -1}, {0xFF, 200}, {0, -1}, {static_cast<std::size_t>(-1), -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.index, AddressScraper::indexOf(c.address)) << "address " << c.address;
    }
}

TEST(AddressScraperTest, RebuildsOnlyWhenTheBytesDiffer) {
    std::vector<char> map = records({{1, 0}, {2, 1}});
    // Only the static state changes; the temporary is destroyed at once.
    AddressScraper{map};
    AddressScraper::_addressIndex[77] = 7;  // survives only while nothing is rebuilt

    AddressScraper{map};
    EXPECT_EQ(7, AddressScraper::indexOf(77)) << "same bytes: nothing rebuilt";

    // Offset 300 is byte 44 of record 1, neither its address nor its index byte, yet the changed
    // byte still rebuilds the index and drops the injected 77.
    map[300] = 5;  // one tile byte of record 1
    AddressScraper{map};
    EXPECT_EQ(-1, AddressScraper::indexOf(77)) << "a changed byte rebuilds";
    EXPECT_EQ(map, AddressScraper::_mapBytes);
    EXPECT_EQ(1, AddressScraper::indexOf(2));

    AddressScraper{std::vector<char>{}};
    EXPECT_TRUE(AddressScraper::_mapBytes.empty());
    EXPECT_EQ(-1, AddressScraper::indexOf(1)) << "empty bytes give an empty index";
}

TEST(AddressScraperTest, AnEmptyCopyIsRebuiltEvenFromEmptyBytes) {
    AddressScraper::_addressIndex[9] = 9;
    // When this runs after the test above, _mapBytes is already empty, yet constructing from empty
    // bytes still clears the injected entry.
    AddressScraper{std::vector<char>{}};
    EXPECT_EQ(-1, AddressScraper::indexOf(9));
}

TEST(AddressScraperTest, ATrailingPartCountsOnlyWhenItReachesTheAddressByte) {
    const struct {
        std::size_t trailing;
        int index;
    } cases[] = {{0, -1}, {1, -1}, {3, -1}, {4, -1}, {5, 9}, {200, 9}};
    for (const auto& c : cases) {
        std::vector<char> map = records({{1, 0}});
        // A partial record of trailing bytes follows one full record. Its index byte at 256 + 2 is
        // set only when it exists, and its address byte at 256 + 4 only when trailing is 5 or
        // more.
        map.resize(256 + c.trailing, 0);
        if (c.trailing > 2) {
            map[256 + 2] = 9;
        }
        if (c.trailing > 4) {
            map[256 + 4] = 2;
        }
        AddressScraper{map};
        EXPECT_EQ(c.index, AddressScraper::indexOf(2)) << c.trailing << " trailing bytes";
        // Four trailing bytes stop one short of the address byte, so only five or more add address
        // 2 to the index.
        EXPECT_EQ(c.trailing > 4 ? 2u : 1u, AddressScraper::_addressIndex.size())
            << c.trailing << " trailing bytes";
        EXPECT_EQ(0, AddressScraper::indexOf(1));
    }
}

}  // namespace
}  // namespace app::algorithm::atomic::binary
