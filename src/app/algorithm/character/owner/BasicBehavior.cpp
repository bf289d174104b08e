#include "app/algorithm/character/owner/BasicBehavior.h"

#include <cmath>
#include <limits>
#include <string>

#include "app/algorithm/character/owner/BehaviorId.h"
#include "app/algorithm/character/owner/CollectTaggedTiles.h"
#include "app/algorithm/character/owner/CollisionBody.h"
#include "app/algorithm/character/owner/IChangeAttribute.h"
#include "app/algorithm/character/owner/ProbeKind.h"
#include "app/algorithm/character/owner/TileAttr.h"
#include "app/components/FrameworkConnector.h"
#include "app/input/LogicalButton.h"

namespace app::algorithm::character::owner {

namespace {

// Truncation toward zero; a value beyond the 32-bit range (or not a number) is held at the range's edge
// (or 0) instead of being undefined.
std::int32_t truncateToInt32(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

BasicBehavior::BasicBehavior(SpectacleScalar* scalar) : _scalar(scalar) {}

void BasicBehavior::commitSpeed(IChangeAttribute& attr, components::FrameworkConnector& fc) {
    const std::wstring name = _scalar->name;
    raw::PointF& displacement = fc.displacements[name];
    displacement.x = _scalar->horizontalSpeed;
    displacement.y = _scalar->verticalSpeed;
    attr.resolveCollision(name, fc);
}

std::uint64_t BasicBehavior::climbStep(IChangeAttribute& attr, std::int8_t direction) {
    if (direction == 0) {
        // Hanging still restarts the climbing animation.
        _scalar->verticalSpeed = 0.0;
        _scalar->frameCount = 0;
        _scalar->animationPhase = 0;
        return _climbImage;
    }
    _scalar->verticalSpeed = _climbSpeed * direction;
    if (_scalar->frameCount >= _climbFramesPerImage) {
        // The other climbing image; -1 so that the model's end-of-frame count makes it 0.
        _scalar->animationPhase =
            _scalar->animationPhase < 1 ? static_cast<std::int16_t>(_scalar->animationPhase + 1) : 0;
        _scalar->frameCount = -1;
    }
    const CollisionBody& body = attr.getCollisionBody();
    if (direction < 0 && body.attributeOf(_scalar->behindBG[0]) == TILE_ATTR_EMPTY) {
        // The head is above the ladder already: the reaching image, and no animation while it shows.
        _scalar->frameCount = 0;
        _scalar->animationPhase = 0;
        return _climbHeadAboveImage;
    }
    return _scalar->animationPhase == 0 ? _climbImage : _climbAltImage;
}

std::int32_t BasicBehavior::checkLadder(IChangeAttribute& attr, std::int64_t up, std::int64_t down,
                                        std::int32_t xs, std::vector<std::uint64_t> ladderIds) {
    const CollisionBody& body = attr.getCollisionBody();
    const std::uint8_t head = _scalar->behindBG[0];
    const std::uint8_t chest = _scalar->behindBG[1];
    const std::uint8_t foot = _scalar->behindBG[2];
    const std::int32_t floorAttribute = body.attributeOf(_scalar->bottomBG[1]);

    if (body.attributeOf(foot) == TILE_ATTR_EMPTY && floorAttribute == TILE_ATTR_LADDER && down != 0) {
        // Standing on a ladder's top and pressing down: climb into it from above.
        _scalar->behaviorId = BEHAVIOR_LADDER;
        _scalar->verticalSpeed = _grabFromAboveSpeed;
        _scalar->horizontalSpeed = alignToColumn(xs);
        return BEHAVIOR_LADDER;
    }
    if (floorAttribute != TILE_ATTR_LADDER && down != 0) {
        return _scalar->behaviorId;  // down never grabs over a floor that is no ladder
    }
    if (body.attributeOf(chest) == TILE_ATTR_EMPTY && body.attributeOf(foot) == TILE_ATTR_LADDER && up != 0) {
        return _scalar->behaviorId;  // the chest is above the ladder's top: nothing left to climb up
    }
    if (up != 0 || down != 0) {
        for (const std::uint64_t ladder : ladderIds) {
            if (head == ladder || chest == ladder || foot == ladder) {
                // In front of a ladder and pressing up or down: hang on it.
                _scalar->behaviorId = BEHAVIOR_LADDER;
                _scalar->horizontalSpeed = alignToColumn(xs);
                break;
            }
        }
    }
    return _scalar->behaviorId;
}

double BasicBehavior::alignToColumn(std::int32_t xs) {
    // Wide enough that no xs overflows; the division truncates toward zero, so a negative sum goes up
    // to the multiple of 16 nearer zero.
    const std::int64_t centre = static_cast<std::int64_t>(xs) + 16;
    const std::int64_t column = centre / 16 * 16;
    return static_cast<double>(column - xs - 8);
}

bool BasicBehavior::grabLadder(IChangeAttribute& attr, components::FrameworkConnector& fc) {
    const std::vector<std::uint64_t> ladderIds =
        fc.namedTileIds ? collectTaggedTiles(*fc.namedTileIds, _ladderTag) : std::vector<std::uint64_t>{};
    const std::int64_t up = fc.heldFrames[input::BUTTON_UP];
    const std::int64_t down = fc.heldFrames[input::BUTTON_DOWN];
    if (checkLadder(attr, up, down, screenX(attr, fc), ladderIds) != BEHAVIOR_LADDER) {
        return false;
    }
    // The speeds as they stand: the column alignment, and 15 down after a grab from above.
    commitSpeed(attr, fc);
    _scalar->spriteFrame = climbStep(attr, climbDirection(up, down));
    return true;
}

std::uint64_t BasicBehavior::spriteBase(IChangeAttribute& attr) {
    return attr.getFacing() == 1 ? _spriteBaseRight : _spriteBaseLeft;
}

std::int8_t BasicBehavior::horizontalDirection(const components::FrameworkConnector& fc) {
    if (fc.heldFrames[input::BUTTON_LEFT] > 0) {
        return -1;
    }
    return fc.heldFrames[input::BUTTON_RIGHT] > 0 ? 1 : 0;
}

std::int8_t BasicBehavior::climbDirection(std::int64_t up, std::int64_t down) {
    if (up > 0) {
        return -1;
    }
    return down > 0 ? 1 : 0;
}

bool BasicBehavior::hasHeadRoom(IChangeAttribute& attr, const components::FrameworkConnector& fc) {
    attr.setVerticalPoints(PROBE_TOP, {0.0, _headRoomProbe, 0.0}, -1);
    return attr.getCollisionBody().measureAllowedMove(fc.screenAddress, fc.screenOrigin, PROBE_TOP,
                                                      _headRoomProbe, CollisionBody::STANDARD_EPSILON) != 0.0;
}

std::int32_t BasicBehavior::screenX(IChangeAttribute& attr, const components::FrameworkConnector& fc) {
    return truncateToInt32(attr.getCollisionBody()._position.x - fc.screenOrigin.x);
}

double BasicBehavior::screenY(IChangeAttribute& attr, const components::FrameworkConnector& fc) {
    return attr.getCollisionBody()._position.y - fc.screenOrigin.y;
}

}  // namespace app::algorithm::character::owner
