/*
 * Starting to run has no selector of its own. It shares launchOrBrakeStep with braking, so any
 * change there affects both states.
 */
#include "app/algorithm/character/owner/LaunchRunBehavior.h"

namespace app::algorithm::character::owner {

bool LaunchRunBehavior::executeSpecificBehavior(IChangeAttribute& attr, components::FrameworkConnector& fc,
                                                std::int64_t left, std::int64_t right,
                                                std::uint64_t spriteBase) {
    return launchOrBrakeStep(attr, fc, left, right, spriteBase);
}

}  // namespace app::algorithm::character::owner
