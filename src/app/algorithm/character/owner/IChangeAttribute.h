#pragma once
// What a behaviour sees of the model it steers.
#include <cstdint>
#include <string>

#include "app/raw/PointF.h"

namespace app::components {
class FrameworkConnector;
}

namespace app::algorithm::character::owner {

class CollisionBody;

class IChangeAttribute {
public:
    virtual ~IChangeAttribute() = default;

    // Clips the named model's displacement of this frame against the tiles, x first, then y.
    virtual void resolveCollision(std::wstring name, components::FrameworkConnector& connector) = 0;
    virtual CollisionBody& getCollisionBody() = 0;
    virtual std::int8_t getFacing() = 0;
    virtual void faceToward(const raw::PointF& direction) = 0;
    // 1 becomes -1, anything else 1; returns the new facing.
    virtual std::int32_t turnAround() = 0;
    // Place the three points of a column or a row where the body would stand after moving by offset;
    // false, placing nothing, for a kind they do not place.
    virtual bool setHorizontalPoints(unsigned kind, const raw::PointF& offset, std::int8_t direction) = 0;
    virtual bool setVerticalPoints(unsigned kind, const raw::PointF& offset, std::int8_t direction) = 0;
    // Mode 0: every tile has the attribute; mode 1: at least one has; any other mode: false.
    virtual bool tilesHaveAttribute(int mode, int attribute, std::uint8_t first, std::uint8_t second,
                                    std::uint8_t third) = 0;
};

}  // namespace app::algorithm::character::owner
