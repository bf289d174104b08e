#include "app/algorithm/character/owner/FloorBehavior.h"

#include <cmath>

#include "app/algorithm/character/owner/BehaviorId.h"
#include "app/algorithm/character/owner/CollisionBody.h"
#include "app/algorithm/character/owner/IChangeAttribute.h"
#include "app/algorithm/character/owner/ProbeKind.h"
#include "app/components/FrameworkConnector.h"
#include "app/input/LogicalButton.h"
#include "terminal/ErrorTrap.h"

namespace app::algorithm::character::owner {

bool FloorBehavior::execute(IChangeAttribute& attr, components::FrameworkConnector& fc) {
    attr.faceToward({static_cast<double>(horizontalDirection(fc)), 0.0, 0.0});
    if (grabLadder(attr, fc)) {
        return true;
    }
    return executeSpecificBehavior(attr, fc, fc.heldFrames[input::BUTTON_LEFT],
                                   fc.heldFrames[input::BUTTON_RIGHT], spriteBase(attr));
}

std::uint64_t FloorBehavior::startRunFrame() {
    if (_scalar->behaviorId == BEHAVIOR_STANDING || _scalar->behaviorId == BEHAVIOR_BRAKE_RUN) {
        // A direction from standing or braking starts the launch afresh.
        _scalar->behaviorId = BEHAVIOR_LAUNCH_RUN;
        _scalar->frameCount = 0;
        _scalar->animationPhase = 0;
    }
    if (_scalar->animationPhase != 0) {
        // The launch is over: run.
        _scalar->frameCount = 0;
        _scalar->animationPhase = 0;
        _scalar->behaviorId = BEHAVIOR_RUNNING;
        return _runEntryImage;
    }
    if (_scalar->frameCount >= _launchFrames) {
        _scalar->animationPhase = 1;
        _scalar->frameCount = -1;
    }
    return _launchImage;
}

std::uint64_t FloorBehavior::stopRunFrame() {
    switch (_scalar->behaviorId) {
        case BEHAVIOR_LAUNCH_RUN:
            restartAnimation();
            _scalar->behaviorId = BEHAVIOR_STANDING;  // let go before running: stand at once
            return _standingImage;
        case BEHAVIOR_RUNNING:
            restartAnimation();
            _scalar->behaviorId = BEHAVIOR_BRAKE_RUN;  // let go while running: brake
            return _launchImage;
        case BEHAVIOR_BRAKE_RUN:
            if (_scalar->animationPhase >= _brakePhases) {
                restartAnimation();
                _scalar->behaviorId = BEHAVIOR_STANDING;  // braked to a halt
                return _standingImage;
            }
            if (_scalar->frameCount >= _brakeFrames) {
                _scalar->animationPhase = static_cast<std::int16_t>(_scalar->animationPhase + 1);
                _scalar->frameCount = -1;
            }
            return _launchImage;
        default:
            return keptImage();
    }
}

bool FloorBehavior::isGrounded(IChangeAttribute& attr, components::FrameworkConnector& fc) {
    commitSpeed(attr, fc);
    const double press = _scalar->verticalSpeed;
    attr.setVerticalPoints(PROBE_BOTTOM, {0.0, press, 0.0}, 1);
    return attr.getCollisionBody().detectObstacle(fc.screenAddress, fc.screenOrigin, PROBE_BOTTOM, press);
}

bool FloorBehavior::groundMoveActionsDelegation(bool moving, std::int8_t facing, FrameSelector selector,
                                                IChangeAttribute& attr, components::FrameworkConnector& fc,
                                                std::uint64_t spriteBase) {
    return terminal::runGuarded([&] { groundStep(moving, facing, selector, attr, fc, spriteBase); });
}

bool FloorBehavior::launchOrBrakeStep(IChangeAttribute& attr, components::FrameworkConnector& fc,
                                      std::int64_t left, std::int64_t right, std::uint64_t spriteBase) {
    const bool moving = isMoving(left, right);
    return groundMoveActionsDelegation(
        moving, attr.getFacing(),
        [this, moving, spriteBase] { return spriteBase + (moving ? startRunFrame() : stopRunFrame()); }, attr,
        fc, spriteBase);
}

void FloorBehavior::restartAnimation() {
    _scalar->frameCount = -1;
    _scalar->animationPhase = 0;
}

// The ground step, in its order: the speeds of this frame, the image, the floor test (which commits the
// speeds), then a fall or a jump whose speed acts from the next frame on.
void FloorBehavior::groundStep(bool moving, std::int8_t facing, const FrameSelector& selector,
                               IChangeAttribute& attr, components::FrameworkConnector& fc,
                               std::uint64_t spriteBase) {
    _scalar->horizontalSpeed = facing * groundSpeed(moving);

    // Onto the whole pixel nearer zero, or, already on one, a press of 0.25 px into the floor.
    const double ys = screenY(attr, fc);
    const double lift = -(ys - std::trunc(ys));
    _scalar->verticalSpeed = lift != 0.0 ? lift : _gravity;

    _scalar->spriteFrame = selector();

    if (!isGrounded(attr, fc)) {
        // Walked off an edge: fall from rest.
        _scalar->verticalSpeed = 0.0 + _gravity;
        _scalar->behaviorId = BEHAVIOR_HOVERING;
        _scalar->spriteFrame = spriteBase + _airborneImage;
        return;
    }
    if (fc.heldFrames[input::BUTTON_A] == 1) {
        if (hasHeadRoom(attr, fc)) {
            // Jump pressed in this very frame with room above: take off.
            _scalar->verticalSpeed = _jumpSpeed;
            _scalar->behaviorId = BEHAVIOR_HOVERING;
            _scalar->spriteFrame = spriteBase + _airborneImage;
        } else {
            _scalar->verticalSpeed = 0.0;  // a ceiling right above: no jump
        }
    }
}

double FloorBehavior::groundSpeed(bool moving) const {
    switch (_scalar->behaviorId) {
        case BEHAVIOR_STANDING:
            return moving ? _launchSpeed : 0.0;
        case BEHAVIOR_LAUNCH_RUN:
            return _launchSpeed;
        case BEHAVIOR_RUNNING:
            return _runSpeed;
        case BEHAVIOR_BRAKE_RUN:
            return _brakeSpeed;
        default:
            return 0.0;  // landing
    }
}

}  // namespace app::algorithm::character::owner
