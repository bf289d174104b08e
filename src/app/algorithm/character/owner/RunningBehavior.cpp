/*
 * Runs the hero's full-speed run: the shared ground logic handles the move, and the lambda picks
 * the image from the run cycle, or from stopRunFrame when no direction is held.
 */
#include "app/algorithm/character/owner/RunningBehavior.h"

#include <iterator>

#include "app/algorithm/character/owner/IChangeAttribute.h"

namespace app::algorithm::character::owner {

bool RunningBehavior::executeSpecificBehavior(IChangeAttribute& attr, components::FrameworkConnector& fc,
                                              std::int64_t left, std::int64_t right,
                                              std::uint64_t spriteBase) {
    const bool moving = isMoving(left, right);
    return groundMoveActionsDelegation(
        moving, attr.getFacing(),
        [this, moving, spriteBase] { return spriteBase + (moving ? runFrame() : stopRunFrame()); }, attr, fc,
        spriteBase);
}

std::uint64_t RunningBehavior::runFrame() {
    constexpr std::int16_t lastPhase = static_cast<std::int16_t>(std::size(_runCycle) - 1);
    // Once an image has been held for _runFrames, the phase advances, wrapping from 3 back to 0.
    // For example, phase 1 with frameCount 6 becomes phase 2, and image 4 shows when frameCount
    // reads 0.
    if (_scalar->frameCount >= _runFrames) {
        _scalar->frameCount = -1;
        _scalar->animationPhase =
            _scalar->animationPhase >= lastPhase ? 0 : static_cast<std::int16_t>(_scalar->animationPhase + 1);
    }
    // The new image shows from the frame in which frameCount is 0 again.
    if (_scalar->frameCount != 0 || _scalar->animationPhase < 0 || _scalar->animationPhase > lastPhase) {
        // Between changes, and for a phase outside the cycle, the image comes from keptImage.
        return keptImage();
    }
    return _runCycle[_scalar->animationPhase];
}

}  // namespace app::algorithm::character::owner
