/*
 * Picks the image for each ground frame of a hero that has just landed. With a direction held, it
 * takes the shared start-run path. Otherwise it plays out the landing phases and then switches the
 * state to standing. This selector runs inside the common ground step, which still applies speed,
 * the floor test and falls.
 */
#include "app/algorithm/character/owner/LandingBehavior.h"

#include "app/algorithm/character/owner/BehaviorId.h"
#include "app/algorithm/character/owner/IChangeAttribute.h"

namespace app::algorithm::character::owner {

bool LandingBehavior::executeSpecificBehavior(IChangeAttribute& attr, components::FrameworkConnector& fc,
                                              std::int64_t left, std::int64_t right,
                                              std::uint64_t spriteBase) {
    const bool moving = isMoving(left, right);
    // A direction launches from here without leaving BEHAVIOR_LANDING until the launch is over.
    return groundMoveActionsDelegation(
        moving, attr.getFacing(),
        [this, moving, spriteBase] { return spriteBase + (moving ? startRunFrame() : settleFrame()); }, attr,
        fc, spriteBase);
}

// Traced from landing at phase 0, frameCount 0: image 4 is kept. When frameCount reaches 1, the
// phase becomes 1 and frameCount -1, so the next frame shows image 0. At phase 2 the counters
// restart and the state becomes standing.
std::uint64_t LandingBehavior::settleFrame() {
    if (_scalar->animationPhase >= _landingPhases) {
        restartAnimation();
        _scalar->behaviorId = BEHAVIOR_STANDING;  // settled after landing
        return _standingImage;
    }
    if (_scalar->frameCount >= _landingFrames) {
        _scalar->animationPhase = static_cast<std::int16_t>(_scalar->animationPhase + 1);
        _scalar->frameCount = -1;
        // The frame that closes a phase keeps whatever image is already showing, re-based to the
        // facing.
        return keptImage();
    }
    return _scalar->animationPhase == 1 ? _standingImage : keptImage();
}

}  // namespace app::algorithm::character::owner
