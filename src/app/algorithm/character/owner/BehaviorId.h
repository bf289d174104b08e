#pragma once
// The states of the hero's behaviour machine, held in SpectacleScalar::behaviorId.
#include <cstdint>

namespace app::algorithm::character::owner {

using BehaviorId = std::int32_t;

constexpr BehaviorId BEHAVIOR_STANDING = 3;
constexpr BehaviorId BEHAVIOR_LAUNCH_RUN = 4;
constexpr BehaviorId BEHAVIOR_RUNNING = 5;
constexpr BehaviorId BEHAVIOR_HOVERING = 6;
constexpr BehaviorId BEHAVIOR_BRAKE_RUN = 7;
constexpr BehaviorId BEHAVIOR_LANDING = 8;
constexpr BehaviorId BEHAVIOR_LADDER = 9;

}  // namespace app::algorithm::character::owner
