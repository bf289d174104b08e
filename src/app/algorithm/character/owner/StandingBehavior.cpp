/*
 * Runs the hero standing still: the shared ground logic handles the move, and the lambda picks the
 * image, from startRunFrame when a direction is held or from the idle cycle.
 */
#include "app/algorithm/character/owner/StandingBehavior.h"

#include "app/algorithm/character/owner/IChangeAttribute.h"

namespace app::algorithm::character::owner {

bool StandingBehavior::executeSpecificBehavior(IChangeAttribute& attr, components::FrameworkConnector& fc,
                                               std::int64_t left, std::int64_t right,
                                               std::uint64_t spriteBase) {
    const bool moving = isMoving(left, right);
    return groundMoveActionsDelegation(
        moving, attr.getFacing(),
        [this, moving, spriteBase] { return spriteBase + (moving ? startRunFrame() : standStillFrame()); },
        attr, fc, spriteBase);
}

std::uint64_t StandingBehavior::standStillFrame() {
    // Each phase below _standingPhases keeps _standingImage until frameCount reaches
    // _standingFrames. The phase then advances, and frameCount restarts at -1.
    if (_scalar->animationPhase < _standingPhases) {
        if (_scalar->frameCount >= _standingFrames) {
            _scalar->animationPhase = static_cast<std::int16_t>(_scalar->animationPhase + 1);
            _scalar->frameCount = -1;
        }
        return _standingImage;
    }
    // Past the last plain phase, the alternate image shows for one more span of _standingFrames,
    // and then restartAnimation is called.
    if (_scalar->frameCount >= _standingFrames) {
        restartAnimation();
    }
    return _standingAltImage;
}

}  // namespace app::algorithm::character::owner
