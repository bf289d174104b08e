#include "app/algorithm/character/owner/LadderBehavior.h"

#include <cmath>

#include "app/algorithm/character/owner/BehaviorId.h"
#include "app/algorithm/character/owner/CollisionBody.h"
#include "app/algorithm/character/owner/FloorBehavior.h"
#include "app/algorithm/character/owner/IChangeAttribute.h"
#include "app/algorithm/character/owner/ProbeKind.h"
#include "app/algorithm/character/owner/TileAttr.h"
#include "app/components/FrameworkConnector.h"
#include "app/input/LogicalButton.h"
#include "terminal/ErrorTrap.h"

namespace app::algorithm::character::owner {

bool LadderBehavior::execute(IChangeAttribute& attr, components::FrameworkConnector& fc) {
    return terminal::runGuarded([&] { ladderStep(attr, fc); });
}

// The ladder step, in its order: hold the column, decide (let go, or climb), then commit this frame's
// speeds whatever was decided.
void LadderBehavior::ladderStep(IChangeAttribute& attr, components::FrameworkConnector& fc) {
    _scalar->horizontalSpeed = 0.0;

    const std::int64_t up = fc.heldFrames[input::BUTTON_UP];
    const std::int64_t down = fc.heldFrames[input::BUTTON_DOWN];
    const std::int64_t jump = fc.heldFrames[input::BUTTON_A];
    if (up == 0 && down == 0 && jump != 0) {
        letGo(attr);
    } else if (centreColumnOnLadder(attr)) {
        climb(attr, fc, up, down, screenY(attr, fc));
    } else {
        letGo(attr);
    }

    commitSpeed(attr, fc);
}

void LadderBehavior::climb(IChangeAttribute& attr, components::FrameworkConnector& fc, std::int64_t up,
                           std::int64_t down, double ys) {
    if (up == 0 && down == 0) {
        _scalar->verticalSpeed = 0.0;  // hanging still: the image stays and the counters count on
        return;
    }
    const std::int8_t direction = climbDirection(up, down);
    if (canClimbUp(attr, fc, up, ys + _chestDepth)) {
        _scalar->spriteFrame = climbStep(attr, direction);
        return;
    }
    if (down == 0) {
        return;  // up against a ceiling, or just stepped onto the top
    }
    if (hasFootRoom(attr, fc)) {
        _scalar->spriteFrame = climbStep(attr, direction);
        return;
    }
    // The floor is right under the bottom row. The vertical speed stays that of the previous frame; the
    // floor cuts a downward commit to no move.
    stepOff(attr);
}

bool LadderBehavior::canClimbUp(IChangeAttribute& attr, components::FrameworkConnector& fc, std::int64_t up,
                                double b) {
    if (up == 0) {
        return false;
    }
    const CollisionBody& body = attr.getCollisionBody();
    if (body.attributeOf(_scalar->behindBG[1]) == TILE_ATTR_EMPTY &&
        body.attributeOf(_scalar->behindBG[2]) == TILE_ATTR_LADDER) {
        // The chest has risen above the ladder's top while the feet are still in its top tile: rise so
        // that the bottom probe row (25 px below the body's top) lands on that tile's top edge.
        _scalar->verticalSpeed = std::floor((b + 9.0) / 16.0 + 1.0) * 16.0 - 8.0 - (b + 24.0);
        stepOff(attr);
        return false;
    }
    if (hasHeadRoom(attr, fc)) {
        return true;
    }
    // A solid tile right above the head: hold still, with no climbing animation.
    _scalar->verticalSpeed = 0.0;
    _scalar->frameCount = 0;
    _scalar->animationPhase = 0;
    return false;
}

void LadderBehavior::letGo(IChangeAttribute& attr) {
    attr.turnAround();
    const std::uint64_t base = spriteBase(attr);
    _scalar->verticalSpeed = 0.0 + _gravity;
    _scalar->behaviorId = BEHAVIOR_HOVERING;  // let go of the ladder: fall from rest
    _scalar->spriteFrame = base + _airborneImage;
}

void LadderBehavior::stepOff(IChangeAttribute& attr) {
    _scalar->behaviorId = BEHAVIOR_STANDING;  // off the ladder, at its top or at its bottom
    _scalar->frameCount = 0;
    _scalar->animationPhase = 0;
    attr.turnAround();
    _scalar->spriteFrame = spriteBase(attr) + FloorBehavior::_standingImage;
}

bool LadderBehavior::centreColumnOnLadder(IChangeAttribute& attr) const {
    const CollisionBody& body = attr.getCollisionBody();
    for (const std::uint8_t tile : _scalar->behindBG) {
        if (body.attributeOf(tile) != TILE_ATTR_EMPTY) {
            return true;
        }
    }
    return false;
}

bool LadderBehavior::hasFootRoom(IChangeAttribute& attr, const components::FrameworkConnector& fc) {
    attr.setVerticalPoints(PROBE_BOTTOM, {0.0, _footRoomProbe, 0.0}, 1);
    return attr.getCollisionBody().measureAllowedMove(fc.screenAddress, fc.screenOrigin, PROBE_BOTTOM,
                                                      _footRoomProbe, CollisionBody::STANDARD_EPSILON) != 0.0;
}

}  // namespace app::algorithm::character::owner
