#include "app/algorithm/character/owner/HoveringBehavior.h"

#include "app/algorithm/character/owner/BehaviorId.h"
#include "app/algorithm/character/owner/CollisionBody.h"
#include "app/algorithm/character/owner/FloorBehavior.h"
#include "app/algorithm/character/owner/IChangeAttribute.h"
#include "app/algorithm/character/owner/ProbeKind.h"
#include "app/components/FrameworkConnector.h"
#include "app/input/LogicalButton.h"

namespace app::algorithm::character::owner {

// One airborne frame, in its order: steering, the ladder grab, the committed move with its contact test,
// then the speeds for the next frame: in the air, jumping again, or landed.
bool HoveringBehavior::execute(IChangeAttribute& attr, components::FrameworkConnector& fc) {
    const std::int8_t dir = horizontalDirection(fc);
    attr.faceToward({static_cast<double>(dir), 0.0, 0.0});
    const std::uint64_t base = spriteBase(attr);
    _scalar->horizontalSpeed = dir * _airSpeed;
    if (grabLadder(attr, fc)) {
        return true;
    }

    const bool landed = checkAirContact(attr, fc);
    const std::int64_t jump = fc.heldFrames[input::BUTTON_A];
    if (!landed) {
        if (jump == 0 && _scalar->verticalSpeed < _jumpCutThreshold) {
            _scalar->verticalSpeed = _jumpCutSpeed;  // jump let go while rising fast: cut the rise short
        } else if (_scalar->verticalSpeed + _gravity < _fallLimit) {
            _scalar->verticalSpeed += _gravity;
        }
        _scalar->spriteFrame = base + _airborneImage;
        return true;
    }
    if (jump == 1) {
        if (hasHeadRoom(attr, fc)) {
            // Jump pressed in the very frame of landing: off again without a ground frame.
            _scalar->verticalSpeed = _jumpSpeed;
            _scalar->spriteFrame = base + _airborneImage;
        } else {
            _scalar->verticalSpeed = 0.0;  // a ceiling right above: no jump; the next frame lands
        }
        return true;
    }
    if (_scalar->horizontalSpeed == 0.0) {
        _scalar->behaviorId = BEHAVIOR_LANDING;  // landed without a direction
        _scalar->spriteFrame = base + FloorBehavior::_justLandedImage;
    } else {
        _scalar->behaviorId = BEHAVIOR_RUNNING;  // landed with a direction: run at once, no launch
        _scalar->spriteFrame = base + FloorBehavior::_runEntryImage;
        _scalar->horizontalSpeed = dir * FloorBehavior::_runSpeed;
    }
    _scalar->verticalSpeed = _gravity;
    return true;
}

bool HoveringBehavior::checkAirContact(IChangeAttribute& attr, components::FrameworkConnector& fc) {
    commitSpeed(attr, fc);
    const double v = _scalar->verticalSpeed;
    CollisionBody& body = attr.getCollisionBody();
    if (v < 0.0) {
        attr.setVerticalPoints(PROBE_TOP, {0.0, v, 0.0}, -1);
        if (body.detectObstacle(fc.screenAddress, fc.screenOrigin, PROBE_TOP, v)) {
            _scalar->verticalSpeed = 0.0;  // bumped the head: the rise ends here
        }
        return false;  // a rising hero never lands
    }
    const double below = v > 0.0 ? v : _restingProbe;
    attr.setVerticalPoints(PROBE_BOTTOM, {0.0, below, 0.0}, 1);
    return body.detectObstacle(fc.screenAddress, fc.screenOrigin, PROBE_BOTTOM, below);
}

}  // namespace app::algorithm::character::owner
