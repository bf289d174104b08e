#pragma once
#include <cstdint>

#include "unity/MysticObject.h"

namespace unity {

// The developer switches: which overlays the demo stage draws. Written by the debugger menu, read by
// the overlays, both through getInstance at each use. Readers test for exactly the values below.
struct DebuggerParams : public MysticObject<DebuggerParams> {
    bool collisionPointsCenter = false;
    bool collisionPointsFront = false;
    bool collisionPointsBottom = false;
    bool collisionPointsTop = false;      // when set, the bottom row is not marked
    std::int32_t collisionValueMode = 0;  // 0 off, 1 centre column, 2 front column, 3 bottom, 4 top
    std::int32_t coordinateMode = 0;      // 0 off, 1 centre point, 2 centre point in static coordinates
    std::int32_t moveSpeedMode = 0;       // 1 on

    ~DebuggerParams() override {}

private:
    friend class MysticObject<DebuggerParams>;
    DebuggerParams() = default;
};

}  // namespace unity
