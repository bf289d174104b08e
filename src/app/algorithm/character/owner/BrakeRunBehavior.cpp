#include "app/algorithm/character/owner/BrakeRunBehavior.h"

#include "app/algorithm/character/owner/IChangeAttribute.h"

namespace app::algorithm::character::owner {

bool BrakeRunBehavior::executeSpecificBehavior(IChangeAttribute& attr, components::FrameworkConnector& fc,
                                               std::int64_t left, std::int64_t right,
                                               std::uint64_t spriteBase) {
    const bool moving = isMoving(left, right);
    return groundMoveActionsDelegation(
        moving, attr.getFacing(),
        [this, moving, spriteBase] { return spriteBase + startOrStopRunFrame(moving); }, attr, fc,
        spriteBase);
}

}  // namespace app::algorithm::character::owner
