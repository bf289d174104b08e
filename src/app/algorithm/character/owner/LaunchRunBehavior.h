#pragma once
// The hero starting to run: image 2 until the launch is over, standing again when let go.
#include <cstdint>

#include "app/algorithm/character/owner/FloorBehavior.h"

namespace app::algorithm::character::owner {

class LaunchRunBehavior : public FloorBehavior {
public:
    using FloorBehavior::FloorBehavior;

    bool executeSpecificBehavior(IChangeAttribute& attr, components::FrameworkConnector& fc,
                                 std::int64_t left, std::int64_t right, std::uint64_t spriteBase) override;
};

}  // namespace app::algorithm::character::owner
