#pragma once
// A small map built in a test: whole screen records, record i carrying address i + 1 and its own
// position as recordIndex, every link closed and every tile 0 until the test says otherwise.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/algorithm/character/owner/TileAttr.h"
#include "app/raw/bg/ScreenRecord.h"

namespace testsupport {

class MapFixture {
public:
    enum Side { UP, DOWN, LEFT, RIGHT };

    explicit MapFixture(std::size_t records) : bytes(records * Record::SIZE) {
        for (std::size_t record = 0; record < records; ++record) {
            header(record, Record::recordIndex, static_cast<std::uint8_t>(record));
            header(record, Record::address, addressOf(record));
        }
    }

    static std::uint8_t addressOf(std::size_t record) { return static_cast<std::uint8_t>(record + 1); }

    void header(std::size_t record, std::size_t field, std::uint8_t value) {
        bytes.at(record * Record::SIZE + field) = static_cast<char>(value);
    }

    // Names the neighbour on one side by address and writes the side's link code into its nibble.
    void link(std::size_t record, Side side, std::uint8_t neighbourAddress, unsigned code) {
        static const std::size_t addressFields[] = {Record::upAddress, Record::downAddress,
                                                    Record::leftAddress, Record::rightAddress};
        const bool high = side == UP || side == LEFT;
        const std::size_t links =
            side == UP || side == DOWN ? Record::verticalLinks : Record::horizontalLinks;
        header(record, addressFields[side], neighbourAddress);
        auto& byte = bytes.at(record * Record::SIZE + links);
        const auto old = static_cast<std::uint8_t>(byte);
        byte = static_cast<char>(high ? (old & 0x0F) | (code << 4) : (old & 0xF0) | (code & 0x0F));
    }

    void tile(std::size_t record, int column, int row, std::uint8_t id) {
        bytes.at(record * Record::SIZE + Record::tiles + row * Record::COLUMNS + column) =
            static_cast<char>(id);
    }

    void column(std::size_t record, int column, std::uint8_t id) {
        for (int row = 0; row < Record::ROWS; ++row) {
            tile(record, column, row, id);
        }
    }

    void row(std::size_t record, int row, std::uint8_t id) {
        for (int column = 0; column < Record::COLUMNS; ++column) {
            tile(record, column, row, id);
        }
    }

    std::vector<char> bytes;

private:
    using Record = app::raw::bg::ScreenRecord;
};

// The demo stage's attribute table, and one tile id of each attribute that the collision tests.
inline std::vector<app::algorithm::character::owner::TileAttr> stageTileTable() {
    return {{31, 0}, {95, 1}, {96, 4}, {111, 3}, {127, 2}};
}
constexpr std::uint8_t EMPTY_TILE = 0;
constexpr std::uint8_t SOLID_TILE = 40;
constexpr std::uint8_t LADDER_TILE = 96;

}  // namespace testsupport
