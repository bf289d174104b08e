#pragma once
// The hero's state, read and written directly by every behaviour through a pointer.
#include <array>
#include <cstdint>
#include <string>

namespace app::algorithm::character::owner {

struct SpectacleScalar {
    std::wstring name;  // key of the model in the connector's displacements
    std::int32_t behaviorId = 0;
    std::uint64_t spriteFrame = 0;
    double horizontalSpeed = 0.0;            // pixels per frame, positive to the right
    double verticalSpeed = 0.0;              // pixels per frame, positive downward
    std::int8_t facing = 1;                  // 1 right, -1 left
    std::array<std::uint8_t, 3> behindBG{};  // tiles behind the centre column, top to bottom
    std::array<std::uint8_t, 3> bottomBG{};  // tiles one pixel under the bottom row, right to left
    std::int16_t frameCount = 0;
    std::int16_t animationPhase = 0;
};

}  // namespace app::algorithm::character::owner
