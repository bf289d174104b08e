#pragma once
// The hero running at full speed through the images 3, 5, 4, 5; braking when let go.
#include <cstdint>

#include "app/algorithm/character/owner/FloorBehavior.h"

namespace app::algorithm::character::owner {

class RunningBehavior : public FloorBehavior {
public:
    // The running cycle by animationPhase; each image shows while frameCount runs 0 to _runFrames.
    static constexpr std::uint64_t _runCycle[] = {3, 5, 4, 5};
    static constexpr std::int16_t _runFrames = 6;

    using FloorBehavior::FloorBehavior;

    bool executeSpecificBehavior(IChangeAttribute& attr, components::FrameworkConnector& fc,
                                 std::int64_t left, std::int64_t right, std::uint64_t spriteBase) override;

private:
    std::uint64_t runFrame();
};

}  // namespace app::algorithm::character::owner
