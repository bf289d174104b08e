/*
 * Holds the hero's shared state and collision body, and turns wanted moves into allowed ones.
 * resolveCollision first places probe points for the sign of the wanted x and has the body measure
 * how far x may go. It then places the vertical probes at the clipped x and measures y, writing
 * each result back into the connector's displacements. The point setters build three points per
 * column or row from the body's position. tilesHaveAttribute maps tile ids through the attribute
 * table. Position accessors return fresh copies, and tile reads are bounds-checked.
 */
#include "app/algorithm/character/owner/PlayerSpectacle.h"

#include <stdexcept>

#include "app/algorithm/character/owner/BehaviorId.h"
#include "app/algorithm/character/owner/ProbeKind.h"
#include "app/algorithm/character/owner/raiseFlag.h"
#include "app/components/FrameworkConnector.h"

namespace app::algorithm::character::owner {

using components::FrameworkConnector;
using raw::PointF;

namespace {

const char* const BEHIND_RANGE_MESSAGE =
    "An attempt was made to access outside the range of _spectacleScalar.behindBG. index:[";
const char* const BOTTOM_RANGE_MESSAGE =
    "An attempt was made to access outside the range of _spectacleScalar.bottomBG. index:[";

// Each tile array has three slots. An index of 3 or more throws std::out_of_range, with the index
// appended in brackets to the given message.
std::uint8_t tileAt(const std::array<std::uint8_t, 3>& tiles, std::size_t index, const char* message) {
    if (index >= tiles.size()) {
        throw std::out_of_range(message + std::to_string(index) + "]");
    }
    return tiles[index];
}

}  // namespace

// The collision body starts at the given position. The name and behaviorId go into the scalar that
// the behaviours share.
PlayerSpectacle::PlayerSpectacle(std::wstring name, PointF position, int behaviorId)
    : _collisionBody(position) {
    _spectacleScalar.name = std::move(name);
    _spectacleScalar.behaviorId = behaviorId;
}

std::wstring PlayerSpectacle::getName() {
    return _spectacleScalar.name;
}

std::uint64_t PlayerSpectacle::getSpriteFrame() {
    return _spectacleScalar.spriteFrame;
}

// Both vectors are moved in, replacing any map bytes and attribute table set earlier.
void PlayerSpectacle::setMapData(std::vector<char> mapBytes, std::vector<TileAttr> table) {
    _collisionBody._mapTiles = std::move(mapBytes);
    _collisionBody._tileAttributes = std::move(table);
}

// Each call returns a new heap copy, so later moves do not change a copy already handed out.
std::unique_ptr<PointF> PlayerSpectacle::getPosition() {
    return std::make_unique<PointF>(_collisionBody._position);
}

std::unique_ptr<PointF> PlayerSpectacle::getCenter() {
    const PointF& position = _collisionBody._position;
    // The centre lies 16 px right of and below the position; z is set to 0 rather than copied from
    // the position.
    return std::make_unique<PointF>(PointF{position.x + 16.0, position.y + 16.0, 0.0});
}

std::uint8_t PlayerSpectacle::getBehindBG(std::size_t index) {
    return tileAt(_spectacleScalar.behindBG, index, BEHIND_RANGE_MESSAGE);
}

std::uint8_t PlayerSpectacle::getBottomBG(std::size_t index) {
    return tileAt(_spectacleScalar.bottomBG, index, BOTTOM_RANGE_MESSAGE);
}

std::int8_t PlayerSpectacle::getFacing() {
    return _spectacleScalar.facing;
}

double PlayerSpectacle::getHorizontalSpeed() {
    return _spectacleScalar.horizontalSpeed;
}

double PlayerSpectacle::getVerticalSpeed() {
    return _spectacleScalar.verticalSpeed;
}

// Horizontal first, so that the row tested for the vertical move stands where the body ends up.
void PlayerSpectacle::resolveCollision(std::wstring name, FrameworkConnector& connector) {
    const PointF wanted = connector.getDisplacement(name);
    if (wanted.x > 0) {
        setHorizontalPoints(PROBE_RIGHT, {wanted.x, 0.0, 0.0}, 1);
    } else if (wanted.x < 0) {
        setHorizontalPoints(PROBE_LEFT, {wanted.x, 0.0, 0.0}, -1);
    } else {
        // A zero x still places the centre column. resolveHorizontal then measures with
        // PROBE_NONE, so those points are not used for x.
        setHorizontalPoints(PROBE_CENTER, {wanted.x, 0.0, 0.0}, 0);
    }
    resolveHorizontal(name, connector);

    // Re-read after clipping. For example, wanting x +3 against a wall that allows only 1 places
    // the vertical row 1 px across, not 3.
    const double clippedX = connector.getDisplacement(name).x;
    if (wanted.y > 0) {
        setVerticalPoints(PROBE_BOTTOM, {clippedX, wanted.y, 0.0}, 1);
    } else if (wanted.y < 0) {
        setVerticalPoints(PROBE_TOP, {clippedX, wanted.y, 0.0}, -1);
    } else {
        setVerticalPoints(PROBE_CENTER, {clippedX, wanted.y, 0.0}, 0);
    }
    // On a ladder, the raised flag makes resolveVertical measure with an epsilon of 0 instead of
    // the standard one.
    if (_spectacleScalar.behaviorId == BEHAVIOR_LADDER) {
        raiseFlag(connector, LADDER_TOP_FLAG);
    }
    resolveVertical(name, connector);
    // Clearing the points keeps the next resolution from seeing this frame's probes.
    _collisionBody._probePoints.clear();
}

// A zero move measures no points, so it stays 0 without reading a tile.
void PlayerSpectacle::resolveHorizontal(std::wstring name, FrameworkConnector& connector) {
    const double distance = connector.getDisplacement(name).x;
    const ProbeKind kind = distance > 0 ? PROBE_RIGHT : distance < 0 ? PROBE_LEFT : PROBE_NONE;
    const double allowed = _collisionBody.measureAllowedMove(connector.screenAddress, connector.screenOrigin,
                                                             kind, distance, CollisionBody::STANDARD_EPSILON);
    // The clipped distance overwrites only x; the y the behaviour asked for is left for
    // resolveVertical.
    connector.displacements[name].x = allowed;
}

// The flag is taken whether or not it is there, so it never outlives the resolution that raised it.
void PlayerSpectacle::resolveVertical(std::wstring name, FrameworkConnector& connector) {
    const double distance = connector.getDisplacement(name).y;
    const ProbeKind kind = distance > 0 ? PROBE_BOTTOM : distance < 0 ? PROBE_TOP : PROBE_NONE;
    const double epsilon = connector.takeFlag(LADDER_TOP_FLAG) ? 0.0 : CollisionBody::STANDARD_EPSILON;
    const double allowed = _collisionBody.measureAllowedMove(connector.screenAddress, connector.screenOrigin,
                                                             kind, distance, epsilon);
    connector.displacements[name].y = allowed;
}

CollisionBody& PlayerSpectacle::getCollisionBody() {
    return _collisionBody;
}

// A zero x leaves the facing unchanged, so a frame with no direction held keeps the last facing.
void PlayerSpectacle::faceToward(const PointF& direction) {
    if (direction.x > 0) {
        _spectacleScalar.facing = 1;
    } else if (direction.x < 0) {
        _spectacleScalar.facing = -1;
    }
}

std::int32_t PlayerSpectacle::turnAround() {
    // Any facing other than 1, including 0, becomes 1.
    _spectacleScalar.facing = _spectacleScalar.facing == 1 ? -1 : 1;
    return _spectacleScalar.facing;
}

bool PlayerSpectacle::setHorizontalPoints(unsigned kind, const PointF& offset, std::int8_t direction) {
    // Every kind whose value is at most PROBE_CENTER's is accepted; larger values place nothing.
    if (kind > static_cast<unsigned>(PROBE_CENTER)) {
        return false;
    }
    const auto probeKind = static_cast<ProbeKind>(kind);
    const PointF& position = _collisionBody._position;
    // direction shifts the column COLUMN_REACH to one side of the body's centre column: 1 to the
    // right, -1 to the left, 0 stays centred.
    const double x = position.x + COLUMN_CENTER + COLUMN_REACH * direction + offset.x;
    const double top = position.y + offset.y;
    // A hovering hero's lowest side point sits at HOVERING_FRONT_FOOT instead of the usual third
    // column height.
    const bool frontInAir = (probeKind == PROBE_LEFT || probeKind == PROBE_RIGHT) &&
                            _spectacleScalar.behaviorId == BEHAVIOR_HOVERING;
    placeProbePoint(probeKind, 0, x, top + COLUMN_HEIGHTS[0]);
    placeProbePoint(probeKind, 1, x, top + COLUMN_HEIGHTS[1]);
    placeProbePoint(probeKind, 2, x, top + (frontInAir ? HOVERING_FRONT_FOOT : COLUMN_HEIGHTS[2]));
    return true;
}

bool PlayerSpectacle::setVerticalPoints(unsigned kind, const PointF& offset, std::int8_t direction) {
    if (kind != static_cast<unsigned>(PROBE_BOTTOM) && kind != static_cast<unsigned>(PROBE_TOP) &&
        kind != static_cast<unsigned>(PROBE_CENTER)) {
        return false;
    }
    const auto probeKind = static_cast<ProbeKind>(kind);
    const PointF& position = _collisionBody._position;
    // The row is ROW_REACH below the row centre for direction 1 and above it for -1. offset.x
    // shifts it sideways to follow the clipped horizontal move.
    const double y = position.y + offset.y + ROW_CENTER + ROW_REACH * direction;
    const double left = position.x + offset.x;
    // One point per tile read, spread across at the ROW_ACROSS offsets.
    for (std::uint8_t index = 0; index < CollisionBody::TILES_PER_READ; ++index) {
        placeProbePoint(probeKind, index, left + ROW_ACROSS[index], y);
    }
    return true;
}

bool PlayerSpectacle::tilesHaveAttribute(int mode, int attribute, std::uint8_t first, std::uint8_t second,
                                         std::uint8_t third) {
    // Each tile id is looked up through the attribute table before it is compared.
    const std::uint8_t tiles[] = {first, second, third};
    if (mode == 0) {
        for (const std::uint8_t tile : tiles) {
            if (_collisionBody.attributeOf(tile) != attribute) {
                return false;
            }
        }
        return true;
    }
    // Mode 1 returns at the first match; with no match, or any other mode, the result is false.
    if (mode == 1) {
        for (const std::uint8_t tile : tiles) {
            if (_collisionBody.attributeOf(tile) == attribute) {
                return true;
            }
        }
    }
    return false;
}

// A new point replaces the one stored under the same key.
void PlayerSpectacle::placeProbePoint(ProbeKind kind, std::uint8_t index, double x, double y) {
    // The key is the kind plus the index, so placing the same column twice overwrites it rather
    // than adding points. z is copied from the body.
    _collisionBody._probePoints[ProbeKey{kind, index}] = PointF{x, y, _collisionBody._position.z};
}

}  // namespace app::algorithm::character::owner
