#pragma once
#include <cstdint>

#include "app/raw/PointF.h"

namespace app::raw::bg {

// One screen queued for drawing: the map byte of its first tile and where its top-left corner lies.
struct MapPlacement {
    bool active = false;
    std::uint32_t offset = 0;
    PointF position;
};

}  // namespace app::raw::bg
