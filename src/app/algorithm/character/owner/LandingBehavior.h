#pragma once
// The hero just landed without a direction: image 4, then 0, then standing.
#include <cstdint>

#include "app/algorithm/character/owner/FloorBehavior.h"

namespace app::algorithm::character::owner {

class LandingBehavior : public FloorBehavior {
public:
    using FloorBehavior::FloorBehavior;

    bool executeSpecificBehavior(IChangeAttribute& attr, components::FrameworkConnector& fc,
                                 std::int64_t left, std::int64_t right, std::uint64_t spriteBase) override;

private:
    std::uint64_t settleFrame();
};

}  // namespace app::algorithm::character::owner
