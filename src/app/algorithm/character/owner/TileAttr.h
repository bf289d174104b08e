#pragma once
// One entry of the ordered tile attribute table: a tile id takes the attribute of the first entry whose
// upperTile is not below it, -1 when there is none.
#include <cstdint>

namespace app::algorithm::character::owner {

constexpr std::int32_t TILE_ATTR_EMPTY = 0;   // passable; the tile above a ladder that can be stood on
constexpr std::int32_t TILE_ATTR_SOLID = 1;   // stops every move
constexpr std::int32_t TILE_ATTR_LADDER = 4;  // climbable; a floor only when entered from above

struct TileAttr {
    std::uint16_t upperTile = 0;
    std::int32_t attribute = 0;
};

}  // namespace app::algorithm::character::owner
