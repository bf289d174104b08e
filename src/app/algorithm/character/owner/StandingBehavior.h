#pragma once
// The hero standing still: image 0, with image 1 for 9 frames in every 99.
#include <cstdint>

#include "app/algorithm/character/owner/FloorBehavior.h"

namespace app::algorithm::character::owner {

class StandingBehavior : public FloorBehavior {
public:
    using FloorBehavior::FloorBehavior;

    bool executeSpecificBehavior(IChangeAttribute& attr, components::FrameworkConnector& fc,
                                 std::int64_t left, std::int64_t right, std::uint64_t spriteBase) override;

private:
    std::uint64_t standStillFrame();
};

}  // namespace app::algorithm::character::owner
