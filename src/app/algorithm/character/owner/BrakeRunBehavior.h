#pragma once
// The hero braking after a run: image 2 for two phases, then standing; a direction relaunches.
#include <cstdint>

#include "app/algorithm/character/owner/FloorBehavior.h"

namespace app::algorithm::character::owner {

class BrakeRunBehavior : public FloorBehavior {
public:
    using FloorBehavior::FloorBehavior;

    bool executeSpecificBehavior(IChangeAttribute& attr, components::FrameworkConnector& fc,
                                 std::int64_t left, std::int64_t right, std::uint64_t spriteBase) override;
};

}  // namespace app::algorithm::character::owner
