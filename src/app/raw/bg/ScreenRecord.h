#pragma once
// The layout of one 256-byte screen record of the map file. The map is a run of such records with no
// header; every reader works on the bytes in place with these offsets and guards its reads itself.
#include <cstddef>
#include <cstdint>

namespace app::raw::bg {

struct ScreenRecord {
    static constexpr std::size_t SIZE = 256;
    static constexpr std::size_t recordIndex = 2;
    static constexpr std::size_t address = 4;
    static constexpr std::size_t upAddress = 5;
    static constexpr std::size_t downAddress = 6;
    static constexpr std::size_t leftAddress = 7;
    static constexpr std::size_t rightAddress = 8;
    static constexpr std::size_t verticalLinks = 9;    // up in the high nibble, down in the low
    static constexpr std::size_t horizontalLinks = 10;  // left in the high nibble, right in the low
    static constexpr std::size_t tiles = 16;            // 15 rows of 16 tile ids
    static constexpr int COLUMNS = 16;
    static constexpr int ROWS = 15;
};

// Link codes 1, 7, 8 and 10 open a passage; every other code closes it.
constexpr std::uint32_t OPEN_LINK_MASK = 0x582;

constexpr bool isOpenLink(unsigned code) { return code <= 10 && ((OPEN_LINK_MASK >> code) & 1u) != 0; }

}  // namespace app::raw::bg
