/*
 * Runs a braking frame through the ground step that braking shares with the launch.
 */
#include "app/algorithm/character/owner/BrakeRunBehavior.h"

namespace app::algorithm::character::owner {

bool BrakeRunBehavior::executeSpecificBehavior(IChangeAttribute& attr, components::FrameworkConnector& fc,
                                               std::int64_t left, std::int64_t right,
                                               std::uint64_t spriteBase) {
    // The shared step picks stopRunFrame or startRunFrame by what isMoving says of left and right.
    return launchOrBrakeStep(attr, fc, left, right, spriteBase);
}

}  // namespace app::algorithm::character::owner
