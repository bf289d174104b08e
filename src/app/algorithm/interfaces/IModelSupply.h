/*
 * Declares the pure interface a model presents to the rest of the program. It has a per-frame
 * update and move that take the connector, and read-only queries for name, image, position,
 * surrounding tiles, facing and speed.
 */
#pragma once
// What the stage, the model registry, the overlays and the route see of a model.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/algorithm/character/owner/TileAttr.h"
#include "app/raw/PointF.h"

namespace app::components {
class FrameworkConnector;
}

namespace app::algorithm::interfaces {

class IModelSupply {
public:
    // A virtual destructor lets owners delete a model through this interface.
    virtual ~IModelSupply() = default;

    virtual bool update(components::FrameworkConnector& connector) = 0;
    virtual bool move(components::FrameworkConnector& connector) = 0;
    virtual std::wstring getName() = 0;
    virtual std::uint64_t getSpriteFrame() = 0;
    virtual void setMapData(std::vector<char> mapBytes, std::vector<character::owner::TileAttr> table) = 0;
    // Ownership of the returned point passes to the caller, as it also does for getCenter.
    virtual std::unique_ptr<raw::PointF> getPosition() = 0;
    virtual std::unique_ptr<raw::PointF> getCenter() = 0;
    // (frameCount, animationPhase)
    virtual std::pair<std::int16_t, std::int16_t> getAnimationCounters() = 0;
    // In PlayerSpectacle, the index selects one of the three stored tiles.
    virtual std::uint8_t getBehindBG(std::size_t index) = 0;
    virtual std::uint8_t getBottomBG(std::size_t index) = 0;
    virtual std::int8_t getFacing() = 0;
    virtual double getHorizontalSpeed() = 0;
    virtual double getVerticalSpeed() = 0;
};

}  // namespace app::algorithm::interfaces
