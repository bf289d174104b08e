#pragma once
// A model's collision state: its body's position, its copy of the map, the probe points placed for the
// current test and the tile attribute table; and the tile reads and move measurements over them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "app/algorithm/character/owner/ProbeKey.h"
#include "app/algorithm/character/owner/TileAttr.h"
#include "app/raw/PointF.h"

namespace app::algorithm::character::owner {

class CollisionBody {
public:
    // The usual lift of the ladder-top test: the tile just above a point standing on a tile's edge.
    static constexpr double STANDARD_EPSILON = 1.0 / 256;
    // A measurement takes the points 0 to 99 of its kind, stopping at the first missing one.
    static constexpr int MAX_PROBE_POINTS = 100;
    static constexpr int TILES_PER_READ = 3;

    explicit CollisionBody(raw::PointF position);

    // Removes the point stored under the key and hands it over; nothing when there is none.
    std::optional<raw::PointF> takeProbePoint(ProbeKey key);
    // The attribute of the first table entry whose upperTile is not below the tile, -1 when none is.
    std::int32_t attributeOf(std::uint8_t tile) const;

    // The tile under (x, y) in screen coordinates of the record's screen, stepping once sideways and
    // then once up or down through open links; nothing when the place has no tile in the map bytes.
    std::optional<std::uint8_t> readTile(std::uint16_t record, double x, double y);
    // Takes the points 0, 1, 2 of the kind and reads the tile under each (0 for a missing point).
    // Throws std::out_of_range for an unreadable tile, std::runtime_error when no point was there.
    std::array<std::uint8_t, TILES_PER_READ> readTiles(std::uint16_t screenAddress, raw::PointF screenOrigin,
                                                       int kind);

    // The move of smallest magnitude that the points of the kind allow; 0 when there are none.
    double measureAllowedMove(std::uint16_t screenAddress, raw::PointF screenOrigin, int kind,
                              double distance, double epsilon);
    // True when a point of the kind allows less than the whole distance.
    bool detectObstacle(std::uint16_t screenAddress, raw::PointF screenOrigin, int kind, double distance);
    std::vector<double> collectPushOuts(std::uint16_t screenAddress, raw::PointF screenOrigin, int kind,
                                        double distance, double epsilon);
    // Walks the point back from where the move took it while its tile has the attribute; returns the
    // move that the point allows, snapped to the pixel grid.
    double pushOut(std::uint16_t screenAddress, int kind, raw::PointF& point, int attribute, double distance);

    raw::PointF _position;  // top-left corner of the 32 by 32 body, view coordinates
    std::vector<char> _mapTiles;
    std::unordered_map<ProbeKey, raw::PointF> _probePoints;
    std::vector<TileAttr> _tileAttributes;
    std::int32_t _tileSize = 16;

private:
    std::optional<std::uint8_t> readScreenTile(std::uint16_t screenAddress, double x, double y);
};

}  // namespace app::algorithm::character::owner
