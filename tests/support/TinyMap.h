#pragma once
// Small maps for the camera's and the stage's tests: records described by their header, written into
// the working directory with a one-cell tile sheet and registered under "map".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/raw/ObjectDealer.h"
#include "app/raw/bg/MapPlacement.h"

namespace testsupport {

constexpr std::uint8_t NO_SCREEN = 0xFE;  // a neighbour address that no record of these maps carries
constexpr std::uint8_t OPEN = 0x1;        // a link code that opens its passage
constexpr std::uint8_t CLOSED = 0x2;

struct RecordSpec {
    std::uint8_t address;
    std::uint8_t up = NO_SCREEN;
    std::uint8_t down = NO_SCREEN;
    std::uint8_t left = NO_SCREEN;
    std::uint8_t right = NO_SCREEN;
    std::uint8_t verticalLinks = 0;    // up code in the high nibble, down code in the low
    std::uint8_t horizontalLinks = 0;  // left code in the high nibble, right code in the low
};

constexpr std::uint8_t links(std::uint8_t high, std::uint8_t low) {
    return static_cast<std::uint8_t>(high << 4 | low);
}

// The records in order, each with its own position as recordIndex; tiles all 0.
std::vector<char> mapBytes(const std::vector<RecordSpec>& records);

// A dealer with these bytes registered as the map "map"; written into the current working directory.
std::shared_ptr<app::raw::ObjectDealer> dealerWithMap(const std::vector<char>& bytes);

// The active placements of the dealer's map "map", in order.
std::vector<app::raw::bg::MapPlacement> activePlacements(const app::raw::ObjectDealer& dealer);

// The offset of the first tile of record `record` as a placement stores it (record -1 included).
std::uint32_t placementOffset(int record);

}  // namespace testsupport
