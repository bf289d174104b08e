#pragma once

namespace app::raw {

// A position or a move in pixels; z is carried along and is 0 in all movement.
struct PointF {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

}  // namespace app::raw
