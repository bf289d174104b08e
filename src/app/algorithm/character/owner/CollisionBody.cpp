#include "app/algorithm/character/owner/CollisionBody.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "app/algorithm/atomic/binary/AddressScraper.h"
#include "app/raw/bg/ScreenRecord.h"

namespace app::algorithm::character::owner {

using atomic::binary::AddressScraper;
using raw::PointF;
using raw::bg::ScreenRecord;

namespace {

const char* const MAP_TILES_RANGE_MESSAGE =
    "An attempt was made to access outside the range of _mapTiles. index:[";
const char* const NO_TILE_POINTS_MESSAGE = "Unable to retrieve background tile information.";

// A passage out of a record: where its neighbour's address stands and which nibble holds its link code.
struct Link {
    std::size_t addressField;
    std::size_t linksField;
    bool highNibble;
};

constexpr Link LEFT{ScreenRecord::leftAddress, ScreenRecord::horizontalLinks, true};
constexpr Link RIGHT{ScreenRecord::rightAddress, ScreenRecord::horizontalLinks, false};
constexpr Link UP{ScreenRecord::upAddress, ScreenRecord::verticalLinks, true};
constexpr Link DOWN{ScreenRecord::downAddress, ScreenRecord::verticalLinks, false};

// Offsets are compared with the length as unsigned numbers, so no content of the map reads outside it.
std::optional<std::uint8_t> byteAt(const std::vector<char>& bytes, std::size_t offset) {
    if (offset >= bytes.size()) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(bytes[offset]);
}

// The record behind an open passage; nothing when the record or its header lies outside the bytes,
// the passage is closed, or no record carries the neighbour's address.
std::optional<std::size_t> neighbour(const std::vector<char>& bytes, std::size_t record, const Link& link) {
    const std::size_t start = record * ScreenRecord::SIZE;
    const auto links = byteAt(bytes, start + link.linksField);
    const auto address = byteAt(bytes, start + link.addressField);
    if (!links || !address) {
        return std::nullopt;
    }
    const unsigned code = link.highNibble ? (*links >> 4) : (*links & 0x0F);
    if (!raw::bg::isOpenLink(code)) {
        return std::nullopt;
    }
    const int index = AddressScraper::indexOf(*address);
    if (index < 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(index);
}

}  // namespace

CollisionBody::CollisionBody(PointF position) : _position(position) {}

std::optional<PointF> CollisionBody::takeProbePoint(ProbeKey key) {
    const auto found = _probePoints.find(key);
    if (found == _probePoints.end()) {
        return std::nullopt;
    }
    const PointF point = found->second;
    _probePoints.erase(found);
    return point;
}

std::int32_t CollisionBody::attributeOf(std::uint8_t tile) const {
    for (const TileAttr& entry : _tileAttributes) {
        if (entry.upperTile >= tile) {
            return entry.attribute;
        }
    }
    return -1;
}

// A place that is still off the record's 16 by 15 grid after its steps, because a passage is closed,
// has no tile: reading on would land in another row or record.
std::optional<std::uint8_t> CollisionBody::readTile(std::uint16_t record, double x, double y) {
    const AddressScraper scraper(_mapTiles);  // neighbours are looked up in this map
    const double columnAt = std::floor(x / _tileSize);
    const double rowAt = std::floor(y / _tileSize);
    // One step brings back only a place within one screen of the grid; this also turns away NaN.
    if (!(columnAt >= -ScreenRecord::COLUMNS && columnAt < 2 * ScreenRecord::COLUMNS &&
          rowAt >= -ScreenRecord::ROWS && rowAt < 2 * ScreenRecord::ROWS)) {
        return std::nullopt;
    }
    int column = static_cast<int>(columnAt);
    int row = static_cast<int>(rowAt);
    std::size_t current = record;

    if (column < 0 || column >= ScreenRecord::COLUMNS) {
        const auto next = neighbour(_mapTiles, current, column < 0 ? LEFT : RIGHT);
        if (!next) {
            return std::nullopt;
        }
        current = *next;
        column += column < 0 ? ScreenRecord::COLUMNS : -ScreenRecord::COLUMNS;
    }
    if (row < 0 || row >= ScreenRecord::ROWS) {
        const auto next = neighbour(_mapTiles, current, row < 0 ? UP : DOWN);
        if (!next) {
            return std::nullopt;
        }
        current = *next;
        row += row < 0 ? ScreenRecord::ROWS : -ScreenRecord::ROWS;
    }
    const std::size_t offset = current * ScreenRecord::SIZE + ScreenRecord::tiles +
                               static_cast<std::size_t>(row * ScreenRecord::COLUMNS + column);
    return byteAt(_mapTiles, offset);
}

// The error names the number of the point whose tile could not be read.
std::array<std::uint8_t, CollisionBody::TILES_PER_READ> CollisionBody::readTiles(std::uint16_t screenAddress,
                                                                                 PointF screenOrigin,
                                                                                 int kind) {
    std::array<std::uint8_t, TILES_PER_READ> tiles{};
    bool anyPoint = false;
    for (std::uint8_t index = 0; index < TILES_PER_READ; ++index) {
        const auto point = takeProbePoint({kind, index});
        if (!point) {
            continue;
        }
        anyPoint = true;
        const auto tile = readScreenTile(screenAddress, point->x - screenOrigin.x, point->y - screenOrigin.y);
        if (!tile) {
            throw std::out_of_range(MAP_TILES_RANGE_MESSAGE + std::to_string(index) + "]");
        }
        tiles[index] = *tile;
    }
    if (!anyPoint) {
        throw std::runtime_error(NO_TILE_POINTS_MESSAGE);
    }
    return tiles;
}

double CollisionBody::measureAllowedMove(std::uint16_t screenAddress, PointF screenOrigin, int kind,
                                         double distance, double epsilon) {
    const std::vector<double> values = collectPushOuts(screenAddress, screenOrigin, kind, distance, epsilon);
    if (values.empty()) {
        return 0.0;
    }
    double best = std::numeric_limits<double>::max();
    for (const double value : values) {
        if (std::fabs(best) > std::fabs(value)) {
            best = value;
        }
    }
    return best;
}

bool CollisionBody::detectObstacle(std::uint16_t screenAddress, PointF screenOrigin, int kind,
                                   double distance) {
    for (const double value :
         collectPushOuts(screenAddress, screenOrigin, kind, distance, STANDARD_EPSILON)) {
        if (std::fabs(value) < std::fabs(distance)) {
            return true;
        }
    }
    return false;
}

std::vector<double> CollisionBody::collectPushOuts(std::uint16_t screenAddress, PointF screenOrigin, int kind,
                                                   double distance, double epsilon) {
    std::vector<double> values;
    for (int index = 0; index < MAX_PROBE_POINTS; ++index) {
        const auto point = takeProbePoint({kind, static_cast<std::uint8_t>(index)});
        if (!point) {
            break;
        }
        PointF screenPoint{point->x - screenOrigin.x, point->y - screenOrigin.y, point->z};
        values.push_back(pushOut(screenAddress, kind, screenPoint, TILE_ATTR_SOLID, distance));
        if (kind != PROBE_BOTTOM) {
            continue;
        }
        // A ladder is a floor only for a point that comes down onto it from the empty tile above.
        const auto above = readScreenTile(screenAddress, screenPoint.x, screenPoint.y - distance - epsilon);
        if (above && attributeOf(*above) == TILE_ATTR_EMPTY) {
            values.push_back(pushOut(screenAddress, PROBE_BOTTOM, screenPoint, TILE_ATTR_LADDER, distance));
        }
    }
    return values;
}

// The walk ends for every input. It always steps back toward the start, against the distance's sign,
// so a step below one pixel brings the remaining distance to exactly 0 at once, and one-pixel steps
// leave the few screens around the record, where nothing can be read, within a few hundred steps. That
// is the kind's own direction for every move but one: the ground step's floor test lifts the bottom row
// onto the whole pixel, and a bottom point that starts inside the floor there walks back down to its
// start and allows nothing, so the hero stays grounded. A non-finite distance allows no move; a kind
// without an axis cannot walk back, so its point allows nothing while it stands inside.
double CollisionBody::pushOut(std::uint16_t screenAddress, int kind, PointF& point, int attribute,
                              double distance) {
    if (!std::isfinite(distance)) {
        return 0.0;
    }
    const double magnitude = std::fabs(distance);
    const double step = (magnitude < 1.0 ? magnitude : 1.0) * (distance > 0.0 ? -1.0 : 1.0);
    double remaining = distance;
    double last = distance;
    PointF inside = point;
    bool stepped = false;
    while (true) {
        const auto tile = readScreenTile(screenAddress, point.x, point.y);
        if (!tile || attributeOf(*tile) != attribute) {
            break;
        }
        if (remaining == 0.0) {
            return 0.0;
        }
        inside = point;
        last = remaining;
        stepped = true;
        switch (kind) {
            case PROBE_LEFT:
            case PROBE_RIGHT:
                point.x += step;
                break;
            case PROBE_BOTTOM:
            case PROBE_TOP:
                point.y += step;
                break;
            default:
                return 0.0;
        }
        remaining += step;
    }
    if (!stepped) {
        return distance;
    }
    // Snap to the pixel grid: right and bottom rest on the obstacle's first pixel, left and top stay on
    // the last pixel that was inside.
    switch (kind) {
        case PROBE_LEFT:
            return last + (std::ceil(inside.x) - inside.x);
        case PROBE_RIGHT:
            return last - (inside.x - std::floor(inside.x));
        case PROBE_BOTTOM:
            return last - (inside.y - std::floor(inside.y));
        default:
            return last + (std::ceil(inside.y) - inside.y);
    }
}

std::optional<std::uint8_t> CollisionBody::readScreenTile(std::uint16_t screenAddress, double x, double y) {
    const AddressScraper scraper(_mapTiles);
    const int record = AddressScraper::indexOf(screenAddress);
    if (record < 0) {
        return std::nullopt;
    }
    return readTile(static_cast<std::uint16_t>(record), x, y);
}

}  // namespace app::algorithm::character::owner
